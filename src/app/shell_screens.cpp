#include "app/shell_screens.h"

#include "app/goodbye_screen.h"
#include "app/help_screen.h"
#include "app/startup_screen.h"
#include "app/welcome_screen.h"
#include "core/context.h"
#include "players/sign_in_screen.h"
#include "ui/screen_window.h"

namespace gm {

void register_shell_screens(Context& ctx, ContentTables& tables) {
    ScreenFlow& flow = ctx.flow;
    flow.register_screen(screens::startup, CloseRule::quiet,
                         window_factory<StartupScreen>(ctx, std::ref(tables)));
    flow.register_screen(screens::sign_in, CloseRule::goodbye_unless_reloading,
                         window_factory<SignInScreen>(ctx));
    flow.register_screen(screens::welcome, CloseRule::quiet, window_factory<WelcomeScreen>(ctx));
    flow.register_screen(screens::help, CloseRule::quiet, window_factory<HelpScreen>(ctx));
    flow.register_screen(screens::goodbye, CloseRule::ends_program,
                         window_factory<GoodbyeScreen>(ctx));
}

}  // namespace gm
