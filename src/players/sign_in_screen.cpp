#include "players/sign_in_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "core/screen_flow.h"
#include "core/session.h"
#include "players/name_rules.h"
#include "players/sign_in_list.h"
#include "ui/asset_names.h"
#include "ui/controls.h"
#include "ui/missing_note.h"

namespace gm {

namespace {

constexpr int kWidth = 11700;
constexpr int kHeight = 8010;
const QColor kYellow(255, 255, 0);
// Rows the list places per event: a few milliseconds of work.
constexpr int kListLayoutBatch = 20'000;
bool is_enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

SignInScreen::SignInScreen(Context& ctx)
    : ScreenWindow(ctx, screens::sign_in),
      rules_(ctx.session, ctx.services(), ctx.score_history()) {
    setWindowTitle("Gavelmoor");
    set_size_twips(kWidth, kHeight);
    QStringList missing;
    if (!set_background_picture(assets::background)) missing << assets::background;

    const QFont heading = design_font("Arial", 20.25, true, true);
    const QFont text_font = design_font("Arial", 12, true);
    const QFont entry_font = design_font("Times New Roman", 12);

    auto* welcome = make_label(client(), "Welcome to Gavelmoor", heading, kYellow);
    welcome->setObjectName("Label1_1");
    welcome->setWordWrap(false);
    welcome->adjustSize();
    welcome->move(px(960), px(600));

    auto* picture = new ImageControl(client());
    picture->setObjectName("Image1");
    set_accessible_text(picture, "Gavelmoor picture");
    picture->move(px(6825), px(600));
    picture->resize(px(480), px(480));
    if (!picture->load(QString::fromStdString(ctx.path(assets::sign_in_picture))))
        missing << assets::sign_in_picture;

    auto* sign_in = make_label(client(), "Please Sign In", heading, kYellow);
    sign_in->setObjectName("Label1_0");
    sign_in->setWordWrap(false);
    sign_in->adjustSize();
    sign_in->move(px(960), px(1125));

    auto* first_time = make_label(
        client(), "First time players, please type your name.  When you're done, click OK.",
        text_font, kYellow);
    first_time->setObjectName("Label2");
    first_time->setGeometry(px(930), px(2085), px(4725), px(570));

    name_box_ = new QLineEdit(client());
    name_box_->setObjectName("player_name_textbox");
    set_accessible_text(name_box_, "Your name", "First time players type their name here");
    name_box_->setFont(entry_font);
    name_box_->setGeometry(px(6360), px(2040), px(3000), px(420));
    // The box takes a name of any length: one longer than a name may be is refused when it
    // is sent, with a box that says so, rather than cut short without a word.

    ok_ = new QPushButton("OK", client());
    ok_->setObjectName("ok_button");
    ok_->setGeometry(px(9615), px(2040), px(735), px(420));

    auto* otherwise = make_label(client(), "Otherwise, please select your name from the list.",
                                 text_font, kYellow);
    otherwise->setObjectName("Label3");
    otherwise->setGeometry(px(915), px(3300), px(4740), px(675));

    list_ = new QListView(client());
    list_->setObjectName("player_name_list");
    set_accessible_text(list_, "Known players",
                        "Choose your name with the arrow keys and press Enter to sign in");
    list_->setFont(entry_font);
    list_->setGeometry(px(6375), px(3210), px(3000), px(3480));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // One row height for all: the view then never measures the rows it does not draw. The
    // rows are placed in batches between events, so the first frame never waits for a long
    // list.
    list_->setUniformItemSizes(true);
    list_->setLayoutMode(QListView::Batched);
    list_->setBatchSize(kListLayoutBatch);
    list_->installEventFilter(this);

    auto* exit = new QPushButton("Exit", client());
    exit->setObjectName("exit_command");
    exit->setGeometry(px(9720), px(7080), px(735), px(375));

    show_missing_files(client(), missing);

    // Load handler: pointers, position, the known players in list order.
    ok_->setCursor(hand_cursor());
    exit->setCursor(hand_cursor());
    center_on_screen();
    list_->setModel(new SignInListModel(rules_, list_));
    render();

    connect(name_box_, &QLineEdit::textChanged, this, [this] {
        rules_.text_changed();
        render();
    });
    auto submit = [this] {
        if (rules_.submit(name_box_->text().toStdString())) {
            leave_for(screens::welcome);
            return;
        }
        render();
    };
    connect(name_box_, &QLineEdit::returnPressed, this, submit);
    connect(ok_, &QPushButton::clicked, this, submit);
    // Moving the selection (arrow keys, typed letters) only highlights a name, so that a
    // keyboard player can reach the one he wants; a click or Enter signs in. A double click
    // signs in with its first click, and the window is gone before the second arrives.
    connect(list_, &QAbstractItemView::clicked, this, &SignInScreen::choose_selected);
    connect(exit, &QPushButton::clicked, this, [this] {
        if (rules_.exit()) this->ctx().flow.open_and_display(screens::goodbye);
    });
    name_box_->setFocus();
}

// The list goes down with the window's children, after this part of the window is gone; its
// last selection signals must not reach choose_selected(), nor its model the rules.
SignInScreen::~SignInScreen() {
    list_->selectionModel()->blockSignals(true);
    list_->setModel(nullptr);
}

bool SignInScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && is_enter(event)) {
        choose_selected();
        return true;
    }
    return ScreenWindow::eventFilter(watched, event);
}

void SignInScreen::choose_selected() {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    // Enter with nothing selected does nothing: there is no name to sign in with.
    if (selected.isEmpty()) return;
    const std::string name =
        selected.front().data(SignInListModel::kNameRole).toByteArray().toStdString();
    // The selection signal must not reach a screen that is already on its way out.
    list_->selectionModel()->blockSignals(true);
    rules_.choose(name);
    leave_for(nullptr);
}

void SignInScreen::leave_for(const char* next_screen) {
    Context& c = ctx();
    close_for_reload();
    if (next_screen)
        c.flow.open_and_display(next_screen);
    else
        // The game, study and IQ screens display themselves when loaded.
        c.flow.open_for_level(c.session.game_level);
}

void SignInScreen::render() {
    ok_->setEnabled(rules_.ok_enabled());
    // After a refusal the name box is first in line again.
    if (rules_.take_focus_request()) name_box_->setFocus();
}

}  // namespace gm
