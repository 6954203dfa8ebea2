#pragma once
// The "My Progress" window: the player's scores game by game, drawn with Qt Charts from a
// ProgressModel. It is not modal: the screen it was opened from stays usable, and it closes
// with that screen.

#include <QWidget>

#include "scores/progress_model.h"

namespace gm {

struct Context;

class ProgressWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(const ProgressModel& model, QWidget* owner = nullptr);

protected:
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
};

// Reads the history once for the session's player and shows the window over `owner`,
// replacing one that is already open.
ProgressWindow* open_progress_window(Context& ctx, QWidget* owner);

}  // namespace gm
