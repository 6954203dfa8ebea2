#pragma once
// Fixtures for the study, IQ test and summary tests: content written from strings through the
// real content reader, essays in a temporary folder, and a context made of the fakes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "content/content_file.h"
#include "core/context.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "support/fakes.h"

namespace gm::test {

// Record p is named "Given<p> Surname<p>" unless `name` says otherwise.
inline std::string default_name(int p) {
    return "Given" + std::to_string(p) + " Surname" + std::to_string(p);
}

// Clue k of record p is stated in paragraph 1 + k % 3, sentence 1 + k % 2 of its essay.
inline int fixture_code_1(int k) {
    return 1 + k % 3;
}
inline int fixture_code_2(int k) {
    return 1 + k % 2;
}
inline std::string fixture_clue(int k, int p) {
    return "Clue " + std::to_string(k) + " of record " + std::to_string(p);
}

// The content file text: 41 records with clue_count(p) clues and the four zany lines each,
// then the extra field the reader discards.
inline std::string content_text(const std::function<int(int)>& clue_count,
                                const std::function<std::string(int)>& name = default_name) {
    std::string text;
    auto code = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    for (int p = 1; p <= 41; ++p) {
        text += name(p) + "$\r\n";
        for (int k = 1; k <= clue_count(p); ++k)
            text += code(fixture_code_1(k)) + code(fixture_code_2(k)) + fixture_clue(k, p) + "\r\n";
        for (const char* z :
             {"zany question 1", "zany answer 1", "zany question 2", "zany answer 2"})
            text += std::string("0000") + z + "\r\n";
    }
    return text + "END\r\n";
}

inline ContentTables content_tables(const std::function<int(int)>& clue_count,
                                    const std::function<std::string(int)>& name = default_name) {
    ContentLoad load = parse_content(content_text(clue_count, name));
    EXPECT_TRUE(load.ok) << load.error;
    return std::move(load.tables);
}

// An essay of three paragraphs of two sentences each (all longer than fifteen characters),
// CR LF line ends and the final CR LF.
inline std::string fixture_essay(int p) {
    std::string text;
    for (int para = 1; para <= 3; ++para) {
        if (para > 1) text += "\r\n\r\n";
        text += "Paragraph " + std::to_string(para) + " of essay " + std::to_string(p) +
                " opens here. Its second sentence follows now.";
    }
    return text + "\r\n";
}

// A temporary folder removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/gm_test_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        path_ = made ? made : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
};

// A screen that stands in for one this test does not build; counts its openings.
class StandInScreen final : public ScreenHandle {
public:
    void display() override {}
    void bring_to_front() override {}
    void destroy() override {}
};

// The fakes and a context over them, with content from `tables` and a data folder.
struct Harness {
    explicit Harness(ContentTables content) : tables(std::move(content)) {
        ctx.content = &tables;
        ctx.data_dir = folder.path();
        session.set_start_values();
        session.set_player_names("Player One");
    }

    // Registers a screen that only counts how often it was opened.
    void stand_in(const std::string& name) {
        flow.register_screen(name, CloseRule::goodbye_unless_reloading, [this, name] {
            ++opened[name];
            return std::make_unique<StandInScreen>();
        });
    }

    void write_essays(int first = 1, int last = 41) {
        for (int p = first; p <= last; ++p)
            folder.write("presidents_" + std::to_string(p) + ".txt", fixture_essay(p));
    }

    ContentTables tables;
    TempFolder folder;
    Session session;
    FakeClock clock;
    ScriptedRandom random;
    RecordingSound sound;
    ScriptedDialogs dialogs;
    ManualScheduler scheduler;
    ScreenFlow flow{scheduler};
    Context ctx{session, flow, clock, random, sound, dialogs, scheduler};
    std::map<std::string, int> opened;
};

}  // namespace gm::test
