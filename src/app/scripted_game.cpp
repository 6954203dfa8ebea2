#include "app/scripted_game.h"

#include <cstdio>
#include <deque>
#include <functional>

#include "app/startup_rules.h"
#include "content/content_tables.h"
#include "core/context.h"
#include "core/screen_flow.h"
#include "core/session.h"
#include "core/system_services.h"
#include "iqtest/iq_rules.h"

namespace gm {

namespace {

constexpr const char* kScriptedPlayer = "Scripted Player";

class PrintedDialogs final : public Dialogs {
public:
    Answer show(const MessageBox& box) override {
        std::string text = box.text;
        for (char& c : text)
            if (c == '\r') c = '\n';
        std::fprintf(stderr, "[%s] %s\n", box.title.c_str(), text.c_str());
        return box.default_button;
    }
};

class SilentSound final : public Sound {
public:
    void play(const std::string&) override {}
    void beep() override {}
};

class QueueScheduler final : public Scheduler {
public:
    void post(std::function<void()> work) override { queue_.push_back(std::move(work)); }

private:
    std::deque<std::function<void()>> queue_;
};

}  // namespace

int play_scripted_game(const std::string& data_dir, const std::string& history_file) {
    SystemClock clock;
    SeededRandom random;
    SilentSound sound;
    PrintedDialogs dialogs;
    QueueScheduler scheduler;
    Session session;
    ScreenFlow flow(scheduler);
    Context ctx{session, flow, clock, random, sound, dialogs, scheduler};
    ctx.data_dir = data_dir;
    ctx.history_file = history_file;

    ContentTables tables;
    if (run_startup_load(session, dialogs, ctx.files(), kMinimumScreenWidthTwips, tables, {}) !=
        StartupOutcome::ready) {
        std::fprintf(stderr, "gavelmoor: the scripted game could not start\n");
        return 1;
    }
    session.set_player_names(kScriptedPlayer);
    session.game_level = kIqTestLevel;
    IqTestState state;
    for (int q = 1; q <= kIqQuestionCount; ++q) {
        IqTest test(session, state, tables, ctx.services(), ctx.files());
        test.setup();
        test.answer(tables.president_name(test.answer_clue().president));
        if (test.click_continue() == IqTest::Next::score_summary) break;
    }
    if (!session.last_game_saved) return 1;
    std::printf("%s %d\n", ctx.score_history().c_str(), static_cast<int>(session.last_game_score));
    return 0;
}

}  // namespace gm
