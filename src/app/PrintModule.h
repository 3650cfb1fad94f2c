#pragma once

// Printing lives in a module of its own, loaded when the user first prints:
// linked into the program, the print support library would be mapped and
// relocated at every start for a button most runs never press.

#include <string>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace tonalis {

class Messages;

// Draws the pages on `device`, a printer the user has set up.
using RenderPagesFunction = void (*)(QPagedPaintDevice* device, void* context);

// The module's export: asks for a printer in the system's print dialog over
// `owner` and, when accepted, has `render` draw on it; true when it printed.
extern "C" using PrintPagesFunction = bool(*)(QWidget * owner, RenderPagesFunction render, void* context);
inline constexpr const char* kPrintModuleEntry = "tonalis_print_pages";
inline constexpr const char* kPrintModuleName = "tonalis-print.so";

std::vector<std::string> PrintModuleCandidates();

// Prints through the first of `candidates` that loads; when none does, tells
// the user through `prompts` and prints nothing.
void PrintPages(const std::vector<std::string>& candidates, QWidget* owner, RenderPagesFunction render, void* context,
                Messages& prompts);

}  // namespace tonalis
