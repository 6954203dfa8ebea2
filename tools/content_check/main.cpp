// gavelmoor-content-check FOLDER [--review]: checks the content file and the essays in
// FOLDER through the game's own readers. Exit status 0 when there is no error, 1 when there
// are errors, 2 for a wrong command line.

#include <cstdio>
#include <cstring>
#include <string>

#include "content_check.h"

int main(int argc, char** argv) {
    std::string folder;
    bool review = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--review") == 0) {
            review = true;
        } else if (folder.empty() && argv[i][0] != '-') {
            folder = argv[i];
        } else {
            folder.clear();
            break;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: %s FOLDER [--review]\n",
                     argc > 0 ? argv[0] : "gavelmoor-content-check");
        return 2;
    }

    const gm::content_check::Report report = gm::content_check::check_folder(folder, review);
    for (const std::string& line : report.review) std::printf("%s\n", line.c_str());
    if (!report.review.empty()) std::printf("\n");
    for (const auto& f : report.findings)
        std::printf("%s: %s: %s\n", f.error ? "error" : "warning", f.where.c_str(),
                    f.message.c_str());
    std::printf("%d error(s), %d warning(s) in %s\n", report.errors(), report.warnings(),
                folder.c_str());
    return report.errors() > 0 ? 1 : 0;
}
