#pragma once
// A visible line at the foot of a screen naming picture files that could not be loaded, so
// a damaged installation shows what is wrong instead of failing silently.

#include <QStringList>

class QLabel;
class QWidget;

namespace gm {

// Does nothing when `files` is empty; otherwise adds the line to `client` and returns it.
QLabel* show_missing_files(QWidget* client, const QStringList& files);

}  // namespace gm
