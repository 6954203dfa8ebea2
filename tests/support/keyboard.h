#pragma once
// Playing real windows by keyboard alone in tests: keys go where the keyboard focus is, as
// they do for a player, and a focus counts as visible only when it changes what is drawn.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace gm::test {

// Brings `window` in front and makes it the active window, as a click on it would.
inline bool activate(QWidget* window) {
    if (!window) return false;
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The widget that gets the keys typed into `window` (the window itself with no focus).
inline QWidget* key_target(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == window || window->isAncestorOf(focus)) ? focus : window;
}

// One key pressed and released on `window`, where a player would type it.
inline void type_key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(key_target(window), key, modifiers);
}

// True when `control` has the focus and draws differently for it.
inline bool focus_is_visible(QWidget* control) {
    if (!control || !control->hasFocus()) return false;
    const QImage with_focus = control->grab().toImage();
    control->clearFocus();
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::OtherFocusReason);
    return with_focus != without;
}

}  // namespace gm::test
