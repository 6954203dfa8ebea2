#pragma once

namespace gm {

class Dialogs;
class ScreenFlow;

// "Are You Sure You Want To Quit?": true on Yes.
bool ask_quit(Dialogs& dialogs);

// The question above; Yes opens the goodbye screen above the current one, which stays
// open beneath it; No does nothing. Returns true on Yes.
bool confirm_quit(Dialogs& dialogs, ScreenFlow& flow);

}  // namespace gm
