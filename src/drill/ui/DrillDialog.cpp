#include "drill/ui/DrillDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "resources/BitmapIds.h"
#include "resources/DialogBuilder.h"
#include "resources/artwork/Artwork.h"
#include "settings/NoteNames.h"
#include "settings/Settings.h"
#include "settings/Translate.h"

namespace tonalis {

void UseDrillPalette(QWidget* dialog) {
    // The drill bitmaps are drawn on this grey so that they blend into the face.
    QPalette pal = dialog->palette();
    const QColor grey = ToQColor(kGrey);
    pal.setColor(QPalette::Window, grey);
    pal.setColor(QPalette::Button, grey);
    // The style's greyed text is nearly this grey; a greyed radio button's
    // label would vanish.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    dialog->setPalette(pal);
}

QFont CreateDialogFont(const QWidget* dialog, const QString& face, int points) {
    if (points == 0) points = dialog->logicalDpiX() < 120 ? 10 : 8;
    QFont font(face);
    font.setPixelSize(std::max(1, points * dialog->logicalDpiY() / 72));
    return font;
}

DrillMetrics ScaleDrillDialog(QWidget* dialog, QWidget* picture, const QFont& font, int width, int height) {
    const QSize client = picture->contentsRect().size();
    const double fx = client.width() > 0 ? double(width) / client.width() : 1.0;
    const double fy = client.height() > 0 ? double(height) / client.height() : 1.0;
    const DrillMetrics metrics = MetricsForScale(fx, fy);
    for (QObject* child : dialog->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        w->setFont(font);
        w->setGeometry(ScaleRect(w->geometry(), fx, fy));
    }
    // Rounding each edge may leave the picture a pixel off; its bitmaps need
    // the exact size.
    const QMargins frame = picture->contentsMargins();
    picture->resize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
    dialog->resize(ScaleRect(QRect(QPoint(0, 0), dialog->size()), fx, fy).size());
    return metrics;
}

// The banner's words alone: the grey around them is the dialog's face, and
// without it the banner fits beside the narrow columns of controls.
static QImage BannerWords(qreal dpr) {
    const QImage full = art::DrillBitmap(bmp::kTestModeBanner, dpr).convertToFormat(QImage::Format_RGB32);
    const QRgb grey = full.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (full.pixel(x, y) != grey) ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty()) return full;
    // Whole logical pixels, so the words land on the device grid.
    const int step = std::max(1, qRound(dpr));
    const QRect cut(ink.left() / step * step, ink.top() / step * step,
                    (ink.right() / step + 1) * step - ink.left() / step * step,
                    (ink.bottom() / step + 1) * step - ink.top() / step * step);
    QImage words = full.copy(cut);
    words.setDevicePixelRatio(dpr);
    return words;
}

