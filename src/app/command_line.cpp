#include "app/command_line.h"

#include <QCommandLineParser>
#include <cstdio>

#ifndef GAVELMOOR_VERSION
#define GAVELMOOR_VERSION "0"
#endif

namespace gm {

CommandLine parse_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Gavelmoor, a game that teaches the presidents of the United States.");
    const QCommandLineOption help_option({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version_option({"v", "version"}, "Show the version and exit.");
    const QCommandLineOption history_option(
        "history", "Keep the score history in FILE (shared by everyone who names it).", "FILE");
    const QCommandLineOption data_option(
        "data", "Read the game's content (presidents, essays, pictures, sounds) from DIR.", "DIR");
    QCommandLineOption scripted_option("scripted-game");
    scripted_option.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption first_paint_option("exit-at-first-paint");
    first_paint_option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(help_option);
    parser.addOption(version_option);
    parser.addOption(history_option);
    parser.addOption(data_option);
    parser.addOption(scripted_option);
    parser.addOption(first_paint_option);

    CommandLine line;
    const QString program = arguments.isEmpty() ? QString("gavelmoor") : arguments.first();
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments)) {
        line.action = CommandLine::Action::bad_usage;
        line.message = ("gavelmoor: " + parser.errorText() + " (try --help)").toStdString();
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::bad_usage;
        line.message = ("gavelmoor: unexpected argument '" + parser.positionalArguments().first() +
                        "' (try --help)")
                           .toStdString();
        return line;
    }
    if (parser.isSet(help_option)) {
        line.action = CommandLine::Action::show_help;
        // Without an application object (as in the tests) the parser cannot know the program's
        // name.
        line.message = parser.helpText().replace("<executable_name>", "gavelmoor").toStdString();
        return line;
    }
    if (parser.isSet(version_option)) {
        line.action = CommandLine::Action::show_version;
        line.message = std::string("gavelmoor ") + GAVELMOOR_VERSION + "\n";
        return line;
    }
    // An option given with an empty value is a mistake, not a request for the default.
    for (const QCommandLineOption* option : {&history_option, &data_option}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            line.action = CommandLine::Action::bad_usage;
            line.message =
                ("gavelmoor: --" + option->names().first() + " needs a value (try --help)")
                    .toStdString();
            return line;
        }
    }
    line.data_dir = parser.value(data_option).toStdString();
    line.history_file = parser.value(history_option).toStdString();
    line.scripted_game = parser.isSet(scripted_option);
    line.exit_at_first_paint = parser.isSet(first_paint_option);
    return line;
}

bool asks_for_no_window(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == "--") break;
        if (a == "--history" || a == "--data") {
            ++i;  // its value, whatever it looks like
            continue;
        }
        if (a == "-h" || a == "--help" || a == "-v" || a == "--version" || a == "--scripted-game")
            return true;
    }
    return false;
}

QStringList without_platform_option(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (i > 0 && (a == "-platform" || a == "--platform")) {
            ++i;
            continue;
        }
        kept << a;
    }
    return kept;
}

int finish_command_line(const CommandLine& line) {
    switch (line.action) {
        case CommandLine::Action::show_help:
        case CommandLine::Action::show_version:
            std::fputs(line.message.c_str(), stdout);
            return 0;
        case CommandLine::Action::bad_usage:
            std::fprintf(stderr, "%s\n", line.message.c_str());
            return kExitBadCommandLine;
        case CommandLine::Action::run:
            break;
    }
    return 0;
}

}  // namespace gm
