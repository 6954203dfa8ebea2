#include "app/welcome_screen.h"

#include <QPushButton>
#include <algorithm>

#include "core/session.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/menu_bar.h"
#include "ui/missing_note.h"

namespace gm {

namespace {

constexpr int kWidth = 11700;
// The greeting ends this far from the window's right edge at the latest.
constexpr int kGreetingMargin = 600;
constexpr int kHeight = 7890;
constexpr int kWelcomeSubject = 3;
const QColor kYellow(255, 255, 0);

struct ModeRow {
    const char* label_name;
    const char* label_text;
    int label_left;
    int label_width;
    const char* button_name;
    const char* button_text;
    int top;
    int level;
};

constexpr ModeRow kModes[] = {
    {"Label3", "To Study The Presidents,  Click Here", 2580, 7335, "study_command", "Study Level",
     2160, kStudyLevel},
    {"Label2", "To Play The Gavelmoor Game Click Here", 1080, 7335, "game_command", "Game", 3360,
     1},
    {"Label1", "To Take The Gavelmoor IQ Test, Click Here", 680, 7500, "iq_test_command", "IQ Test",
     4560, kIqTestLevel},
};

}  // namespace

WelcomeScreen::WelcomeScreen(Context& ctx) : ScreenWindow(ctx, screens::welcome) {
    setWindowTitle(" Welcome to Gavelmoor !");
    attach_game_menu_bar(*this, MenuBarKind::welcome, {});
    set_background_color(Qt::white);
    set_size_twips(kWidth, kHeight);
    QStringList missing;
    if (!set_background_picture(assets::welcome_background)) missing << assets::welcome_background;

    const QFont heading = design_font("Arial", 20.25, true, true);
    auto* greeting = make_label(client(), "", heading, kYellow);
    greeting->setObjectName("goodbye_label");
    greeting->setWordWrap(false);
    greeting->move(px(1200), px(720));

    const QFont row_font = design_font("Arial", 15.75, true);
    for (const ModeRow& row : kModes) {
        auto* label = make_label(client(), row.label_text, row_font, kYellow);
        label->setObjectName(row.label_name);
        label->setGeometry(px(row.label_left), px(row.top), px(row.label_width), px(735));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        auto* button = new QPushButton(row.button_text, client());
        button->setObjectName(row.button_name);
        button->setFont(design_font("MS Sans Serif", 12));
        button->setGeometry(px(8250), px(row.top), px(1500), px(375));
        button->setCursor(hand_cursor());
        const int level = row.level;
        connect(button, &QPushButton::clicked, this, [this, level] { start_mode(level); });
        // The game is what most players come for: Enter starts it, Tab reaches the others.
        if (row.level == 1) set_default_button(button);
    }

    auto* help_line = make_label(
        client(),
        "To learn more about Gavelmoor please access the help menus at the top of each level.",
        design_font("Arial", 12, true), kYellow);
    help_line->setObjectName("Label4");
    help_line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    help_line->setGeometry(px(2160), px(5520), px(7335), px(735));

    auto* fun = make_label(client(), "Have Fun Playing!", heading, kYellow);
    fun->setObjectName("Label5");
    // One line, as designed; wider than the design's box if this machine's font needs it.
    fun->setWordWrap(false);
    fun->setGeometry(px(3840), px(6720), std::max(px(3480), fun->sizeHint().width()),
                     std::max(px(480), fun->sizeHint().height()));

    show_missing_files(client(), missing);

    // Load handler: the greeting by first name, then the position.
    // A long name keeps its greeting inside the window.
    show_greeting(
        greeting,
        QString::fromStdString("Welcome to Gavelmoor " + ctx.session.player_first_name + "!!!"),
        client()->width() - px(kGreetingMargin));
    center_on_screen();
}

void WelcomeScreen::start_mode(int level) {
    Context& c = ctx();
    c.session.game_level = static_cast<std::int16_t>(level);
    c.session.subject_choice = kWelcomeSubject;
    close_screen();
    // The game, study and IQ screens display themselves when they have loaded.
    c.flow.open_for_level(level);
}

}  // namespace gm
