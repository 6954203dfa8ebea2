#pragma once
// Test doubles for the game's services.

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services.h"

namespace gm::test {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    float now = 36000.0f;  // 10:00:00
    std::string date = "04-12-2000";
    float seconds_since_midnight() override { return now; }
    std::string today() override { return date; }
    void advance(float seconds) { now += seconds; }
};

// Hands out the numbers the test scripted, then `fallback` (or cycles when asked to).
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}
    void push(double value) { values_.push_back(value); }
    // Scripts the draw that makes random_pick(n) give k.
    void push_pick(int k, int n) { values_.push_back((k - 0.5) / n); }
    void seed(double value) override { seeds.push_back(value); }
    double next() override {
        ++draws;
        if (values_.empty()) return fallback;
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    bool exhausted() const { return values_.empty(); }
    std::vector<double> seeds;
    double fallback = 0.0;
    int draws = 0;

private:
    std::deque<double> values_;
};

// A small deterministic generator for tests that need many varied draws.
class CountingRandom final : public Random {
public:
    void seed(double value) override {
        state_ = static_cast<unsigned long long>(value * 1000) + 12345;
    }
    double next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    unsigned long long state_ = 12345;
};

// Records every cue played.
class RecordingSound final : public Sound {
public:
    void play(const std::string& file_name) override { played.push_back(file_name); }
    void beep() override { played.push_back("<beep>"); }
    void prepare(const std::string& file_name) override { prepared.push_back(file_name); }
    std::vector<std::string> played;
    std::vector<std::string> prepared;
    void clear() { played.clear(); }
};

// Answers message boxes from a script and records what was shown.
class ScriptedDialogs final : public Dialogs {
public:
    void push(Answer a) { answers_.push_back(a); }
    Answer show(const MessageBox& box) override {
        shown.push_back(box);
        if (answers_.empty()) return box.buttons == Buttons::ok ? Answer::ok : box.default_button;
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    std::vector<MessageBox> shown;

private:
    std::deque<Answer> answers_;
};

// Keeps posted work until the test runs it.
class ManualScheduler final : public Scheduler {
public:
    void post(std::function<void()> work) override { pending.push_back(std::move(work)); }
    void run_pending() {
        while (!pending.empty()) {
            auto w = std::move(pending.front());
            pending.pop_front();
            w();
        }
    }
    std::deque<std::function<void()>> pending;
};

}  // namespace gm::test
