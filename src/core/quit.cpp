#include "core/quit.h"

#include "core/screen_flow.h"
#include "core/services.h"

namespace gm {

bool confirm_quit(Dialogs& dialogs, ScreenFlow& flow) {
    MessageBox box;
    box.text = "Are You Sure You Want To Quit?";
    box.title = "Quit?";
    box.buttons = Buttons::yes_no;
    box.icon = Icon::question;
    box.default_button = Answer::no;
    if (dialogs.show(box) != Answer::yes) return false;
    flow.open_and_display(screens::goodbye);
    return true;
}

}  // namespace gm
