// Time and peak memory of the readers on the hostile input shapes, at three sizes each.
// Every measurement runs in a child process of its own, so that peaks do not mix and a
// reader that runs away is stopped after kLimitSeconds.
//
// Output, one line per shape and size: input bytes, seconds, peak resident growth in bytes
// and as a multiple of the input.

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "content/content_file.h"
#include "linear/hostile_inputs.h"
#include "ui/rich_text_view.h"
#include "content/rtf_reader.h"

namespace {

constexpr int kLimitSeconds = 30;

long status_kb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
    return -1;
}

void measure(const char* shape, std::size_t size,
             const std::function<std::string(std::size_t)>& make,
             const std::function<void(const std::string&)>& read) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        alarm(kLimitSeconds);
        const std::string input = make(size);
        const long base_kb = status_kb("VmRSS:");
        const auto t0 = std::chrono::steady_clock::now();
        read(input);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const long peak_kb = status_kb("VmHWM:");
        const double grown = static_cast<double>(peak_kb - base_kb) * 1024.0;
        std::printf("%-22s %10zu bytes  %8.3f s  peak +%11.0f bytes  %6.2fx input\n", shape,
                    input.size(), seconds, grown, grown / static_cast<double>(input.size()));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        std::printf("%-22s %10zu bytes  stopped after %d s (or crashed)\n", shape, size,
                    kLimitSeconds);
}

}  // namespace

int main(int argc, char** argv) {
    // The view needs an application object; it is made in each child, after the fork.
    const std::size_t sizes[] = {100 * 1000, 1000 * 1000, 10 * 1000 * 1000};
    auto rtf = [](const std::string& in) {
        const gm::rtf::Document d = gm::rtf::parse(in);
        if (d.plain_text().empty() && !in.empty()) std::printf("(nothing read) ");
    };
    auto view = [&](const std::string& in) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        gm::RichTextView v(nullptr);
        v.resize(437, 251);
        v.set_document(gm::rtf::parse(in));
        v.show();
        QApplication::processEvents();
        (void)v.document()->size();
    };
    auto content = [](const std::string& in) { (void)gm::parse_content(in); };
    for (std::size_t n : sizes)
        measure("rtf long font name", n, gm::hostile::rtf_long_font_name, rtf);
    for (std::size_t n : sizes)
        measure("rtf format toggles", n, gm::hostile::rtf_format_toggles, rtf);
    for (std::size_t n : sizes) measure("rtf bare toggles", n, gm::hostile::rtf_bare_toggles, rtf);
    for (std::size_t n : sizes)
        measure("view format toggles", n, gm::hostile::rtf_format_toggles, view);
    for (std::size_t n : sizes)
        measure("view long font name", n, gm::hostile::rtf_long_font_name, view);
    for (std::size_t n : sizes)
        measure("content many names", n, gm::hostile::content_many_names, content);
    return 0;
}
