#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/AppPrompts.h"
#include "settings/Settings.h"

namespace tonalis {

// Message boxes, file dialogs and the program's modal dialogs, over the
// window that is active now.
class QtPrompts final : public AppPrompts {
public:
    MessageResult message(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    void showResult(const std::string& message, const std::string& second) override;
    void showResultWithNote(const std::string& message, const std::string& second, const std::string& note) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    NameEntry enterName(const std::string& initial) override;
    void showScoreStatistics(const FieldTexts& dialog) override;
    void showTopTen(const std::vector<FieldTexts>& pages) override;
    std::optional<std::string> enterPassword() override;
    bool runOptionsSheet(OptionsSheet& sheet) override;
    std::optional<Assignment> editAssignment(const Assignment& initial) override;
    void showClassReport(const ClassReport& report) override;
    std::optional<std::string> chooseNotes(DrillKind kind, const DrillContent& content, int rangeSetting) override;
    // The settings the report's instrument is drawn with.
    void useSettings(const Settings* settings) { settings_ = settings; }

    // The student's weak notes of a drill, for the note picker's quick set.
    using WeakNotes = std::function<std::vector<std::string>(DrillKind, const Settings&)>;
    void setWeakNotes(WeakNotes weak) { weak_ = std::move(weak); }

private:
    const Settings* settings_ = nullptr;
    WeakNotes weak_;
};

}  // namespace tonalis
