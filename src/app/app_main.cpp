#include "app/app_main.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/command_line.h"
#include "app/config_file.h"
#include "app/desktop_start.h"
#include "app/first_paint.h"
#include "app/program_state.h"
#include "app/shell_screens.h"
#include "boards/game_boards.h"
#include "boards/shared/board_screen.h"
#include "core/context.h"
#include "core/levels.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "core/system_services.h"
#include "iqtest/iq_screen.h"
#include "players/name_collation.h"
#include "players/name_rules.h"
#include "scores/progress_module.h"
#include "scores/summary_screen.h"
#include "study/study_screen.h"
#include "ui/asset_names.h"
#include "ui/deferred_sound.h"
#include "ui/font_warmup.h"
#include "ui/menu_bar.h"
#include "ui/qt_services.h"

namespace gm {

void register_all_screens(Context& ctx, ProgramState& state) {
    register_shell_screens(ctx, state.content);
    for (const board::BoardDescription* board : game_boards())
        register_board_screen(ctx, *board, state.boards[board->screen_name]);
    register_study_screen(ctx, &state.missed_study);
    register_iq_test_screen(ctx, state.iq_test);
    register_summary_screen(ctx, {},
                            {[&state](int game_level) -> const MissedPresidents& {
                                 return state.missed_in_game(game_level);
                             },
                             &state.missed_study});
}

int run_gavelmoor(int argc, char** argv) {
    QStringList given;
    for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    // Help, version and the scripted game print and end without a window: they get the
    // offscreen platform, so that they work where there is no display, and Qt's own options
    // given with them are taken out as in a normal start.
    const bool windowless = asks_for_no_window(given);
    // Without any window system a mistyped option would only meet Qt's failure to find a
    // display: it is told as usual. (With one, the check waits for Qt to take its options.)
    if (!windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        if (const CommandLine line = parse_command_line(given);
            line.action == CommandLine::Action::bad_usage)
            return finish_command_line(line);
    }
    if (windowless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        given = without_platform_option(given);
    }
    std::vector<QByteArray> arg_bytes;
    for (const QString& a : given) arg_bytes.push_back(a.toLocal8Bit());
    std::vector<char*> qt_argv;
    for (QByteArray& a : arg_bytes) qt_argv.push_back(a.data());
    int qt_argc = static_cast<int>(qt_argv.size());
    qt_argv.push_back(nullptr);
    // The application object takes out the options that are Qt's (-style, -platform,
    // -reverse...); the program's own are read from what is left.
    QApplication app(qt_argc, qt_argv.data());
    const DesktopStart start =
        prepare_desktop_start(QCoreApplication::arguments(), argc > 0 ? argv[0] : nullptr);
    if (!start.open_windows) return start.exit_status;
    if (windowless) {
        // Only a Qt option that swallowed one of ours as its value comes here.
        std::fprintf(stderr, "gavelmoor: cannot tell which options were meant (try --help)\n");
        return kExitBadCommandLine;
    }
    QApplication::setApplicationName("Gavelmoor");
    apply_desktop_identity();
    // The program decides when it ends (the screen flow), not the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    SeededRandom random;
    QtDialogs dialogs;
    QtScheduler scheduler;
    const std::string& data_dir = start.paths.data_dir;
    // The audio module waits for the first paint; a cue asked for before it is kept.
    DeferredSound sound(
        sound_module_loader(data_dir, (QCoreApplication::applicationDirPath() + "/" +
                                       GAVELMOOR_MODULE_DIR_FROM_PROGRAM)
                                          .toStdString()),
        [] { QApplication::beep(); },
        [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    Session session;
    ProgramState state;
    ScreenFlow flow(scheduler);
    Context ctx{session, flow, clock, random, sound, dialogs, scheduler};
    ctx.data_dir = data_dir;
    ctx.history_file = start.paths.history_file;
    ctx.start_with_sound = start.paths.sound_on;
    ctx.splash = start.paths.splash;
    ctx.keep_sound_choice = [file = start.paths.user_config_file](bool sound_on) {
        if (!remember_sound_choice(file, sound_on))
            std::fprintf(stderr, "gavelmoor: could not keep the sound choice in %s\n",
                         file.c_str());
    };
    flow.on_end = [] { QCoreApplication::exit(0); };

    // The sign-in list in the reader's collation.
    set_reader_name_order(
        [](const std::vector<std::string>& names) { return collated_name_order(names); });
    // The chart module loads the first time My Progress is chosen, never at start.
    set_progress_opener(open_progress_from_module);
    register_all_screens(ctx, state);
    if (const std::string problem = level_wiring_problem(game_levels(), flow); !problem.empty()) {
        // A fault of the program itself, never of the player's files: say it and stop.
        std::fprintf(stderr, "gavelmoor: %s\n", problem.c_str());
        return 70;
    }
    after_first_paint([&sound, exit_now = start.exit_at_first_paint, &data_dir, &ctx] {
        if (exit_now) {
            // The moment the first pixels are there, for the start-up benchmark: the program's
            // end comes after it and is no part of the start.
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        apply_window_icon(data_dir);
        sound.load();
        // The splash has seconds with nothing to do: the screens' fonts are met then.
        warm_screen_fonts_when_idle();
        // The score summary follows every game and has the player waiting on it: its
        // pictures are decoded then too.
        decode_pictures_when_idle({QString::fromStdString(ctx.path(assets::panel)),
                                   QString::fromStdString(ctx.path(assets::rank_panel)),
                                   QString::fromStdString(ctx.path(assets::status_bar))});
    });
    flow.open_and_display(screens::startup);
    if (flow.ended()) return 0;
    return QApplication::exec();
}

}  // namespace gm
