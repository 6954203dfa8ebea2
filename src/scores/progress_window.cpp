#include "scores/progress_window.h"

#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace gm {

namespace {

constexpr int kWidth = 780;
constexpr int kHeight = 560;
// Beyond this many games a line's points are not drawn one by one: they would merge into a
// smear that hides the line.
constexpr int kMaxMarkedPoints = 60;
// Room right of the plot for the names of the rank bands.
constexpr int kBandNameWidth = 124;

// One colour per line: index 0 the IQ test, 1..7 the levels. Dark enough to stand on the
// pale rank bands.
const std::array<QColor, 8> kLineColours = {
    QColor(0, 128, 128), QColor(31, 95, 191),  QColor(214, 96, 0),  QColor(0, 130, 60),
    QColor(190, 30, 45), QColor(110, 60, 170), QColor(120, 80, 40), QColor(200, 40, 150)};

// The rank bands, from Novice (pale grey) to Brainiax (pale gold).
const std::array<QColor, kRankCount> kBandColours = {
    QColor(238, 238, 242), QColor(226, 234, 246), QColor(218, 236, 228), QColor(236, 240, 214),
    QColor(246, 236, 210), QColor(248, 226, 204), QColor(246, 214, 214), QColor(252, 238, 170)};

// More points than this on one line are more than the chart has pixels for: the line is
// drawn through the lowest and highest score of each run of games instead, which keeps its
// outline and spares the chart the cost of thousands of points.
constexpr std::size_t kMaxDrawnPoints = 600;

QList<QPointF> drawn_points(const std::vector<ProgressPoint>& points) {
    QList<QPointF> out;
    if (points.size() <= kMaxDrawnPoints) {
        out.reserve(static_cast<qsizetype>(points.size()));
        for (const ProgressPoint& p : points) out.append(QPointF(p.game, p.score));
        return out;
    }
    const std::size_t runs = kMaxDrawnPoints / 2;
    out.reserve(static_cast<qsizetype>(kMaxDrawnPoints));
    for (std::size_t r = 0; r < runs; ++r) {
        const std::size_t begin = points.size() * r / runs;
        const std::size_t end = points.size() * (r + 1) / runs;
        std::size_t lo = begin, hi = begin;
        for (std::size_t i = begin; i < end; ++i) {
            if (points[i].score < points[lo].score) lo = i;
            if (points[i].score > points[hi].score) hi = i;
        }
        for (std::size_t i : {std::min(lo, hi), std::max(lo, hi)}) {
            out.append(QPointF(points[i].game, points[i].score));
            if (lo == hi) break;
        }
    }
    return out;
}

QColor line_colour(int level) {
    return kLineColours[static_cast<std::size_t>(level == -1 ? 0 : level)];
}

// A tick step that gives at most about ten labels along an axis of `span` units.
double tick_step(double span, double smallest) {
    double step = smallest;
    const double factors[] = {2, 2.5, 2};
    int i = 0;
    while (span / step > 10) step *= factors[i++ % 3];
    return step;
}

// A chart view that paints the rank bands behind the plot, each with its name.
class BandedChartView final : public QChartView {
public:
    BandedChartView(QChart* chart, const ProgressChart& shown, QWidget* parent)
        : QChartView(chart, parent), bands_(shown.bands) {
        for (const ProgressLine& line : shown.lines)
            marks_.push_back({line_colour(line.level), line.points.front().game - 0.4,
                              line.points.back().game + 0.4, line.average,
                              QPointF(line.best_point.game, line.best_point.score)});
        setRenderHint(QPainter::Antialiasing);
        setBackgroundBrush(Qt::white);
    }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawBackground(painter, rect);
        if (chart()->series().isEmpty()) return;
        const QRectF plot = chart()->plotArea();
        const QPointF origin = chart()->pos();
        QFont font = painter->font();
        font.setPointSizeF(7.5);
        painter->setFont(font);
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            const RankBand& band = bands_[i];
            const double top = chart()->mapToPosition(QPointF(0, band.high)).y();
            const double bottom = chart()->mapToPosition(QPointF(0, band.low)).y();
            const QRectF area(plot.left() + origin.x(), top + origin.y(), plot.width(),
                              bottom - top);
            painter->fillRect(
                area,
                kBandColours[static_cast<std::size_t>(std::clamp(band.rank, 0, kRankCount - 1))]);
            painter->setPen(QColor(120, 120, 140));
            // The name in the margin beside its band, on a strip of the band's colour.
            const QRectF beside(area.right() + 1, area.top(), kBandNameWidth - 8, area.height());
            painter->fillRect(
                beside,
                kBandColours[static_cast<std::size_t>(std::clamp(band.rank, 0, kRankCount - 1))]);
            painter->drawText(beside.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              QString::fromStdString(band.name));
        }
    }

    // Over the lines: each level's average as a dashed line across the games it was played
    // in, and a star on its best game. Painted here rather than as series of their own, which
    // would each cost the chart a graphics item, a legend marker and a layout pass.
    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        if (chart()->series().isEmpty()) return;
        const QPointF origin = chart()->pos();
        auto at = [&](QPointF value) { return chart()->mapToPosition(value) + origin; };
        painter->save();
        painter->setClipRect(chart()->plotArea().translated(origin));
        painter->setRenderHint(QPainter::Antialiasing);
        for (const Mark& m : marks_) {
            painter->setPen(QPen(m.colour, 1.5, Qt::DashLine));
            painter->drawLine(at(QPointF(m.from, m.average)), at(QPointF(m.to, m.average)));
        }
        for (const Mark& m : marks_) {
            painter->setPen(QPen(Qt::black, 1));
            painter->setBrush(m.colour);
            painter->drawPolygon(star(at(m.best), 10));
        }
        painter->restore();
    }

