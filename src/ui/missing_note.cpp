/*
 * Builds a one-line label from the failed file names and pins it over the lower left corner of the
 * given widget.
 */
#include "ui/missing_note.h"

#include <QLabel>
#include <QWidget>

#include "ui/controls.h"

namespace gm {

QLabel* show_missing_files(QWidget* client, const QStringList& files) {
    if (files.isEmpty()) return nullptr;
    const QString text =
        QString("Missing picture file%1: %2").arg(files.size() == 1 ? "" : "s", files.join(", "));
    QLabel* note = make_label(client, text, design_font("Arial", 9, true), Qt::white, false);
    note->setObjectName("missing_files_label");
    QPalette pal = note->palette();
    pal.setColor(QPalette::Window, Qt::black);
    note->setPalette(pal);
    note->setWordWrap(false);
    note->adjustSize();
    // The label's height is known only after adjustSize(), and the position is worked out once, so
    // a later resize leaves it where it was.
    note->move(4, client->height() - note->height() - 4);
    note->raise();
    return note;
}

}  // namespace gm
