#pragma once
// The "My Progress" window: the player's scores game by game, drawn with Qt Charts from a
// ProgressModel. It is not modal: the screen it was opened from stays usable, and it closes
// with that screen. Built into the chart module with Qt Charts; the program reaches it only
// through that module's entry.

#include <QWidget>

#include "scores/progress_model.h"

namespace gm {

class ProgressWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(const ProgressModel& model, QWidget* owner = nullptr);

protected:
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the window for `model` over `owner`, replacing one that is already open.
ProgressWindow* show_progress_window(const ProgressModel& model, QWidget* owner);

}  // namespace gm
