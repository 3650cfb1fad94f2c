#include "drill/TimeText.h"

#include <cstdio>

namespace tonalis {

std::string TimeText(int seconds) {
    // A negative count (never produced by the clock) is shown as its
    // positive remainder rather than as a minus sign in the box.
    const int s = ((seconds % 3600) + 3600) % 3600;
    const int m = s / 60;
    const int r = s % 60;
    if (m == 0 && r == 0) return "- - : - -";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", m, r);
    return buf;
}

}  // namespace tonalis
