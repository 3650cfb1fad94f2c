#pragma once

// A measuring hook for the start-up harness. With TONALIS_STARTUP_PROBE set,
// the first completed paint of the main window prints one line to standard
// output,
//
//     first-paint-ms=<ms since the process started> rss-kb=<resident size>
//
// and quits the application with exit code 0. The start is the kernel's record
// of it (10 ms steps); rss-kb is VmRSS, or -1 when it cannot be read.
// TONALIS_STARTUP_PROBE=settle:<ms> waits that many more milliseconds after
// the paint (for work started in the background to finish) before it reads
// the resident size, prints and quits; first-paint-ms is still the time of
// the paint. Any other value means no settling. Each later change of the
// window's title prints "title=<title>" (UTF-8) on a line of its own, so a
// test can see which file the window shows. Unset, nothing is installed.

#include <optional>
#include <string_view>

class QWidget;

namespace tonalis {

inline constexpr const char* kStartupProbeVariable = "TONALIS_STARTUP_PROBE";
// Longest settle honoured, so a mistyped value cannot hang a measurement.
inline constexpr int kStartupProbeMaxSettleMs = 60000;

// Call before the window is first shown; the window's central widget, if it
// has one yet, is watched too. Null is ignored.
void InstallStartupProbe(QWidget* mainWindow);

// The settle time a value of TONALIS_STARTUP_PROBE asks for: 0 unless it is
// "settle:<ms>" with ms a whole number, clamped to kStartupProbeMaxSettleMs.
// Empty when the value starts "settle:" but the number is malformed or
// negative; the probe then warns and does not settle.
std::optional<int> StartupProbeSettleMs(std::string_view value);

}  // namespace tonalis
