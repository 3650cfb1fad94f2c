#include "sound/MidiQueue.h"

#include <algorithm>
#include <array>

namespace tonalis {

namespace {
// Which messages go first when there are too many: the lower, the sooner.
int Worth(const MidiMessage& m) {
    switch (m.kind) {
        case MidiKind::NoteOn: return 2;
        case MidiKind::NoteOff: return 1;
        default: return 0;
    }
}
}  // namespace

void KeepNewestUsable(std::vector<MidiMessage>& messages, std::size_t limit) {
    if (messages.size() <= limit) return;
    std::array<std::size_t, 3> count{};
    for (const MidiMessage& m : messages) ++count[static_cast<std::size_t>(Worth(m))];
    // How many of each worth to drop, the least worth first, oldest first.
    std::size_t excess = messages.size() - limit;
    std::array<std::size_t, 3> drop{};
    for (std::size_t w = 0; w < drop.size(); ++w) {
        drop[w] = std::min(excess, count[w]);
        excess -= drop[w];
    }
    std::size_t kept = 0;
    for (const MidiMessage& m : messages) {
        std::size_t& d = drop[static_cast<std::size_t>(Worth(m))];
        if (d > 0) {
            --d;
            continue;
        }
        messages[kept++] = m;
    }
    messages.resize(kept);
}

bool MidiQueue::push(std::vector<MidiMessage> messages) {
    // A big batch is cut before the lock, so the interface thread never
    // waits on it.
    KeepNewestUsable(messages, limit_);
    std::lock_guard lock(mutex_);
    const bool wasEmpty = waiting_.empty();
    waiting_.insert(waiting_.end(), messages.begin(), messages.end());
    KeepNewestUsable(waiting_, limit_);
    return wasEmpty && !waiting_.empty();
}

std::vector<MidiMessage> MidiQueue::take() {
    std::vector<MidiMessage> out;
    out.reserve(limit_);
    std::lock_guard lock(mutex_);
    out.swap(waiting_);
    return out;
}

}  // namespace tonalis