DrillDialog::DrillDialog(const DrillKindHooks& kind, DialogTemplate layout, DrillContext& context, QWidget* parent)
    // No close box: Done is the only way out of a drill.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      kind_(kind),
      layout_(kind.fitLayout(std::move(layout))),
      ctx_(context),
      timers_([this](int id) { engine_->onTimer(id); }) {
    UseDrillPalette(this);
    setWindowTitle(caption());
    built_ = BuildDialog(this, layout_);
    picture_ = qobject_cast<CanvasWidget*>(built_.find(kind_.pictureId()));
    noteBox_ = qobject_cast<CanvasWidget*>(built_.find(kNoteBox));
    bar_ = qobject_cast<CanvasWidget*>(built_.find(kProgressBar));
    Q_ASSERT(picture_ && noteBox_ && bar_);

    for (int id : {int(kStartButton), int(kStopButton)}) {
        auto* b = static_cast<QPushButton*>(built_.find(id));
        const auto bitmap = id == kStartButton ? art::BitmapId::GoIcon : art::BitmapId::StopIcon;
        QIcon icon(QPixmap::fromImage(art::ButtonIcon(bitmap)));
        if (devicePixelRatioF() > 1) icon.addPixmap(QPixmap::fromImage(art::ButtonIcon(bitmap, devicePixelRatioF())));
        b->setIcon(icon);
        b->setIconSize(art::DrillBitmapSize(static_cast<int>(bitmap)));
        b->setToolTip(id == kStartButton ? tr("Start") : tr("Stop"));
    }

    dialogFont_ = CreateDialogFont(this, QString::fromStdString(layout_.fontFace), 0);
    kind_.useSettings(ctx_.settings);
    const PixelSize target = kind_.pictureSize();
    metrics_ = ScaleDrillDialog(this, picture_, dialogFont_, target.width, target.height);
    setFixedSize(size());
    if (auto* status = qobject_cast<QLabel*>(built_.find(kStatusLine))) status->raise();
    prepareCanvases();
    bannerImage_ = BannerWords(devicePixelRatioF());
    banner_ = placeBanner();

    installEventFilter(this);
    for (const auto& c : built_.controls) c.widget->installEventFilter(this);
    picturePort_ = std::make_unique<CanvasPicture>(*picture_);
    // The kinds name their pictures in English; the name is shown translated.
    picture_->setAccessibleName(QString::fromStdString(Tr("Descriptions", kind_.pictureName(kind_.pictureId()))));
    for (const int id : kind_.pictureIds()) {
        auto* w = qobject_cast<CanvasWidget*>(built_.find(id));
        if (w && w != picture_) {
            pictures_[id] = {w, std::make_unique<CanvasPicture>(*w)};
            w->setAccessibleName(QString::fromStdString(Tr("Descriptions", kind_.pictureName(id))));
        }
    }
    if (const int id = kind_.pointingControl()) {
        pointing_ = qobject_cast<CanvasWidget*>(built_.find(id));
        pointingCursor_ = art::DrillCursor(kind_.pointingCursor());
        // The cursor follows the pointer in every state, not only with a button down.
        setMouseTracking(true);
        for (const auto& c : built_.controls) c.widget->setMouseTracking(true);
        targets_ = kind_.pointingTargets(ctx_.settings);
    }
    if (pointing_ && !targets_.empty()) {
        // Tab reaches it; a click does not take the focus, so mouse answers
        // move the focus exactly as they would without this.
        pointing_->setFocusPolicy(Qt::TabFocus);
        outlined_ = targets_.size() / 2;
        showOutline();
    }
    engine_ = std::make_unique<DrillEngine>(kind_, ctx_, *this, timers_);
    connectButtons();
    engine_->initDialog();
    restorePicture();

    if (parent) {
        const QRect owner = parent->window()->geometry();
        move(owner.center() - rect().center());
    }
}

DrillDialog::~DrillDialog() = default;

Picture& DrillDialog::pictureOf(int controlId) {
    const auto it = pictures_.find(controlId);
    return it == pictures_.end() ? *picturePort_ : *it->second.second;
}

void DrillDialog::prepareCanvases() {
    bar_->resetCanvas(ToQColor(kGrey));
    DrawEtchedFrame(bar_->canvas());
    noteBox_->resetCanvas(ToQColor(kGrey));
    noteBox_->setAccessibleName(tr("Note"));
}

void DrillDialog::connectButtons() {
    auto on = [this](int id, auto fn) {
        if (auto* b = qobject_cast<QAbstractButton*>(built_.find(id))) connect(b, &QAbstractButton::clicked, this, fn);
    };
    on(kDoneButton, [this] { engine_->done(); });
    on(kOptionsButton, [this] { engine_->openOptions(); });
    on(kStartButton, [this] { engine_->start(); });
    on(kStopButton, [this] { engine_->stop(); });
    for (int k = 0; k < kind_.answerButtonCount(); ++k)
        on(kind_.answerButtonId(k),
           [this, k] { engine_->submit(Answer::Slot(k, keyAnswer_ ? AnswerInput::Key : AnswerInput::Button)); });
    for (const int id : kind_.choiceControls()) on(id, [this, id] { engine_->choose(id); });
}

