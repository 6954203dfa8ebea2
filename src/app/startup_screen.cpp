#include "app/startup_screen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "content/content_tables.h"
#include "core/session.h"
#include "ui/asset_names.h"
#include "ui/missing_note.h"

namespace gm {

namespace {

// Layout of the design, in twips.
constexpr int kWidth = 11820;
constexpr int kHeight = 8415;
const QColor kBackgroundBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

QColor to_qcolor(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

int screen_width_twips(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // No screen at all cannot show the game either; treat it as too small.
    return screen ? ScreenWindow::twips(screen->geometry().width()) : 0;
}

}  // namespace

StartupScreen::StartupScreen(Context& ctx, ContentTables& tables)
    : ScreenWindow(ctx, screens::startup), timeline_(ctx.sound, ctx.splash) {
    setWindowTitle("Gavelmoor");
    setFocusPolicy(Qt::StrongFocus);

    // Controls as designed. Their texts are the splash's own, plain ASCII that every face of
    // the design has: no search for fallback faces, which only other scripts would need.
    auto splash_font = [](const QString& family, double points) {
        QFont font = design_font(family, points, true, true);
        font.setStyleStrategy(QFont::NoFontMerging);
        return font;
    };
    const QFont big = splash_font("Arial", 48);
    maker_ = std::make_unique<ShadowLabel>(client(), "Tenbrook Software Presents", big, kYellow);
    maker_->front()->setObjectName("tenbrook_label");
    maker_->shadow()->setObjectName("tenbrook_label_black");
    maker_->set_alignment(Qt::AlignHCenter | Qt::AlignTop);
    maker_->move(px(1170), px(1200));
    // The design's box, taller if this machine's font needs it to show both lines whole.
    const int maker_width = px(9525);
    maker_->resize(maker_width, std::max(px(2100), maker_->front()->heightForWidth(maker_width)));

    bulb_left_ = new ImageControl(client());
    bulb_left_->setObjectName("bulb_left");
    set_accessible_text(bulb_left_, "Light bulb, left");
    bulb_right_ = new ImageControl(client());
    bulb_right_->setObjectName("bulb_right");
    set_accessible_text(bulb_right_, "Light bulb, right");
    QStringList missing;
    for (auto [bulb, x, y, w, h] : {std::tuple{bulb_left_, 300, 1290, 615, 780},
                                    std::tuple{bulb_right_, 10560, 1290, 600, 795}}) {
        bulb->move(px(x), px(y));
        bulb->resize(px(w), px(h));
        if (!bulb->load(QString::fromStdString(ctx.path(assets::bulb))) &&
            !missing.contains(assets::bulb))
            missing << assets::bulb;
        bulb->hide();
    }

    title_ = std::make_unique<ShadowLabel>(client(), "Gavelmoor", big, kYellow);
    title_->front()->setObjectName("Quorlix_label");
    title_->shadow()->setObjectName("Quorlix_black_label");
    title_->set_alignment(Qt::AlignCenter);
    title_->front()->setWordWrap(false);
    title_->shadow()->setWordWrap(false);
    // Centred in the design's box, which is wide enough for the title in any face.
    const QSize title_text = title_->front()->sizeHint();
    title_->resize(std::max(px(8025), title_text.width()), std::max(px(1110), title_text.height()));
    title_->move(px(1830), px(4065));
    title_->set_visible(false);

    auto* press = make_label(client(), "Press Any Key To Continue",
                             splash_font("Times New Roman", 15.75), kYellow);
    press->setObjectName("press_any_key_label");
    press->setWordWrap(false);
    press->setAlignment(Qt::AlignCenter);
    press->adjustSize();
    press->move(px(4080), px(6480));

    // The load, in the design's order: picture, size, then the rules' steps.
    set_background_color(kBackgroundBlue);
    set_size_twips(kWidth, kHeight);
    if (!set_background_picture(assets::background)) missing.prepend(assets::background);
    show_missing_files(client(), missing);

    const StartupOutcome outcome = begin_startup_load(
        ctx.session, ctx.dialogs, ctx.files(), screen_width_twips(*this), tables,
        [this] { center_on_screen(); }, history_scan_);
    if (outcome == StartupOutcome::ready) ctx.content = &tables;
    if (outcome != StartupOutcome::ready) {
        ctx.flow.end_program();
        tear_down();
        return;
    }
    // Sound at start as configured (on unless a configuration file says otherwise).
    ctx.session.sound_on = ctx.start_with_sound;

    // Without a splash the first tick comes as soon as the event loop runs and hands over.
    timer_.setInterval(ctx.splash == SplashMode::off ? 0 : SplashTimeline::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &StartupScreen::tick);
    timer_.start();
}

void StartupScreen::tick() {
    // The history is scanned from the splash's first tick on, a tenth of a second after the
    // window is up: the scan never competes with the window's first paint, and it is done long
    // before the splash ends (hand_over waits for it if a key comes first). The no-click
    // pointer is set then too: loading its shape from the pointer theme need not hold up the
    // first paint, and nothing can be clicked before it anyway.
    history_scan_.launch();
    if (cursor().shape() != Qt::ForbiddenCursor) setCursor(Qt::ForbiddenCursor);
    const bool done = timeline_.tick();
    render();
    if (done) hand_over();
}

void StartupScreen::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (timeline_.key_down()) hand_over();
}

void StartupScreen::render() {
    maker_->set_colors(to_qcolor(timeline_.maker_color), to_qcolor(timeline_.maker_shadow_color));
    bulb_left_->setVisible(timeline_.bulbs_visible);
    bulb_right_->setVisible(timeline_.bulbs_visible);
    title_->set_visible(timeline_.title_visible);
    title_->set_colors(to_qcolor(timeline_.title_color), to_qcolor(timeline_.title_shadow_color));
}

void StartupScreen::hand_over() {
    timer_.stop();
    Context& c = ctx();
    // The sign-in lists the known players. The scan is long done after the splash; a key
    // pressed in its first moments waits for it here, the splash staying as it is.
    history_scan_.finish(c.session);
    close_screen();
    c.flow.open_and_display(screens::sign_in);
}

}  // namespace gm