private:
    struct Mark {
        QColor colour;
        double from = 0;
        double to = 0;
        int average = 0;
        QPointF best;
    };

    // A five-pointed star around `centre`.
    static QPolygonF star(QPointF centre, double radius) {
        QPolygonF points;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? radius : radius * 0.45;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            points << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        }
        return points;
    }

    std::vector<RankBand> bands_;
    std::vector<Mark> marks_;
};

QChartView* make_chart_view(const ProgressChart& data, QWidget* parent) {
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Room on the right for the names of the rank bands.
    chart->setMargins(QMargins(4, 4, kBandNameWidth, 4));

    auto* x = new QValueAxis;
    // Half a game of room at each end, so that no point or star sits on the frame.
    x->setRange(0.5, data.games + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(tick_step(data.games, 1));
    x->setLabelFormat("%d");
    x->setTitleText(data.iq_test ? "IQ tests, in the order taken" : "Games, in the order played");
    auto* y = new QValueAxis;
    y->setRange(data.y_min, data.y_max);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(data.iq_test ? 10 : 20);
    y->setLabelFormat("%d");
    y->setTitleText("Score");
    y->setGridLineColor(QColor(200, 200, 210));
    x->setGridLineVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto attach = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    for (const ProgressLine& line : data.lines) {
        const QColor colour = line_colour(line.level);
        auto* scores = new QLineSeries;
        scores->setName(QString("%1: best %2, average %3")
                            .arg(QString::fromStdString(line.name))
                            .arg(line.best)
                            .arg(line.average));
        scores->replace(drawn_points(line.points));
        scores->setPen(QPen(colour, 2));
        scores->setPointsVisible(static_cast<int>(line.points.size()) <= kMaxMarkedPoints);
        attach(scores);
    }

    auto* view = new BandedChartView(chart, data, parent);
    view->setObjectName(data.iq_test ? "progress_chart_iq" : "progress_chart_levels");
    return view;
}

QLabel* sentence(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("progress_sentence");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(13);
    label->setFont(font);
    return label;
}

}  // namespace

ProgressWindow::ProgressWindow(const ProgressModel& model, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setObjectName("progress_window");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kProgressTitle);
    setFixedSize(kWidth, kHeight);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(
        QString("%1: %2").arg(kProgressTitle, QString::fromStdString(model.player)), this);
    heading->setObjectName("progress_heading");
    QFont big = heading->font();
    big.setPointSizeF(15);
    big.setBold(true);
    heading->setFont(big);
    heading->setStyleSheet("color: #000080;");
    layout->addWidget(heading);

    if (!model.history_readable) {
        layout->addWidget(sentence("Your scores could not be read from the score history.", this),
                          1);
        return;
    }
    if (model.empty()) {
        layout->addWidget(sentence(kNoGamesText, this), 1);
        return;
    }
    if (model.charts.size() == 1) {
        layout->addWidget(make_chart_view(model.charts.front(), this), 1);
    } else {
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("progress_tabs");
        // The first chart is built now; the others when their tab is first shown, so the
        // window opens at the cost of one chart.
        for (const ProgressChart& chart : model.charts) {
            auto* page = new QWidget(tabs);
            auto* page_layout = new QVBoxLayout(page);
            page_layout->setContentsMargins(0, 0, 0, 0);
            tabs->addTab(page, QString::fromStdString(chart.title));
        }
        auto fill = [tabs, charts = model.charts](int index) {
            QWidget* page = tabs->widget(index);
            if (index < 0 || !page || page->findChild<QChartView*>()) return;
            QChartView* view = make_chart_view(charts[static_cast<std::size_t>(index)], page);
            page->layout()->addWidget(view);
            view->show();  // a child added to a window on view is hidden until told
        };
        fill(0);
        connect(tabs, &QTabWidget::currentChanged, tabs, fill);
        layout->addWidget(tabs, 1);
    }
    auto* key = new QLabel(
        "A star marks your best game at each level, the dashed line of the same colour your "
        "average there. The shaded bands are the ranks of the score summary.",
        this);
    key->setObjectName("progress_key");
    key->setWordWrap(true);
    layout->addWidget(key);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

ProgressWindow* show_progress_window(const ProgressModel& model, QWidget* owner) {
    static QPointer<ProgressWindow> open;
    if (open) open->close();
    auto* window = new ProgressWindow(model, owner);
    if (owner) {
        const QPoint centre = owner->geometry().center();
        window->move(centre.x() - kWidth / 2, centre.y() - kHeight / 2);
    }
    window->show();
    window->raise();
    window->activateWindow();
    open = window;
    return window;
}

}  // namespace gm