QPushButton* DrillDialog::answerButton(int slot) const {
    if (slot < 0 || slot >= kind_.answerButtonCount()) return nullptr;
    return qobject_cast<QPushButton*>(built_.find(kind_.answerButtonId(slot)));
}

QString DrillDialog::caption() const {
    const std::string title = kind_.caption();
    return title.empty() ? LayoutText(layout_.caption) : QString::fromStdString(title);
}

void DrillDialog::checkControl(int id, bool checked) {
    if (auto* b = qobject_cast<QAbstractButton*>(built_.find(id))) b->setChecked(checked);
}

void DrillDialog::enableControl(int id, bool enable) {
    if (QWidget* w = built_.find(id)) w->setEnabled(enable);
}

void DrillDialog::setFocus(int id) {
    if (QWidget* w = built_.find(id)) w->setFocus(Qt::OtherFocusReason);
}

void DrillDialog::setText(int id, const std::string& text) {
    QWidget* w = built_.find(id);
    const QString t = FromProfileText(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
        // The status line lies over the progress bar: the last one drawn shows.
        if (id == kStatusLine) l->show();
    }
}

void DrillDialog::enableAnswerButtons(bool enable) {
    for (int k = 0; k < kind_.answerButtonCount(); ++k)
        if (auto* b = answerButton(k)) b->setEnabled(enable);
}

void DrillDialog::setUpAnswerButtons(bool accessKeys) {
    accessKeys_ = accessKeys;
    auto* first = answerButton(0);
    if (!first) return;
    const int metricHeight = QFontMetrics(QApplication::font(first)).height();
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(std::max(1, AnswerFontPixelHeight(metricHeight, metrics_, ctx_.settings)));
    for (int k = 0; k < kind_.answerButtonCount(); ++k) {
        QPushButton* b = answerButton(k);
        if (!b) continue;
        // Only the letter slots carry the labels; further buttons keep theirs.
        if (k < kAnswerButtonCount) {
            b->setFont(font);
            b->setText(FromProfileText(AnswerCaption(k, ctx_.settings, accessKeys)));
        }
        b->setAccessibleName(FromProfileText(kind_.answerButtonName(k, ctx_.settings)));
        b->setVisible(kind_.answerSlotShown(k, ctx_.settings));
    }
}

