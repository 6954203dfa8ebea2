#pragma once
// The small services the game rules ask of the machine. The rules see only these
// interfaces; the Qt layer implements them for the real program and tests/support
// implements them with fakes (a clock the test advances, scripted random numbers,
// a sound recorder, scripted message-box answers).

#include <functional>
#include <string>

namespace gm {

// Seconds since midnight and today's date.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, single precision as the game stores it.
    virtual float seconds_since_midnight() = 0;
    // Today's date as mm-dd-yyyy.
    virtual std::string today() = 0;
};

// One uniform generator in [0, 1), re-seeded from a number.
class Random {
public:
    virtual ~Random() = default;
    virtual void seed(double value) = 0;
    virtual double next() = 0;
};

// Asynchronous playback of a sound cue by its bare file name. A new cue cuts the
// one playing; the caller never waits. A missing file plays the system beep.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const std::string& file_name) = 0;
    virtual void beep() = 0;
    // Readies a cue ahead of its first play, so that playing it then creates nothing. A cue
    // plays the same whether or not it was prepared.
    virtual void prepare(const std::string& /*file_name*/) {}
};

enum class Buttons { ok, yes_no };
enum class Icon { information, question, exclamation };
enum class Answer { ok, yes, no };

struct MessageBox {
    std::string text;  // line breaks are single carriage returns
    std::string title;
    Buttons buttons = Buttons::ok;
    Icon icon = Icon::information;
    Answer default_button = Answer::ok;
    // An "About Qt" button beside OK that shows the toolkit's own box (the About box).
    bool about_qt = false;
};

// Modal message boxes; returns the button pressed.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer show(const MessageBox& box) = 0;
};

// Runs a piece of work after the current event has been handled.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void post(std::function<void()> work) = 0;
};

// Where the game's files are: the folder of its content (content file, essays, pictures,
// sounds) and the score history file, which an installed game keeps elsewhere.
struct GameFiles {
    std::string data_dir = ".";
    std::string history;
};

// The services a rules class asks of the machine, handed over together.
struct Services {
    Clock& clock;
    Random& random;
    Sound& sound;
    Dialogs& dialogs;
};

}  // namespace gm
