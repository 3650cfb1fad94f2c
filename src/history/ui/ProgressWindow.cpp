/*
 * Reads a practice history for one drill, student and period and shows it as line charts, a
 * coloured instrument map and a list of confusions, with export, clearing and a choice of practice
 * mode. Changing a chooser leads to refresh(), which loads the data once and hands it to the
 * charts, the map and the labels, so they agree with each other. The map renders to an image once
 * per refresh; its paint event only scales that image, and the scroll area around it decides its
 * size. In a chart the values go in before the best level, which builds on what the values set.
 */
#include "history/ui/ProgressWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <set>

#include "drill/ui/CanvasPicture.h"
#include "drills/KindTable.h"
#include "history/PracticeHistory.h"
#include "settings/CodePage.h"
#include "settings/Messages.h"
#include "settings/ProfileText.h"
#include "settings/ReplaceFile.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

namespace {

// Reads the bytes as UTF-8, so text in another code page must be converted before it comes here.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every number of the window takes the locale's decimal mark.
std::string DecimalMark(const QWidget& w) { return w.locale().decimalPoint().toStdString(); }

// Turns a drill name kept in the history back into its kind. A name no listed kind bears gives
// nullopt, which the constructor skips.
std::optional<DrillKind> KindNamed(const std::string& name) {
    for (const KindEntry& k : Kinds())
        if (DrillKindName(k.kind) == name) return k.kind;
    return std::nullopt;
}

// The size in logical pixels of the boxes drawn for a kind without a map, and how many stand in a
// row before the next begins.
constexpr int kBoxWidth = 96, kBoxHeight = 56, kBoxesPerRow = 8;

// "1 run", "12 runs"; in a translation, the number as its locale writes it.
QString Counted(qsizetype n, const char* one, const char* many) {
    // Only 1 takes the singular, so 0 gives "0 runs". The two words reach translate() as
    // variables, which is why callers wrap them in QT_TRANSLATE_NOOP: the translation tools
    // collect literals only.
    const QString number = TranslationsActive() ? QLocale().toString(n) : QString::number(n);
    return QCoreApplication::translate("ProgressWindow", "%1 %2")
        .arg(number, QCoreApplication::translate("ProgressWindow", n == 1 ? one : many));
}

// Half the height holds one line, less 4 pixels of air: a box 56 high gives 24 pixels. A box 20
// high would give 6, so the window's own 12, say, is used instead.
int LabelPixels(const QRect& r, int fontPixels) { return std::max(fontPixels, r.height() / 2 - 4); }

// The name over the mean time, never smaller than the window's own text.
void DrawLabels(QPainter& p, const QRect& r, int fontPixels, const QString& name, const QString& time) {
    QFont f = p.font();
    f.setPixelSize(LabelPixels(r, fontPixels));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // The two halves meet at the middle, the name sitting on that line and the time hanging from
    // it. The lower half takes the odd pixel: a height of 57 splits into 28 and 29.
    const QRect upper(r.left(), r.top(), r.width(), r.height() / 2);
    const QRect lower(r.left(), r.top() + r.height() / 2, r.width(), r.height() - r.height() / 2);
    // Text wider than its cell runs over the edge rather than being cut, since the font is chosen
    // from the height alone.
    p.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, name);
    f.setBold(false);
    p.setFont(f);
    p.drawText(lower, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, time);
}

}  // namespace

// The map fills the space it has, and scrolls rather than shrink its labels
// past reading.
class MapArea final : public QScrollArea {
public:
    // setWidget() makes the scroll area the map's owner; map_ is only a plain pointer to it. The
    // area is not told to resize its widget, so fit() alone sets the map's size.
    MapArea(InstrumentMap* map, QWidget* parent) : QScrollArea(parent), map_(map) {
        setFrameShape(QFrame::NoFrame);
        setWidget(map);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fit();
    }
    // A new map asks its parent, the viewport, for a new layout.
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) fit();
        return QScrollArea::viewportEvent(event);
    }

public:
    // Chooses the bars and then the map's size. Each bar takes room from the other direction, so
    // width is tested again once a bar down the side is needed. With an area of 400 by 300, bars
    // of 16 and a map of at least 390 by 310, the height fails first; then 390 no longer fits in
    // 384, so both bars show.
    void fit() {
        const QSize least = map_->minimumSizeHint();
        // The whole area's size, not the viewport's: the viewport changes as bars come and go, and
        // the answer would then depend on the last one.
        QSize room = size();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        bool across = least.width() > room.width();
        const bool down = least.height() > room.height() - (across ? bar : 0);
        across = across || (down && least.width() > room.width() - bar);
        if (down) room.rwidth() -= bar;
        if (across) room.rheight() -= bar;
        // Decided here, once: the bars' own rule flickers between both and none.
        setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // In each direction the map gets the room left or its minimum, whichever is larger; only
        // the second case leaves something to scroll.
        map_->resize(room.expandedTo(least));
    }

