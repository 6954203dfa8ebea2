#pragma once
// The services of the real program over Qt.

#include <functional>

#include "core/services.h"

namespace gm {

// Message boxes; line breaks in the text are single carriage returns.
class QtDialogs final : public Dialogs {
public:
    Answer show(const MessageBox& box) override;
};

// Runs posted work from the event loop once the current event is handled.
class QtScheduler final : public Scheduler {
public:
    void post(std::function<void()> work) override;
};

}  // namespace gm
