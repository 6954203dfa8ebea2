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
std::vector<std::string> layout_faults(const QWidget* window, const QWidget* area = nullptr);

// Saves a picture of `window` as <GAVELMOOR_LAYOUT_DIR>/<name>.png when that folder is set.
void save_render(QWidget* window, const std::string& name);

// The device pixel ratio the tests run at, as a file-name suffix: "@1x", "@2x".
std::string scale_suffix();

}  // namespace gm::test
