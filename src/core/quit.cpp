#include "core/quit.h"

#include "core/screen_flow.h"
#include "core/services.h"

namespace gm {

bool ask_quit(Dialogs& dialogs) {
    MessageBox box;
    box.text = "Are You Sure You Want To Quit?";
    box.title = "Quit?";
    box.buttons = Buttons::yes_no;
    box.icon = Icon::question;
    box.default_button = Answer::no;
    return dialogs.show(box) == Answer::yes;
}

bool confirm_quit(Dialogs& dialogs, ScreenFlow& flow) {
    if (!ask_quit(dialogs)) return false;
    flow.open_and_display(screens::goodbye);
    return true;
}

}  // namespace gm
