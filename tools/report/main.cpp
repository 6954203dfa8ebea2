// gavelmoor-report HISTORY [-o report.html] [--force] [--since DATE] [--until DATE]
// gavelmoor-report --help | --version
// Writes a class's progress as one self-contained HTML page (to standard output without -o),
// the players sorted by name in the reader's collation (the locale's, through QCollator).
// The page never replaces the history, nor, without --force, a file that is not a report.
// Exit status: 0 done, 2 the history or the options could not be used (one line on stderr).

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "class_report.h"
#include "players/name_collation.h"
#include "report_file.h"
#include "report_html.h"

namespace {

constexpr int kFailed = 2;

#ifndef GAVELMOOR_VERSION
#define GAVELMOOR_VERSION "0"
#endif

const char* const kUsage =
    "usage: gavelmoor-report HISTORY [-o report.html] [--force] [--since DATE] [--until DATE]\n"
    "       gavelmoor-report --help | --version\n"
    "  DATE is yyyy-mm-dd (or mm-dd-yyyy); both ends of the range are included.\n"
    "  -o replaces an earlier report; --force lets it replace another file (never the\n"
    "  history itself).\n";

int fail(const std::string& message) {
    std::cerr << "gavelmoor-report: " << message << "\n";
    return kFailed;
}

std::string base_name(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::string history, output;
    bool force = false;
    gm::report::DateRange range;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* option, std::string& out) {
            const std::string prefix = std::string(option) + "=";
            if (arg.rfind(prefix, 0) == 0) {
                out = arg.substr(prefix.size());
                return true;
            }
            if (arg != option) return false;
            if (i + 1 >= argc) {
                out.clear();
                return true;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "gavelmoor-report " << GAVELMOOR_VERSION << "\n";
            return 0;
        } else if (arg == "--force") {
            force = true;
        } else if (arg == "-o" || value("--output", v)) {
            if (arg == "-o") {
                if (i + 1 >= argc) return fail("-o needs a file name");
                v = argv[++i];
            }
            if (v.empty()) return fail("-o needs a file name");
            output = v;
        } else if (value("--since", v) || value("--until", v)) {
            const bool since = arg.rfind("--since", 0) == 0;
            const auto day = gm::report::option_day(v);
            if (!day)
                return fail(std::string(since ? "--since" : "--until") + " needs a date as " +
                            "yyyy-mm-dd, not \"" + v + "\"");
            (since ? range.since : range.until) = *day;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return fail("unknown option " + arg + " (try --help)");
        } else if (history.empty()) {
            history = arg;
        } else {
            return fail("one history file only (got " + history + " and " + arg + ")");
        }
    }
    if (history.empty()) {
        std::cerr << kUsage;
        return kFailed;
    }
    if (range.since && range.until && *range.since > *range.until)
        return fail("--since is after --until");

    if (!output.empty()) {
        // Before the reading, so that a wrong -o costs nothing.
        const gm::report::OutputResult where =
            gm::report::check_report_output(history, output, force);
        if (!where.ok) return fail(where.error);
    }

    gm::report::ClassReportBuilder builder(range, [](const std::vector<std::string>& names) {
        return gm::collated_name_order(names);
    });
    const gm::report::ReadResult read = gm::report::read_history_into(history, builder);
    if (!read.ok) return fail(read.error);
    // The page in pieces: the class's figures first, then each player's row as it is worked
    // out, so that no more than one row is held at a time.
    const gm::report::PageParts parts = [&](const auto& put) {
        put(gm::report::render_report_head(builder.totals(), builder.player_count(),
                                           base_name(history)));
        const gm::report::ClassReport done = builder.finish(
            [&](const gm::report::PlayerReport& p) { put(gm::report::render_player_row(p)); });
        put(gm::report::render_report_foot(done));
    };

    if (output.empty()) {
        parts([](std::string_view piece) {
            std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
        std::cout.flush();
        if (!std::cout) return fail("could not write the page to standard output");
        return 0;
    }
    const gm::report::OutputResult written =
        gm::report::write_report_file(history, output, parts, force);
    if (!written.ok) return fail(written.error);
    return 0;
}
