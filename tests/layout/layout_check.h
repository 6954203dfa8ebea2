#pragma once
// What a player would call a broken screen, found without looking: a visible control that
// lies partly outside the window, or a caption or label whose text does not fit its box.
// Renders are saved under the build folder so that a reviewer can look at them.

#include <QWidget>
#include <string>
#include <vector>

namespace gm::test {

// Every fault of `window` as a readable line; empty when the screen is sound. `area` is the
// part that must hold every control (the window's client area), null for the whole window.
// On a screen with a status bar (a control named "status_bar") a visible control that runs
// onto the bar without lying wholly on it is a fault too: what sits on the bar (its labels)
// lies within it, what runs under its edge is cut by it.
std::vector<std::string> layout_faults(const QWidget* window, const QWidget* area = nullptr);

// Every picture `window` shows that is coarser than its screen: a label's picture, the
// background picture of a widget, a picture pointer, whose device pixel ratio is below the
// window's. The game's pictures all have double-size copies, so at scale 2 each must be one.
std::vector<std::string> coarse_pictures(const QWidget* window);

// Saves a picture of `window` as <GAVELMOOR_LAYOUT_DIR>/<name>.png when that folder is set.
void save_render(QWidget* window, const std::string& name);

// The device pixel ratio the tests run at, as a file-name suffix: "@1x", "@2x".
std::string scale_suffix();

}  // namespace gm::test