void DrillDialog::showNoteLetter(AnswerCode code, Rgb back) {
    const std::string label = NoteBoxText(code, ctx_.settings);
    const QString text = FromProfileText(label);
    int points = NoteLetterPoints(label, metrics_);
    // A label with its sharp or flat ("Sol#") may be wider than the box: it
    // is drawn as much smaller as it must be to show whole.
    const int dpi = noteBox_->logicalDpiY();
    const int room = LogicalRect(noteBox_->canvas()).width() - 4;
    for (; points > 6; --points) {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(std::max(1, points * dpi / 72));
        if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    DrawTextBox(noteBox_->canvas(), dpi, points, 700, false, true, Qt::black, ToQColor(back), QStringLiteral("Arial"),
                text);
    noteBox_->canvasChanged();
    QString verdict;
    if (back == kGreen)
        verdict = tr("correct");
    else if (back == kRed)
        verdict = tr("incorrect");
    QString description = text;
    if (!verdict.isEmpty()) description = text.isEmpty() ? verdict : text + QStringLiteral(", ") + verdict;
    noteBox_->setAccessibleDescription(description);
}

void DrillDialog::drawProgressBar(double total, double value, bool clear) {
    DrawProgressBar(bar_->canvas(), total, value, clear);
    bar_->canvasChanged();
    if (QWidget* status = built_.find(kStatusLine)) status->hide();
}

void DrillDialog::restorePicture() {
    // Options may have changed what the picture must hold: the dialog grows
    // or shrinks with it, as it was scaled at the opening.
    const PixelSize target = kind_.pictureSize();
    if (picture_->contentsRect().size() != QSize(target.width, target.height)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The metrics stay those of the opening: the letters keep their size.
        ScaleDrillDialog(this, picture_, dialogFont_, target.width, target.height);
        setFixedSize(size());
        prepareCanvases();
        banner_ = placeBanner();
    }
    picture_->resetCanvas(ToQColor(kGrey));
    DrawEtchedFrame(picture_->canvas());
    for (auto& [id, p] : pictures_) {
        p.first->resetCanvas(ToQColor(kGrey));
        DrawEtchedFrame(p.first->canvas());
    }
    kind_.paintBackground(*this);
    // A bitmap taller than its control (the bass staff) must not wipe the
    // frame's bottom edge.
    DrawEtchedFrame(picture_->canvas());
    for (auto& [id, p] : pictures_) DrawEtchedFrame(p.first->canvas());
    // The options may have changed which places answer.
    if (pointing_ && targets_ != kind_.pointingTargets(ctx_.settings)) {
        targets_ = kind_.pointingTargets(ctx_.settings);
        outlined_ = targets_.size() / 2;
    }
    descriptions_.clear();
    updateDescription(kind_.pictureId());
    for (const auto& [id, p] : pictures_) updateDescription(id);
}

void DrillDialog::describe(int controlId, const std::string& text) {
    descriptions_[controlId] = text;
    updateDescription(controlId);
}

void DrillDialog::describePicture(const std::string& text) { describe(kind_.describedPicture(), text); }

void DrillDialog::updateDescription(int controlId) {
    QWidget* w = built_.find(controlId);
    if (!w) return;
    const auto it = descriptions_.find(controlId);
    QString text = it == descriptions_.end() ? QString() : QString::fromStdString(it->second);
    if (w == pointing_ && pointing_->hasFocus() && outlined_ < targets_.size()) {
        const QString outline = tr("Outline on %1").arg(QString::fromStdString(targets_[outlined_].place));
        text = text.isEmpty() ? outline : text + QStringLiteral("; ") + outline;
    }
    w->setAccessibleDescription(text);
}

void DrillDialog::showOutline() {
    const PointingTarget& t = targets_[outlined_];
    pointing_->setFocusOutline(QRect(QPoint(t.x1, t.y1), QPoint(t.x2 - 1, t.y2 - 1)));
    updateDescription(kind_.pointingControl());
}

bool DrillDialog::pointingKey(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    TargetMove move;
    switch (event.key()) {
        case Qt::Key_Left: move = TargetMove::Left; break;
        case Qt::Key_Right: move = TargetMove::Right; break;
        case Qt::Key_Home: move = TargetMove::Home; break;
        case Qt::Key_End: move = TargetMove::End; break;
        case Qt::Key_Up: move = TargetMove::Up; break;
        case Qt::Key_Down: move = TargetMove::Down; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: engine_->submit(Answer::Outline(targets_[outlined_].answer)); return true;
        default: return false;
    }
    const std::optional<std::size_t> to = MoveTarget(targets_, outlined_, move);
    if (!to) return false;
    outlined_ = *to;
    showOutline();
    return true;
}

void DrillDialog::showTestMode(bool on) {
    testMode_ = on;
    QString title = this->caption();
    // The title bar belongs to the window manager, so test mode is named in
    // the title text and shown as a banner inside the dialog.
    if (on) title += tr(" - TEST MODE");
    // Nobody is heard without knowing it.
    if (takesHeardNotes_ && ctx_.settings.Microphone.Listen != 0) title += tr(" - Listening");
    setWindowTitle(title);
    update();
}

void DrillDialog::setTakesHeardNotes(bool takes) {
    takesHeardNotes_ = takes;
    showTestMode(testMode_);
}

QRect DrillDialog::bannerRect() const { return banner_; }

QRect DrillDialog::placeBanner() const {
    // The first place, from the top and then from the right, where the banner
    // keeps a clear margin from the dialog's edge and from every control,
    // shown or not: the status line and the progress bar take turns.
    const QSize size = (QSizeF(bannerImage_.size()) / bannerImage_.devicePixelRatio()).toSize();
    constexpr int kMargin = 4;
    std::vector<QRect> taken;
    for (const auto& c : built_.controls)
        taken.push_back(c.widget->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    for (int y = kMargin; y + size.height() + kMargin <= height(); ++y) {
        int x = width() - kMargin - size.width();
        while (x >= kMargin) {
            const QRect r(QPoint(x, y), size);
            const auto hit = std::find_if(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); });
            if (hit == taken.end()) return r;
            x = hit->left() - size.width();
        }
    }
    // No room anywhere: the top right corner, as before.
    return QRect(QPoint(width() - size.width() - 1, 1), size);
}

void DrillDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!testMode_) return;
    QPainter p(this);
    p.drawImage(bannerRect().topLeft(), bannerImage_);
}

void DrillDialog::endDialog() {
    closing_ = true;
    accept();
}

// Done is the only way out: Escape and the window manager's close do nothing.
void DrillDialog::reject() {}

void DrillDialog::closeEvent(QCloseEvent* event) {
    if (!closing_) event->ignore();
}

int DrillDialog::answerSlotForKey(const QKeyEvent& event) const {
    if (!accessKeys_) return -1;
    // While the sharp and flat buttons show, Shift with a letter answers its
    // sharp and Ctrl with a letter its flat.
    const bool accidentals =
        kind_.answerButtonCount() >= kAccidentalSlotCount && kind_.answerSlotShown(kAnswerButtonCount, ctx_.settings);
    const auto mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool flat = accidentals && mods == Qt::ControlModifier;
    if (mods != Qt::NoModifier && mods != Qt::AltModifier && !flat) return -1;
    QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        // With Alt held some platforms send no text; fall back to the key.
        const int key = event.key();
        if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis) text = QChar(key);
    }
    if (text.isEmpty() || text.at(0).unicode() > 0xFF) return -1;
    const int slot = AnswerSlotForTypedChar(static_cast<unsigned char>(text.at(0).unicode()), ctx_.settings);
    if (slot < 0 || !accidentals) return slot;
    return AccidentalSlot(slot, flat ? -1 : (event.modifiers() & Qt::ShiftModifier) ? 1 : 0);
}

void DrillDialog::pointerEvent(QWidget* watched, QMouseEvent& event) {
    // Through the dialog: mapFrom needs an ancestor, and a sibling control of
    // the picture is none (Qt would loop for ever).
    const QPoint inDialog =
        watched == this ? event.position().toPoint() : watched->mapTo(this, event.position().toPoint());
    const QPoint at = pointing_->mapFrom(this, inDialog) - pointing_->contentsRect().topLeft();
    if (event.type() == QEvent::MouseMove) {
        pointerOverTarget_ = kind_.overTarget(at.x(), at.y(), ctx_.settings);
        if (pointerOverTarget_)
            watched->setCursor(pointingCursor_);
        else
            watched->unsetCursor();
        return;
    }
    if (event.button() == Qt::LeftButton) engine_->submit(Answer::Click(at.x(), at.y()));
}

bool DrillDialog::filteredBelow(QWidget* watched, QPoint pos) const {
    for (QWidget* c = watched->childAt(pos); c && c != watched; c = c->parentWidget())
        for (const auto& b : built_.controls)
            if (b.widget == c) return true;
    return false;
}

bool DrillDialog::eventFilter(QObject* watched, QEvent* event) {
    if (pointing_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (w && (w == this || isAncestorOf(w)) && !filteredBelow(w, mouse->position().toPoint()))
            pointerEvent(w, *mouse);
    }
    if (pointing_ && watched == pointing_ && !targets_.empty()) {
        if (event->type() == QEvent::KeyPress && pointingKey(*static_cast<QKeyEvent*>(event))) return true;
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            updateDescription(kind_.pointingControl());
    }
    // Claim Alt+label before Qt's mnemonic shortcut does, so that a plain key
    // and Alt+key take the same immediate road.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || answerSlotForKey(*key) >= 0) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DrillDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    const int slot = answerSlotForKey(*event);
    if (slot >= 0) {
        event->accept();
        QPushButton* b = answerButton(slot);
        if (b && b->isEnabled()) {
            keyAnswer_ = true;
            b->click();
            keyAnswer_ = false;
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tonalis