private:
    InstrumentMap* map_;
};

RunChart::RunChart(QString title, QString unit, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), unit_(std::move(unit)) {
    setMinimumSize(240, 150);
    // The chart is painted, so a screen reader learns its content only from this name and the
    // description kept by setValues() and setBest().
    setAccessibleName(title_);
}

// Fixes the scale from the largest value and the given minimum, and writes the accessible
// description afresh. Anything setBest() had added to that description is lost here, so the best
// has to be set again after new values.
void RunChart::setValues(std::vector<double> values, double minimumTop) {
    values_ = std::move(values);
    double largest = 0;
    for (const double v : values_) largest = std::max(largest, v);
    top_ = ChartCeiling(largest, minimumTop);
    setAccessibleDescription(values_.empty()
                                 ? tr("No runs")
                                 : tr("%1, the last %2 %3")
                                       .arg(Counted(values_.size(), QT_TRANSLATE_NOOP("ProgressWindow", "run"),
                                                    QT_TRANSLATE_NOOP("ProgressWindow", "runs")))
                                       .arg(Q(DecimalText(values_.back(), 1, DecimalMark(*this))))
                                       .arg(unit_));
    update();
}

// Adds to the description setValues() has just written; a second call without new values would add
// the phrase twice. The best does not widen the scale: one above top_ is drawn at the top.
void RunChart::setBest(std::optional<double> best) {
    best_ = best;
    if (best_)
        setAccessibleDescription(accessibleDescription() +
                                 tr("; the best %1 %2").arg(Q(DecimalText(*best_, 1, DecimalMark(*this)))).arg(unit_));
    update();
}

QString RunChart::topText() const { return Q(DecimalText(top_, top_ == std::floor(top_) ? 0 : 1, DecimalMark(*this))); }

void RunChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = p.fontMetrics();
    // The margin for the axis labels is measured as four digits in the current font, so it grows
    // with the text size.
    const int left = fm.horizontalAdvance(QStringLiteral("0000")) + 8;
    const QRect plot(left, fm.height() + 8, width() - left - 10, height() - 2 * fm.height() - 16);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 2, width(), fm.height()), Qt::AlignHCenter, title_);
    p.setPen(QColor(200, 200, 200));
    // Five lines, from the axis up to the top in quarters. Multiplying before dividing keeps the
    // integer steps even: a plot 120 high puts them 0, 30, 60, 90 and 120 above its bottom.
    for (int i = 0; i <= 4; ++i) {
        const int y = plot.bottom() - plot.height() * i / 4;
        p.drawLine(plot.left(), y, plot.right(), y);
    }
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawText(QRect(0, plot.top() - fm.height() / 2, left - 4, fm.height()), Qt::AlignRight, topText());
    p.drawText(QRect(0, plot.bottom() - fm.height() / 2, left - 4, fm.height()), Qt::AlignRight, QStringLiteral("0"));
    p.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), fm.height()), Qt::AlignHCenter,
               values_.empty() ? tr("No runs in this period")
                               : tr("%1, oldest first")
                                     .arg(Counted(values_.size(), QT_TRANSLATE_NOOP("ProgressWindow", "run"),
                                                  QT_TRANSLATE_NOOP("ProgressWindow", "runs"))));
    // Nothing below may run without values: at(0) would read past the end of the vector. An empty
    // chart therefore shows no best line either.
    if (values_.empty()) return;
    // Maps a run to its point in the plot. Runs are spaced evenly by position, not by date: five
    // of them fall at 0, 1/4, 1/2, 3/4 and 1 of the width. A single run is centred, since the
    // divisor size() - 1 would be 0. A value of 75 under a ceiling of 100 lies three quarters up.
    auto at = [&](std::size_t i) {
        const double x = values_.size() == 1 ? plot.center().x()
                                             : plot.left() + plot.width() * double(i) / double(values_.size() - 1);
        const double y = plot.bottom() - plot.height() * std::clamp(values_[i] / top_, 0.0, 1.0);
        return QPointF(x, y);
    };
    // The same scale and clamp as the points, so the dashed line touches the run that set the
    // best.
    if (best_) {
        const double y = plot.bottom() - plot.height() * std::clamp(*best_ / top_, 0.0, 1.0);
        p.setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.drawText(QRectF(plot.left() + 4, y - fm.height() - 1, plot.width() - 8, fm.height()), Qt::AlignRight,
                   tr("Best %1").arg(Q(DecimalText(*best_, 1, DecimalMark(*this)))));
    }
    QPainterPath line;
    line.moveTo(at(0));
    for (std::size_t i = 1; i < values_.size(); ++i) line.lineTo(at(i));
    p.setPen(QPen(QColor(0, 0, 160), 2));
    // No brush is set yet, so only the line is stroked; a brush set earlier would fill the shape
    // the path encloses.
    p.drawPath(line);
    // Beyond 60 runs the dots are left out and the line stands alone.
    if (values_.size() <= 60) {
        p.setBrush(QColor(0, 0, 160));
        for (std::size_t i = 0; i < values_.size(); ++i) p.drawEllipse(at(i), 3, 3);
    }
}

