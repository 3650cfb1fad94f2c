#pragma once

// Writes an exported file so that a failure is reported and never leaves a
// half-written file in its place: the bytes go to a file beside the target,
// which is flushed, checked, synced and closed before it is renamed over.

#include <string>
#include <string_view>

namespace tonalis {

// 0, or the errno of the step that failed.
int WriteExportFile(const std::string& path, std::string_view bytes);

}  // namespace tonalis
