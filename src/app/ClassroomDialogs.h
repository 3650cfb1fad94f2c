#pragma once

// The Save Assignment dialog and the class report window. Widgets only: the
// values and the report come from the scores layer, and every file dialog
// goes through the prompts.

#include <QString>
#include <optional>

#include "app/PrintModule.h"
#include "scores/Assignment.h"
#include "scores/ClassReport.h"

class QWidget;

namespace tonalis {

class FilePrompts;
struct Settings;

std::optional<Assignment> RunAssignmentDialog(const Assignment& initial, QWidget* owner);

// The report's table of students and assignments, the files it could not
// use, the class's most missed notes on the instrument, and Export CSV,
// Print and Save PDF. Print looks for the print module at `printModules`.
void RunClassReportDialog(const ClassReport& report, const Settings& settings, FilePrompts& prompts, QWidget* owner,
                          const std::vector<std::string>& printModules = PrintModuleCandidates());

// The report as the printed page shows it, in HTML.
QString ClassReportHtml(const ClassReport& report);

}  // namespace tonalis
