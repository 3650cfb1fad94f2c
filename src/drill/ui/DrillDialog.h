#pragma once

// The Qt dialog of a drill: builds its controls from the kind's layout,
// scales itself once so the picture gets its bitmaps' pixel size, forwards
// buttons, keys and timer ticks to the run cycle and shows what it is told.

#include <QCursor>
#include <QDialog>
#include <QFont>
#include <map>
#include <memory>

#include "drill/AnswerButtons.h"
#include "drill/DrillEngine.h"
#include "drill/ui/CanvasPicture.h"
#include "drill/ui/QtPorts.h"
#include "resources/DialogBuilder.h"
#include "settings/ProfileText.h"

class QMouseEvent;
class QPushButton;

namespace tonalis {

// The dialog face of the drill windows and their result dialog.
void UseDrillPalette(QWidget* dialog);

// Scales every child of dialog and the dialog itself so that picture's
// client area becomes width x height; returns the metrics chosen.
DrillMetrics ScaleDrillDialog(QWidget* dialog, QWidget* picture, const QFont& font, int width, int height);

// The dialog font: points 0 takes 10 below 120 dots per inch, else 8.
QFont CreateDialogFont(const QWidget* dialog, const QString& face, int points);

class DrillDialog : public QDialog, public DrillSurface {
    Q_OBJECT
public:
    DrillDialog(const DrillKindHooks& kind, DialogTemplate layout, DrillContext& context, QWidget* parent = nullptr);
    ~DrillDialog() override;

    DrillEngine& engine() { return *engine_; }
    // The drill takes notes heard by the microphone: while listening is on,
    // the title says so.
    void setTakesHeardNotes(bool takes);
    QWidget* control(int id) const { return built_.find(id); }
    CanvasWidget* pictureWidget() const { return picture_; }
    CanvasWidget* noteBox() const { return noteBox_; }
    CanvasWidget* progressBar() const { return bar_; }
    QPushButton* answerButton(int slot) const;
    const DrillMetrics& metrics() const { return metrics_; }
    // Where the TEST MODE banner is drawn, clear of every control.
    QRect bannerRect() const;

    // DrillSurface
    void enableControl(int id, bool enable) override;
    void setFocus(int id) override;
    void setText(int id, const std::string& text) override;
    void enableAnswerButtons(bool enable) override;
    void setUpAnswerButtons(bool accessKeys) override;
    void showNoteLetter(AnswerCode code, Rgb back) override;
    void drawProgressBar(double total, double value, bool clear) override;
    void restorePicture() override;
    void showTestMode(bool on) override;
    Picture& picture() override { return *picturePort_; }
    Picture& pictureOf(int controlId) override;
    void describe(int controlId, const std::string& text) override;
    void describePicture(const std::string& text) override;
    void checkControl(int id, bool checked) override;
    void endDialog() override;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The answer slot a key press stands for, or -1.
    int answerSlotForKey(const QKeyEvent& event) const;
    void connectButtons();
    // The kind's title, or the layout's caption.
    QString caption() const;
    void prepareCanvases();
    // A press or pointer movement over any control, in the pointing
    // control's client coordinates.
    void pointerEvent(QWidget* watched, QMouseEvent& event);
    // Whether a control below watched, under pos, has seen this event already:
    // an unaccepted press climbs to the parents, and each filters it again.
    bool filteredBelow(QWidget* watched, QPoint pos) const;
    // The arrow keys, Home, End and Space or Enter on the focused pointing
    // control; false for any other key.
    bool pointingKey(const QKeyEvent& event);
    void showOutline();
    QRect placeBanner() const;
    // The accessible description of a picture control: what the kind said
    // it shows, and on the pointing control the outlined answer's place
    // while it has the focus.
    void updateDescription(int controlId);

    const DrillKindHooks& kind_;
    DialogTemplate layout_;
    DrillContext& ctx_;
    BuiltDialog built_;
    QtTimerHost timers_;
    CanvasWidget* picture_ = nullptr;
    CanvasWidget* noteBox_ = nullptr;
    CanvasWidget* bar_ = nullptr;
    std::unique_ptr<CanvasPicture> picturePort_;
    // Every picture control, the main one included.
    std::map<int, std::pair<CanvasWidget*, std::unique_ptr<CanvasPicture>>> pictures_;
    CanvasWidget* pointing_ = nullptr;
    std::vector<PointingTarget> targets_;
    std::size_t outlined_ = 0;
    std::map<int, std::string> descriptions_;
    QCursor pointingCursor_;
    bool pointerOverTarget_ = false;
    std::unique_ptr<DrillEngine> engine_;
    DrillMetrics metrics_;
    QFont dialogFont_;
    QImage bannerImage_;
    QRect banner_;
    bool accessKeys_ = false;
    bool testMode_ = false;
    bool takesHeardNotes_ = false;
    bool closing_ = false;
    // An answer button is being clicked for a typed key.
    bool keyAnswer_ = false;
};

}  // namespace tonalis
