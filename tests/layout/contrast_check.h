#pragma once
// Text a player cannot read: every visible label, button caption and rich-text run whose
// colour has less contrast with what is drawn behind it than WCAG AA asks for body text
// (4.5 : 1, by relative luminance). What is behind is read from the rendered window: the
// colour most of the control's pixels have.

#include <QColor>
#include <QWidget>
#include <string>
#include <vector>

namespace gm::test {

inline constexpr double kMinimumContrast = 4.5;

// WCAG 2 relative luminance and contrast ratio, 1 to 21.
double relative_luminance(const QColor& c);
double contrast_ratio(const QColor& a, const QColor& b);

// One line per text of `window` below kMinimumContrast: where, the two colours and the ratio.
// A label drawn as another's shadow (the same text a step up and left over it) is decoration
// and is passed over.
std::vector<std::string> contrast_faults(QWidget* window);

}  // namespace gm::test
