#pragma once

// The Progress window: a drill's runs charted, its instrument coloured by
// error rate and labelled with mean response times, its most frequent
// confusions, the weak-note practice switch, and Export CSV and Clear
// history. Not modal: it stays open beside the main window and refreshes
// after every recorded run.

#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "drill/DrillTypes.h"
#include "history/LearnChoice.h"
#include "history/ProgressView.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QLabel;

namespace tonalis {

class FileSteps;
class PracticeHistory;
class FilePrompts;
struct Settings;
class RunChart;
class InstrumentMap;
class MapArea;

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow(PracticeHistory& history, FilePrompts& prompts, const Settings& settings,
                   std::function<std::int64_t()> now, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Before showing: the first time centred over owner and within its
    // screen, later where and as large as it was when last hidden.
    void place(const QWidget& owner);

    // Reads the history again for the chosen drill and period.
    void refresh();
    void selectDrill(DrillKind kind);
    void selectPeriod(ProgressPeriod period);
    DrillKind drill() const;
    ProgressPeriod period() const;
    // The student shown, as StudentKey gives it; the score document's at first.
    std::string student() const;
    void selectStudent(const std::string& key);
    QComboBox* studentChooser() const { return students_; }
    const ProgressData& data() const { return data_; }

    QComboBox* drillChooser() const { return drills_; }
    QComboBox* periodChooser() const { return periods_; }
    // How the drill's normal runs draw their items: "Normal", "Weak notes", "Learn".
    QComboBox* practiceBox() const { return practice_; }
    // "Learn: 3 due today; 5 new, 2 learning, 1 due, 12 known."
    QString learnText() const;
    QListWidget* confusionList() const { return confusions_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* fluencyButton() const { return fluency_; }
    // What the "Fluency test" button runs for the drill shown.
    void setFluencyTest(std::function<void(DrillKind)> run) { fluencyTest_ = std::move(run); }
    // Told why a practice mode chosen here could not be kept in the profile.
    void setProfileWarning(std::function<void(const std::string&)> report) { profileWarning_ = std::move(report); }
    InstrumentMap* instrument() const { return map_; }
    RunChart* percentChart() const { return percentChart_; }
    RunChart* timeChart() const { return timeChart_; }
    // The drill's fluency tests of the student, oldest first, with the best.
    RunChart* fluencyChart() const { return fluencyChart_; }

    // Export CSV and Clear history, as their buttons run them.
    void exportCsv();
    // The file steps Export CSV writes through; the system's by default.
    void useFileSteps(FileSteps& steps) { fileSteps_ = &steps; }
    void clearHistory();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void practiceChosen(int index);
    // The history's students and the score document's, the choice kept.
    void fillStudents();

    PracticeHistory& history_;
    FilePrompts& prompts_;
    const Settings& settings_;
    std::function<std::int64_t()> now_;
    FileSteps* fileSteps_;
    QRect lastPlace_;
    ProgressData data_;
    QComboBox* students_ = nullptr;
    QLabel* studentLabel_ = nullptr;
    QComboBox* drills_ = nullptr;
    QComboBox* periods_ = nullptr;
    QComboBox* practice_ = nullptr;
    RunChart* percentChart_ = nullptr;
    RunChart* timeChart_ = nullptr;
    RunChart* fluencyChart_ = nullptr;
    InstrumentMap* map_ = nullptr;
    MapArea* mapArea_ = nullptr;
    QListWidget* confusions_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* learn_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* fluency_ = nullptr;
    std::function<void(DrillKind)> fluencyTest_;
    std::function<void(const std::string&)> profileWarning_;
};

// A line chart of one value per run, drawn with QPainter.
class RunChart : public QWidget {
    Q_OBJECT
public:
    RunChart(QString title, QString unit, QWidget* parent = nullptr);
    void setValues(std::vector<double> values, double minimumTop);
    const std::vector<double>& values() const { return values_; }
    // A level drawn across the chart, as the best of the values shown; set
    // it after the values, whose scale it takes.
    void setBest(std::optional<double> best);
    std::optional<double> best() const { return best_; }
    // The label at the top of the value axis.
    QString topText() const;
    QSize sizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString unit_;
    std::vector<double> values_;
    double top_ = 1;
    std::optional<double> best_;
};

// The drill's instrument with each item coloured by its error rate and
// labelled with its mean response time; a kind without a map shows its
// items as a row of boxes.
class InstrumentMap : public QWidget {
    Q_OBJECT
public:
    explicit InstrumentMap(QWidget* parent = nullptr);
    // `learn`: each item's Learn state, marked along the foot of its cell;
    // empty when the drill does not learn.
    void show(DrillKind kind, const ProgressData& progress, const Settings& settings,
              const std::map<std::string, ItemStatus>& learn = {});
    // The drawing at the screen's pixel ratio, the colours and labels on it;
    // cells and labels lie at the map's logical pixels.
    const QImage& image() const { return image_; }
    QSize logicalSize() const;
    // Where the map is shown in the widget.
    QRectF mapRect() const;
    QSize sizeHint() const override;
    // Shrunk below this the smallest label would be smaller than the window's text.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    double minimumScale_ = 1.0;
};

}  // namespace tonalis
