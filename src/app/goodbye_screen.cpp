#include "app/goodbye_screen.h"

#include <QKeyEvent>
#include <QPushButton>

#include "core/cues.h"
#include "core/session.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/missing_note.h"

namespace gm {

namespace {

constexpr int kWidth = 11700;
constexpr int kHeight = 8010;
// The greeting ends this far from the window's right edge at the latest.
constexpr int kGreetingMargin = 270;

}  // namespace

std::string goodbye_greeting(const std::string& first_name) {
    // Before anyone signs in there is no name to say goodbye to.
    if (first_name.find_first_not_of(" \t") == std::string::npos) return "Goodbye!!!";
    return "Goodbye, " + first_name + "!!!";
}

GoodbyeScreen::GoodbyeScreen(Context& ctx) : ScreenWindow(ctx, screens::goodbye) {
    setWindowTitle("Gavelmoor");
    // No close box: Exit is the way out.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    set_background_color(QColor(0, 255, 255));
    set_size_twips(kWidth, kHeight);

    const QFont font = design_font("Arial", 18, true, true);
    auto* greeting = make_label(client(), "", font, Qt::black);
    greeting->setObjectName("goodbye_label");
    greeting->setWordWrap(false);
    greeting->move(px(270), px(45));

    auto* enjoy = make_label(client(), "Hope you enjoyed playing!", font, Qt::black);
    enjoy->setObjectName("enjoy_label");
    enjoy->setWordWrap(false);
    enjoy->adjustSize();
    enjoy->move(px(270), px(540));

    QStringList missing;
    auto* face = new ImageControl(client());
    face->setObjectName("happy_face_image");
    set_accessible_text(face, "Smiling face");
    face->move(px(5040), px(540));
    face->resize(px(480), px(480));
    if (!face->load(QString::fromStdString(ctx.path(assets::smile)))) missing << assets::smile;

    const std::pair<const char*, int> lines[] = {
        {"Gavelmoor is free educational software.", 2760},
        {"Share it with your classmates and teachers!", 3960},
    };
    int index = 1;
    for (auto [text, top] : lines) {
        auto* line = make_label(client(), text, font, Qt::black);
        line->setObjectName(QString("Label%1").arg(index++));
        line->setGeometry(px(840), px(top), px(9135), px(900));
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    auto* exit = new QPushButton("Exit", client());
    exit_ = exit;
    exit->setObjectName("exit_command");
    exit->setFont(design_font("Arial", 12));
    exit->setGeometry(px(7200), px(6225), px(1500), px(375));
    connect(exit, &QPushButton::clicked, this, [this] {
        Context& c = this->ctx();
        play_gated(c.sound, c.session, Cue::jingle);
        c.flow.end_program();
    });

    show_missing_files(client(), missing);

    // Load handler.
    show_greeting(greeting, QString::fromStdString(goodbye_greeting(ctx.session.player_first_name)),
                  client()->width() - px(kGreetingMargin));
    center_on_screen();
    exit->setCursor(hand_cursor());
    exit->setFocus(Qt::OtherFocusReason);
}

void GoodbyeScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        exit_->click();
        return;
    }
    ScreenWindow::keyPressEvent(event);
}

}  // namespace gm