InstrumentMap::InstrumentMap(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Instrument"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

namespace {
// The strip along a cell's foot: none for a new item.
std::optional<QColor> LearnColour(ItemStatus s) {
    // An item with no colour here still gets its word from LearnWord() in the accessible
    // description, so a new item is announced though no strip marks it.
    switch (s) {
        case ItemStatus::New: return std::nullopt;
        case ItemStatus::Learning: return QColor(230, 120, 0);
        case ItemStatus::Due: return QColor(30, 90, 220);
        case ItemStatus::Known: return QColor(0, 120, 60);
    }
    return std::nullopt;
}

QString LearnWord(ItemStatus s) {
    switch (s) {
        case ItemStatus::New: return QObject::tr("new");
        case ItemStatus::Learning: return QObject::tr("learning");
        case ItemStatus::Due: return QObject::tr("due");
        case ItemStatus::Known: return QObject::tr("known");
    }
    return {};
}
}  // namespace

// Builds the image, the smallest scale it may be shown at and the accessible description, all in
// one pass. A kind that reports a map size draws its own instrument, which is then tinted and
// labelled; any other gets a grid of boxes. Named show, it hides QWidget::show() from callers that
// hold an InstrumentMap.
void InstrumentMap::show(DrillKind kind, const ProgressData& progress, const Settings& settings,
                         const std::map<std::string, ItemStatus>& learn) {
    const PracticeHooks& hooks = PracticeOf(kind);
    // The items that have a statistic in this period. mapSize() and drawMap() are given the same
    // set, so the size asked for and the drawing rest on the same items.
    std::set<std::string> held;
    for (const ItemStat& s : progress.items) held.insert(s.item);
    const PixelSize size = hooks.mapSize(held);
    const std::string mark = DecimalMark(*this);
    const int fontPixels = QFontInfo(font()).pixelSize();
    // Shrunk no further than keeps the smallest label at the window's text size.
    minimumScale_ = 0.25;
    // Records how far the image may shrink before this label falls below the window's text size;
    // the most demanding label wins. With text of 12 pixels, a label 56 high is drawn at 24 and
    // allows 0.5, while one 32 high is drawn at 12 and allows no shrinking. The result never
    // passes 1, as LabelPixels() is at least fontPixels.
    auto labelled = [&](const QRect& r) {
        minimumScale_ = std::max(minimumScale_, double(fontPixels) / LabelPixels(r, fontPixels));
    };
    QStringList described;
    if (size.width > 0 && size.height > 0) {
        // The kind draws its instrument through its own picture port, at the
        // screen's pixel ratio; everything below is in its logical pixels.
        CanvasWidget canvas;
        canvas.resize(size.width, size.height);
        canvas.resetCanvas(ToQColor(kGrey));
        CanvasPicture picture(canvas);
        const std::vector<PracticeCell> cells = hooks.drawMap(picture, settings, held);
        // A copy, because the canvas is local and goes at the end of this block. Its pixel ratio
        // is set before the painter opens, so that painting is in logical pixels.
        image_ = canvas.canvas().copy();
        image_.setDevicePixelRatio(canvas.canvas().devicePixelRatio());
        QPainter p(&image_);
        for (const PracticeCell& c : cells) {
            // One cell may stand for several items; its colour and mean time come from their
            // combined answers.
            std::vector<std::string> items{c.item};
            items.insert(items.end(), c.moreItems.begin(), c.moreItems.end());
            const std::optional<ItemStat> combined = progress.combinedStat(items);
            const ItemStat* stat = combined ? &*combined : nullptr;
            // A cell's right and bottom edges lie just outside it, while a QRect made from two
            // points includes both. Hence the 1 taken off: from 10 to 20 covers pixels 10 to 19,
            // ten wide.
            const QRect cell(QPoint(c.x1, c.y1), QPoint(c.x2 - 1, c.y2 - 1));
            // A cell without answers keeps the colours the kind drew, so it cannot be mistaken for
            // one with no errors.
            if (stat && stat->answers > 0) {
                // Multiplied in, so the lines and the note stay black.
                p.setCompositionMode(QPainter::CompositionMode_Multiply);
                p.fillRect(cell, ToQColor(ErrorRateColour(stat->errorRate())));
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
            const QString time = Q(MeanTimeText(stat ? stat->meanMs : std::nullopt, mark));
            const QRect label(QPoint(c.labelX1, c.labelY1), QPoint(c.labelX2 - 1, c.labelY2 - 1));
            DrawLabels(p, label, fontPixels, Q(c.name), time);
            labelled(label);
            // The state is looked up under the cell's own item, not its further ones. An empty
            // `learn` finds nothing, so no strip is drawn.
            const auto state = learn.find(c.item);
            if (state != learn.end()) {
                // Painted after the tint and in the normal mode, so the strip keeps its own
                // colour. It covers the cell's last four pixel rows.
                if (const auto colour = LearnColour(state->second))
                    p.fillRect(QRect(cell.left(), cell.bottom() - 3, cell.width(), 4), *colour);
                described << tr("%1: %2").arg(Q(c.name)).arg(LearnWord(state->second));
            }
            if (stat)
                described << tr("%1: %2% wrong, %3").arg(Q(c.name)).arg(qRound(stat->errorRate() * 100)).arg(time);
        }
    } else {
        // No items still give one column and one row, an empty grey image rather than a null one.
        // 19 items give 8 columns and (19 + 7) / 8 = 3 rows, so 840 by 200 logical pixels with the
        // gaps of 8.
        const int n = static_cast<int>(progress.items.size());
        const int columns = std::clamp(n, 1, kBoxesPerRow);
        const int rows = std::max(1, (n + kBoxesPerRow - 1) / kBoxesPerRow);
        const qreal dpr = devicePixelRatioF();
        // Allocated in device pixels and rounded up, so a fractional screen ratio does not cut off
        // the last row or column.
        image_ = QImage(qCeil((columns * (kBoxWidth + 8) + 8) * dpr), qCeil((rows * (kBoxHeight + 8) + 8) * dpr),
                        QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        image_.fill(ToQColor(kGrey));
        QPainter p(&image_);
        for (int i = 0; i < n; ++i) {
            const ItemStat& s = progress.items[static_cast<std::size_t>(i)];
            // Filled row by row: box 10 stands in column 2 of row 1, at x = 8 + 2 * 104 = 216 and
            // y = 8 + 64 = 72.
            const QRect box(8 + (i % kBoxesPerRow) * (kBoxWidth + 8), 8 + (i / kBoxesPerRow) * (kBoxHeight + 8),
                            kBoxWidth, kBoxHeight);
            p.fillRect(box, ToQColor(ErrorRateColour(s.errorRate())));
            p.setPen(Qt::black);
            // A one-pixel outline reaches one pixel past the width and height it is given; taking
            // 1 off keeps it on the box.
            p.drawRect(box.adjusted(0, 0, -1, -1));
            const QString time = Q(MeanTimeText(s.meanMs, mark));
            DrawLabels(p, box, fontPixels, Q(s.item), time);
            labelled(box);
            described << tr("%1: %2% wrong, %3").arg(Q(s.item)).arg(qRound(s.errorRate() * 100)).arg(time);
        }
    }
    setAccessibleDescription(described.isEmpty() ? tr("No answers in this period")
                                                 : described.join(QStringLiteral("; ")));
    // The size hints follow the new image, so the layout has to ask for them again. update() is
    // needed besides, for a new image of the same size.
    updateGeometry();
    update();
}

QSize InstrumentMap::logicalSize() const { return image_.isNull() ? QSize() : image_.deviceIndependentSize().toSize(); }

QSize InstrumentMap::sizeHint() const { return image_.isNull() ? QSize(640, 200) : logicalSize(); }

QSize InstrumentMap::minimumSizeHint() const {
    if (image_.isNull()) return {120, 120};
    // An image of 840 by 200 with a smallest scale of 0.5 asks for at least 420 by 100.
    // MapArea::fit() never goes below this.
    return (QSizeF(logicalSize()) * minimumScale_).toSize();
}

QRectF InstrumentMap::mapRect() const {
    if (image_.isNull()) return {};
    const QSizeF logical = image_.deviceIndependentSize();
    // Never enlarged; shrunk to the space there is keeping its proportions.
    const double scale = std::min({1.0, width() / logical.width(), height() / logical.height()});
    // The tighter direction sets the scale for both: 840 by 200 in a widget of 600 by 300 takes
    // 600 / 840, and comes out 600 wide and about 143 high.
    const QSizeF shown = logical * scale;
    // Centred across but kept at the top, so spare height is left below the map.
    return QRectF(QPointF((width() - shown.width()) / 2, 0), shown);
}

void InstrumentMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (image_.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(mapRect(), image_);
}

// The history, the prompts and the settings are kept by reference and must outlive the window. The
// choosers are filled and preset before any signal is connected, so building the window reads the
// progress data once, in the refresh() at the end.
ProgressWindow::ProgressWindow(PracticeHistory& history, FilePrompts& prompts, const Settings& settings,
                               std::function<std::int64_t()> now, QWidget* parent)
    : QWidget(parent, Qt::Window),
      history_(history),
      prompts_(prompts),
      settings_(settings),
      now_(std::move(now)),
      fileSteps_(&SystemFileSteps()) {
    setWindowTitle(tr("Progress"));
    setObjectName(QStringLiteral("progress"));

    drills_ = new QComboBox(this);
    // The kind's number travels as item data, so drill() and selectDrill() depend neither on the
    // order of the list nor on the translated titles.
    for (const KindEntry& k : Kinds()) drills_->addItem(Q(KindTitle(k)), static_cast<int>(k.kind));
    periods_ = new QComboBox(this);
    periods_->addItem(tr("Last 7 days"), int(ProgressPeriod::Last7Days));
    periods_->addItem(tr("Last 30 days"), int(ProgressPeriod::Last30Days));
    periods_->addItem(tr("All"), int(ProgressPeriod::All));
    periods_->setCurrentIndex(1);
    practice_ = new QComboBox(this);
    // "Normal" has to stay first: refresh() falls back to index 0 for a drill that cannot weight
    // its items.
    practice_->addItem(tr("Normal"), int(PracticeMode::Normal));
    practice_->addItem(tr("Weak notes"), int(PracticeMode::WeakNotes));
    practice_->addItem(tr("Learn"), int(PracticeMode::Learn));

    auto* drillLabel = new QLabel(tr("&Drill:"), this);
    drillLabel->setBuddy(drills_);
    auto* periodLabel = new QLabel(tr("&Period:"), this);
    periodLabel->setBuddy(periods_);
    auto* practiceLabel = new QLabel(tr("P&ractice:"), this);
    practiceLabel->setBuddy(practice_);
    // Shown once the history holds more than one student.
    students_ = new QComboBox(this);
    studentLabel_ = new QLabel(tr("&Student:"), this);
    studentLabel_->setBuddy(students_);
    auto* top = new QHBoxLayout;
    top->addWidget(studentLabel_);
    top->addWidget(students_);
    top->addWidget(drillLabel);
    top->addWidget(drills_);
    top->addSpacing(12);
    top->addWidget(periodLabel);
    top->addWidget(periods_);
    top->addSpacing(12);
    top->addWidget(practiceLabel);
    top->addWidget(practice_);
    top->addStretch(1);

    percentChart_ = new RunChart(tr("Percent correct"), tr("%"), this);
    timeChart_ = new RunChart(tr("Seconds per item"), tr("s"), this);
    auto* charts = new QHBoxLayout;
    charts->addWidget(percentChart_);
    charts->addWidget(timeChart_);
    fluencyChart_ = new RunChart(tr("Fluency tests: right answers per minute"), tr("per minute"), this);
    charts->addWidget(fluencyChart_);

    // Made without a parent, since MapArea takes it over through setWidget().
    map_ = new InstrumentMap;
    mapArea_ = new MapArea(map_, this);
    summary_ = new QLabel(this);
    confusions_ = new QListWidget(this);
    confusions_->setAccessibleName(tr("Most frequent confusions"));
    confusions_->setMaximumHeight(140);
    auto* confusionLabel = new QLabel(tr("Most frequent &confusions:"), this);
    confusionLabel->setBuddy(confusions_);

    export_ = new QPushButton(tr("&Export CSV..."), this);
    clear_ = new QPushButton(tr("C&lear History..."), this);
    fluency_ = new QPushButton(tr("&Fluency test"), this);
    fluency_->setToolTip(tr("Run this drill for one minute under fixed settings"));
    auto* close = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_);
    buttons->addWidget(clear_);
    buttons->addWidget(fluency_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(charts, 1);
    layout->addWidget(summary_);
    learn_ = new QLabel(this);
    layout->addWidget(learn_);
    layout->addWidget(mapArea_, 2);
    layout->addWidget(confusionLabel);
    layout->addWidget(confusions_);
    layout->addLayout(buttons);

    // Has to come before the recent drills are asked for, as student() reads the chooser filled
    // here.
    fillStudents();
    // The drill practised last comes first.
    if (HistoryDb* db = history_.database()) {
        const std::vector<std::string> recent = db->drills(student());
        // Takes the first name that still belongs to a listed kind; if none does, the first drill
        // in the chooser stays selected.
        for (const std::string& name : recent)
            if (const auto kind = KindNamed(name); kind && drills_->findData(int(*kind)) >= 0) {
                drills_->setCurrentIndex(drills_->findData(int(*kind)));
                break;
            }
    }

    connect(drills_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(students_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(periods_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // activated fires only for the user's own choice. currentIndexChanged would also answer
    // refresh() setting the box, and write the mode back.
    connect(practice_, &QComboBox::activated, this, [this](int index) { practiceChosen(index); });
    connect(export_, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(clear_, &QPushButton::clicked, this, [this] { clearHistory(); });
    // The callback is tested at the click, as it is set only after construction; without one the
    // button does nothing.
    connect(fluency_, &QPushButton::clicked, this, [this] {
        if (fluencyTest_) fluencyTest_(drill());
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(900, 720);
    refresh();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::place(const QWidget& owner) {
    // Invalid until hideEvent() has stored a place, which is how the first showing is told from
    // later ones.
    if (lastPlace_.isValid()) {
        setGeometry(lastPlace_);
        return;
    }
    const QWidget& top = *owner.window();
    const QRect ownerRect = top.geometry();
    const QScreen* screen = top.screen();
    QRect r(QPoint(0, 0), size());
    if (screen) r.setSize(r.size().boundedTo(screen->availableGeometry().size() - QSize(40, 60)));
    r.moveCenter(ownerRect.center());
    if (screen) {
        const QRect avail = screen->availableGeometry().adjusted(10, 30, -10, -10);
        // Keeps the whole width on the screen: with avail from 10 to 1909 and a width of 900, left
        // stays between 10 and 1009. std::clamp requires an upper bound not below the lower, which
        // std::max ensures.
        r.moveLeft(std::clamp(r.left(), avail.left(), std::max(avail.left(), avail.right() - r.width())));
        r.moveTop(std::clamp(r.top(), avail.top(), std::max(avail.top(), avail.bottom() - r.height())));
    }
    setGeometry(r);
}

// Escape closes it as it closes a dialog: only once no control inside, an
// open list say, has taken the key.
void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

// Closing hides the window as well, so the place is kept whichever way it goes.
void ProgressWindow::hideEvent(QHideEvent* event) {
    lastPlace_ = geometry();
    QWidget::hideEvent(event);
}

DrillKind ProgressWindow::drill() const { return static_cast<DrillKind>(drills_->currentData().toInt()); }

ProgressPeriod ProgressWindow::period() const { return static_cast<ProgressPeriod>(periods_->currentData().toInt()); }

// A kind not in the list leaves the choice alone. A real change refreshes through the chooser's
// signal; choosing the same drill again does not, so call refresh() to read the history anew.
void ProgressWindow::selectDrill(DrillKind kind) {
    const int i = drills_->findData(int(kind));
    if (i >= 0) drills_->setCurrentIndex(i);
}

void ProgressWindow::selectPeriod(ProgressPeriod period) {
    const int i = periods_->findData(int(period));
    if (i >= 0) periods_->setCurrentIndex(i);
}

std::string ProgressWindow::student() const { return students_->currentData().toString().toStdString(); }

// Chooses by key, not by the text shown, and ignores a key that is not listed.
void ProgressWindow::selectStudent(const std::string& key) {
    const int i = students_->findData(QString::fromStdString(key));
    if (i >= 0) students_->setCurrentIndex(i);
}

void ProgressWindow::fillStudents() {
    HistoryDb* db = history_.database();
    std::vector<std::string> keys = db ? db->students() : std::vector<std::string>{};
    // The score document's student is listed even before a run of theirs.
    const std::string current = StudentKey(history_.student());
    if (std::find(keys.begin(), keys.end(), current) == keys.end()) keys.insert(keys.begin(), current);
    // The choice is remembered by key because its index may shift when students are added. An
    // empty chooser means the first filling, which starts at the score document's student.
    const std::string chosen = students_->count() > 0 ? student() : current;
    // Without this, clear() and addItem() would signal a new index, and refresh() would call back
    // into this method halfway through.
    const QSignalBlocker block(students_);
    students_->clear();
    for (const std::string& key : keys)
        students_->addItem(key.empty() ? tr("(no name)") : QString::fromStdString(key), QString::fromStdString(key));
    // The chosen student may be gone, after a clearing for instance; the first in the list then
    // takes over.
    const int at = students_->findData(QString::fromStdString(chosen));
    students_->setCurrentIndex(at >= 0 ? at : 0);
    studentLabel_->setVisible(keys.size() > 1);
    students_->setVisible(keys.size() > 1);
}

// Brings every part of the window up to date from the history. The students come first, since
// filling the chooser can change whose data is loaded. Without a database everything is shown
// empty rather than left as it was.
void ProgressWindow::refresh() {
    fillStudents();
    const DrillKind kind = drill();
    const std::string whose = student();
    HistoryDb* db = history_.database();
    // The time is asked for on each refresh, so "Last 7 days" moves along while the window stays
    // open.
    Period shown = PeriodOf(period(), now_());
    shown.student = whose;
    data_ = db ? LoadProgress(*db, std::string(DrillKindName(kind)), shown) : ProgressData{};

    std::vector<double> percents, seconds;
    for (const RunPoint& r : data_.runs) {
        percents.push_back(r.percent());
        seconds.push_back(r.secondsPerItem());
    }
    percentChart_->setValues(std::move(percents), 100);
    timeChart_->setValues(std::move(seconds), 1);
    // The student's own tests, every one of them: fluency is followed over
    // months, not within the period.
    std::vector<double> fluency;
    std::optional<double> best;
    if (db) {
        for (const FluencyRunRecord& run : db->fluencyRuns(std::string(DrillKindName(kind)))) {
            // The query names only the drill, so other students' tests are dropped here.
            if (StudentKey(run.student) != whose) continue;
            // A test without a duration has no rate, and would divide by zero below.
            if (run.seconds <= 0) continue;
            // Right answers per minute to one decimal: 600 is 60 seconds times the 10 that
            // rounding needs. 25 right in 45 seconds give 333.3, rounded to 333, so 33.3.
            const double perMinute = std::round(run.right * 600.0 / run.seconds) / 10;
            fluency.push_back(perMinute);
            best = std::max(best.value_or(0), perMinute);
        }
    }
    fluencyChart_->setValues(std::move(fluency), 10);
    fluencyChart_->setBest(best);
    std::map<std::string, ItemStatus> learn;
    // Statuses are gathered only in Learn mode; in the others the map gets none and shows no
    // strips.
    if (db && history_.practiceMode(kind) == PracticeMode::Learn)
        if (const KindEntry* entry = FindKind(kind))
            learn = history_.learnStatuses(*entry->makeHooks(), settings_, whose);
    map_->show(kind, data_, settings_, learn);
    // Fitted at once, since a layout request is only posted and would arrive later.
    mapArea_->fit();

    int answers = 0, wrong = 0;
    for (const ItemStat& s : data_.items) {
        answers += s.answers;
        wrong += s.wrong;
    }
    // The share is an integer division and rounds down: 2 wrong out of 3 read 66%.
    summary_->setText(answers == 0 ? tr("No answers in this period.")
                                   : tr("%1 in %2, %3% wrong. Colours: green right, red often wrong; "
                                        "the times are the mean answer times.")
                                         .arg(Counted(answers, QT_TRANSLATE_NOOP("ProgressWindow", "answer"),
                                                      QT_TRANSLATE_NOOP("ProgressWindow", "answers")))
                                         .arg(Counted(data_.runs.size(), QT_TRANSLATE_NOOP("ProgressWindow", "run"),
                                                      QT_TRANSLATE_NOOP("ProgressWindow", "runs")))
                                         .arg(answers ? wrong * 100 / answers : 0));

    confusions_->clear();
    for (const Confusion& c : data_.confusions) confusions_->addItem(Q(ConfusionText(c)));
    if (data_.confusions.empty()) confusions_->addItem(tr("None in this period."));

    // Weak-note and Learn practice need a kind that names its candidates.
    bool weightable = false;
    // Whether a drill can weight its items may depend on the settings, so it is asked anew at each
    // refresh: with no candidates the practice box is disabled and the Learn line hidden.
    if (const KindEntry* entry = FindKind(kind)) {
        const std::unique_ptr<DrillKindHooks> hooks = entry->makeHooks();
        weightable = !entry->practice().practiceCandidates(*hooks, settings_).empty();
    }
    learn_->setVisible(weightable && db);
    if (weightable && db) {
        // FindKind() needs no null test here, as weightable is true only when it has found the
        // kind.
        const std::unique_ptr<DrillKindHooks> hooks = FindKind(kind)->makeHooks();
        const PracticeHistory::LearnCounts n = history_.learnCounts(*hooks, settings_, whose);
        learn_->setText(tr("Learn: %1 due today; %2 new, %3 learning, %4 due, %5 known.")
                            .arg(n.dueToday())
                            .arg(n.fresh)
                            .arg(n.learning)
                            .arg(n.due)
                            .arg(n.known));
    }
    // The box is being set to the mode already stored, so its signals are held back until the end
    // of the method.
    const QSignalBlocker block(practice_);
    practice_->setEnabled(weightable && db && db->writable());
    practice_->setCurrentIndex(weightable ? practice_->findData(int(history_.practiceMode(kind))) : 0);
    // Exporting only reads, so any open database will do; clearing and changing the mode also need
    // a writable one.
    export_->setEnabled(db != nullptr);
    clear_->setEnabled(db && db->writable());
}

// isHidden() asks whether the label itself was hidden, so the text can be read before the window
// is shown; isVisible() would be false until then.
QString ProgressWindow::learnText() const { return learn_->isHidden() ? QString() : learn_->text(); }

// The outcome goes to the callback after every choice, whatever it is. The refresh afterwards sets
// the box to the mode the history reports, which need not be the one picked.
void ProgressWindow::practiceChosen(int index) {
    const std::string failure =
        history_.setPracticeMode(drill(), static_cast<PracticeMode>(practice_->itemData(index).toInt()));
    if (profileWarning_) profileWarning_(failure);
    refresh();  // the map marks the Learn states, or stops marking them
}

void ProgressWindow::exportCsv() {
    HistoryDb* db = history_.database();
    if (!db) return;
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = TONALIS_TEXT("Messages", "Export CSV");
    request.initialName = "practice-history.csv";
    request.filters = {{TONALIS_TEXT("Messages", "CSV Files (*.csv)"), "*.csv"}};
    request.defaultExtension = "csv";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = prompts_.chooseFile(request);
    // No path means the dialog was cancelled; nothing is written and nothing reported.
    if (!path) return;
    // A file marked read-only would be replaced all the same through its
    // folder; it is refused, as writing it in place would be.
    const QFileInfo target(QString::fromStdString(*path));
    // A path that does not exist yet passes this test; whether it can be created shows only when
    // ReplaceFile() tries.
    int error = target.exists() && !target.isWritable() ? EACCES : 0;
    if (!error) error = ReplaceFile(*path, HistoryCsv(*db), *fileSteps_).error;
    // The path and the system's words come in UTF-8; the message in its code page.
    if (error)
        prompts_.message(
            ToProfileText(tr("The practice history could not be exported to %1:\n%2")
                              .arg(FromProfileText(Utf8ToLatin1(*path)), FromProfileText(ErrorTextLatin1(error)))),
            MessageIcon::Stop, MessageButtons::Ok);
}

void ProgressWindow::clearHistory() {
    // Any answer but Yes, including a closed box, leaves the history untouched.
    if (prompts_.message(TONALIS_TEXT("Messages",
                                      "Clear the practice history of every drill?\n\nEvery run and answer kept so "
                                      "far is removed; this cannot be undone."),
                         MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes)
        return;
    if (!history_.clear())
        prompts_.message(TONALIS_TEXT("Messages", "The practice history could not be cleared."), MessageIcon::Stop,
                         MessageButtons::Ok);
    // Runs after a failure too, so the window shows what the history really holds.
    refresh();
}

}  // namespace tonalis
