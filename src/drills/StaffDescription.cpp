/*
 * Turns a staff step into words: its parity tells a line from a space, and steps beyond the spaces
 * next to the staff are counted in leger lines from the nearer edge.
 */
#include "drills/StaffDescription.h"

namespace tonalis {

namespace {
const char* Ordinal(int n) {
    constexpr const char* kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    return n >= 1 && n <= 5 ? kOrdinals[n - 1] : nullptr;
}
}  // namespace

std::string DescribeStaffStep(int s) {
    const std::string note = "Whole note ";
    if (s >= 0 && s <= 8) {
        if (s % 2 == 0) return note + "on line " + std::to_string(s / 2 + 1) + " of the staff";
        return note + "in space " + std::to_string((s + 1) / 2) + " of the staff";
    }
    if (s == 9) return note + "in the space above the staff";
    if (s == -1) return note + "in the space below the staff";
    // Leger lines: above the staff at steps 10, 12 ...; below at -2, -4 ...
    const bool above = s > 8;
    // Step 12 gives 4, so on the second leger line; step 11 gives 3, halved down to 1, so above
    // the first.
    const int beyond = above ? s - 8 : -s;
    const char* ordinal = Ordinal(beyond / 2);
    // Ordinal ends at five, so steps from 20 up and from -12 down get the vaguer wording.
    if (!ordinal) return note + (above ? "high above the staff" : "far below the staff");
    const std::string side = above ? " above the staff" : " below the staff";
    const std::string line = std::string(ordinal) + " leger line" + side;
    if (beyond % 2 == 0) return note + "on the " + line;
    return note + (above ? "above the " : "below the ") + line;
}

}  // namespace tonalis
