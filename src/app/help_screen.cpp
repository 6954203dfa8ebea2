#include "app/help_screen.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "core/cues.h"
#include "core/services.h"
#include "core/session.h"
#include "ui/controls.h"
#include "ui/rich_text_view.h"

namespace gm {

namespace {

constexpr int kWidth = 7425;
constexpr int kHeight = 5145;

// Designed places of the four hidden boxes (twips); the one shown moves to kShown (pixels).
constexpr std::array<std::pair<int, int>, 4> kDesignedAt = {
    {{0, 600}, {120, 2280}, {240, 3840}, {2400, 240}}};
constexpr int kDesignedWidth = 2175;
constexpr int kDesignedHeight = 1455;
constexpr QRect kShown(32, 47, 437, 251);
// The window colour of the classic desktop the help was designed on.
const QColor kWindowGrey(240, 240, 240);
constexpr int kWrapInset = 20;

}  // namespace

QString missing_help_line(const QString& file_name, bool exists) {
    return exists ? QString("The help file \"%1\" could not be read.").arg(file_name)
                  : QString("The help file \"%1\" is missing.").arg(file_name);
}

HelpScreen::HelpScreen(Context& ctx) : ScreenWindow(ctx, screens::help) {
    setWindowTitle("Gavelmoor Help");
    set_size_twips(kWidth, kHeight);
    // The design's colours whatever the system palette: a light window, black title, the
    // documents (dark blue headings among them) on white.
    set_background_color(kWindowGrey);

    auto* title = make_label(client(), "Term", design_font("Times New Roman", 18, true), Qt::black);
    title->setObjectName("definition_label");
    title->setWordWrap(false);
    title->move(px(420), px(225));

    for (std::size_t i = 0; i < explanation_.size(); ++i) {
        auto* box = new RichTextView(client());
        box->setObjectName(QString("explanation_%1").arg(i));
        set_accessible_text(box, kHelpTopics[i].title);
        box->setGeometry(px(kDesignedAt[i].first), px(kDesignedAt[i].second), px(kDesignedWidth),
                         px(kDesignedHeight));
        box->setReadOnly(true);
        box->set_background(Qt::white);
        box->hide();
        const QString file = kHelpTopics[i].file;
        const QString path = QString::fromStdString(ctx.path(kHelpTopics[i].file));
        if (!box->load_rtf_file(path))
            box->set_plain_text_utf8(box->load_error().isEmpty()
                                         ? missing_help_line(file, QFileInfo::exists(path))
                                         : box->load_error());
        explanation_[i] = box;
    }

    auto* ok = new QPushButton("OK", client());
    ok_ = ok;
    ok->setObjectName("ok_button");
    ok->setGeometry(px(3180), px(4620), px(1500), px(375));
    connect(ok, &QPushButton::clicked, this, [this] {
        play_cue(this->ctx().sound, Cue::jingle);  // whatever the sound setting
        close_screen();
    });

    // Load handler.
    center_on_screen();
    const int topic =
        std::clamp<int>(ctx.session.help_topic, 0, static_cast<int>(kHelpTopics.size()) - 1);
    title->setText(kHelpTopics[static_cast<std::size_t>(topic)].title);
    title->adjustSize();
    RichTextView* shown = explanation_[static_cast<std::size_t>(topic)];
    shown->setGeometry(kShown);
    shown->set_right_margin(kShown.width() - kWrapInset);
    shown->show();
    ok->setCursor(hand_cursor());
    ok->setFocus(Qt::OtherFocusReason);
}

void HelpScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            ok_->click();
            return;
        default:
            ScreenWindow::keyPressEvent(event);
    }
}

}  // namespace gm
