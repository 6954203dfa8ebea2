/*
 * Does the slow first use of fonts and pictures ahead of time, one item per pass of the event
 * loop, so that input and painting get their turn in between. Fonts go through FontWarmup's steps
 * and pictures through decode_next; each chain sets its own next timer and calls `done` once at
 * its end.
 */
#include "ui/font_warmup.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <memory>
#include <utility>

#include "ui/controls.h"
#include "ui/pixmap_cache.h"

namespace gm {

const std::vector<DesignFontSpec>& screen_fonts() {
    static const std::vector<DesignFontSpec> fonts = {
        // Score summary (its rank lines at the rank list's size) and shared labels.
        {"Arial", 21.75, true},
        {"Arial", 12, true},
        {"Arial", 9.75, true},
        {"Arial", 14.25, false, true},
        {"Arial", 12, true, true},
        {"Arial", 12.75, true},
        {"MS Sans Serif", 12},
        {"Times New Roman", 12, true},
        {"Times New Roman", 20.25, true},
        // Boards, study, test, shell screens.
        {"Arial", 12},
        {"Arial", 9.75},
        {"Arial", 9, true},
        {"Arial", 10, true},
        {"Arial", 15.75, true},
        {"Arial", 15.75, true, true},
        {"Arial", 18, true, true},
        {"Arial", 20.25, true, true},
        {"Arial", 48, true},
        {"Arial", 48, true, true},
        {"Arial", 72, true},
        {"MS Sans Serif", 9.75},
        {"Times New Roman", 10},
        {"Times New Roman", 12},
        {"Times New Roman", 15.75, true, true},
        {"Times New Roman", 18, true},
    };
    return fonts;
}

std::vector<QFont> screen_qfonts() {
    // Built by design_font, so that the warmed fonts carry the same list of substitute families as
    // fonts made that way for the screens.
    std::vector<QFont> out;
    for (const DesignFontSpec& f : screen_fonts())
        out.push_back(design_font(f.family, f.points, f.bold, f.italic));
    return out;
}

void warm_font(const QFont& font) {
    // Letters, digits and the punctuation of the screens' captions and scores.
    static const QString sample = QStringLiteral("Gavelmoor Score Rank: 0123456789 ,.-'()%");
    // The image is thrown away; the drawing matters only because it makes Qt find the font's face
    // and lay out the sample.
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(0, 12, sample);
}

FontWarmup::FontWarmup(std::vector<QFont> fonts, QObject* parent)
    : QObject(parent), fonts_(std::move(fonts)) {}

// Only the first call counts; the `done` of a later one is dropped. No font is drawn before
// control returns to the event loop.
void FontWarmup::start(std::function<void()> done) {
    if (started_) return;
    started_ = true;
    done_ = std::move(done);
    QTimer::singleShot(0, this, [this] { step(); });
}

void FontWarmup::step() {
    if (finished()) {
        // Emptying done_ before the call makes sure it runs once.
        if (done_) std::exchange(done_, nullptr)();
        return;
    }
    warm_font(fonts_[static_cast<std::size_t>(next_)]);
    ++next_;
    QTimer::singleShot(0, this, [this] { step(); });
}

namespace {

// Each timer holds the shared list and callback, so they live until the last pass. With three
// paths, passes 0 to 2 fetch a picture and pass 3 calls `done`; an empty list goes straight to it.
// The result of get() is ignored, so a picture that fails does not stop the rest.
void decode_next(std::shared_ptr<std::vector<QString>> paths, std::size_t next,
                 std::shared_ptr<std::function<void()>> done) {
    if (next >= paths->size()) {
        if (*done) (*done)();
        return;
    }
    PixmapCache::shared().get((*paths)[next]);
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [paths, next, done] { decode_next(paths, next + 1, done); });
}

}  // namespace

void decode_pictures_when_idle(std::vector<QString> paths, std::function<void()> done) {
    auto shared_paths = std::make_shared<std::vector<QString>>(std::move(paths));
    auto shared_done = std::make_shared<std::function<void()>>(std::move(done));
    // The application object is the timers' context, so it must exist before this call.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [shared_paths, shared_done] { decode_next(shared_paths, 0, shared_done); });
}

void warm_screen_fonts_when_idle(std::function<void()> done) {
    auto* warmup = new FontWarmup(screen_qfonts(), QCoreApplication::instance());
    warmup->start([warmup, done = std::move(done)] {
        if (done) done();
        // This callback runs inside the warmup's own step(), so the object is deleted later by the
        // event loop, not here.
        warmup->deleteLater();
    });
}

}  // namespace gm
