/*
 * Answers the program's dialog and scheduling calls with Qt: a message box runs modally and the
 * button pressed is turned back into an Answer, while posted work waits on a zero timer, so the
 * caller goes on before it runs.
 */
#include "ui/qt_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace gm {

Answer QtDialogs::show(const MessageBox& box) {
    QMessageBox mb(QApplication::activeWindow());
    mb.setWindowTitle(QString::fromStdString(box.title));
    QString text = QString::fromStdString(box.text);
    // The pair is replaced first: "a\r\nb" gets one line break, where replacing single returns
    // first would give two.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    mb.setText(text);
    switch (box.icon) {
        case Icon::information:
            mb.setIcon(QMessageBox::Information);
            break;
        case Icon::question:
            mb.setIcon(QMessageBox::Question);
            break;
        case Icon::exclamation:
            mb.setIcon(QMessageBox::Warning);
            break;
    }
    // Enter presses the default button (it holds the focus); Escape, like the close box,
    // answers No, and closes a box that has only OK.
    if (box.buttons == Buttons::yes_no) {
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        mb.setDefaultButton(box.default_button == Answer::no ? QMessageBox::No : QMessageBox::Yes);
        mb.setEscapeButton(QMessageBox::No);
    } else {
        mb.setStandardButtons(QMessageBox::Ok);
        mb.setDefaultButton(QMessageBox::Ok);
        mb.setEscapeButton(QMessageBox::Ok);
    }
    QPushButton* about_qt = nullptr;
    if (box.about_qt) about_qt = mb.addButton("About &Qt", QMessageBox::ActionRole);
    const int r = mb.exec();
    // For a button added by its text exec() returns no standard button value, so the press is
    // recognised by its pointer.
    if (about_qt && mb.clickedButton() == about_qt)
        QMessageBox::aboutQt(QApplication::activeWindow(), "About Qt");
    if (box.buttons == Buttons::ok) return Answer::ok;
    return r == QMessageBox::Yes ? Answer::yes : Answer::no;
}

void QtScheduler::post(std::function<void()> work) {
    // With qApp as context the work runs in the application's thread, and is dropped if the
    // application object goes first.
    QTimer::singleShot(0, qApp, std::move(work));
}

}  // namespace gm
