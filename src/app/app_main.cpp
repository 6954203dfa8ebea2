#include "app/app_main.h"

#include <QApplication>

#include "app/context.h"
#include "app/screen_flow.h"
#include "app/session.h"
#include "app/shell_screens.h"
#include "boards/six/six_screen.h"
#include "boards/three/three_board_screen.h"
#include "desktop/desktop_start.h"
#include "iqtest/iq_screen.h"
#include "scores/summary_screen.h"
#include "study/study_screen.h"
#include "ui/qt_services.h"
#include "ui/system_services.h"

namespace gm {

void register_all_screens(Context& ctx) {
    register_shell_screens(ctx);
    register_three_board_screen(ctx);
    six::register_six_board_screen(ctx);
    register_study_screen(ctx);
    register_iq_test_screen(ctx);
    register_summary_screen(ctx);
}

int run_gavelmoor(int argc, char** argv) {
    const DesktopStart start = prepare_desktop_start(argc, argv);
    if (!start.open_windows) return start.exit_status;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gavelmoor");
    apply_desktop_identity(start.paths.data_dir);
    // The program decides when it ends (the screen flow), not the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    SeededRandom random;
    QtDialogs dialogs;
    QtScheduler scheduler;
    const std::string& data_dir = start.paths.data_dir;
    QtSound sound(data_dir);
    Session session;
    ScreenFlow flow(scheduler);
    Context ctx{session, flow, clock, random, sound, dialogs, scheduler};
    ctx.data_dir = data_dir;
    ctx.history_file = start.paths.history_file;
    flow.on_end = [] { QCoreApplication::exit(0); };

    register_all_screens(ctx);
    flow.open_and_display(screens::startup);
    if (flow.ended()) return 0;
    return QApplication::exec();
}

}  // namespace gm
