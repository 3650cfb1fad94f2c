/*
 * Keeps the stretches of time in which the program sounds and refuses notes that overlap one.
 * Open-ended sounds that overlap are counted and become one span when the last ends; sounds of
 * known length are stored as spans at once. Ticks are compared by signed difference, so the
 * counter may wrap.
 */
#include "sound/listen/ListenGate.h"

namespace tonalis {

void ListenGate::forget(std::uint32_t now) {
    while (!spans_.empty() && Diff(now, spans_.front().until) > static_cast<std::int32_t>(kMemoryMs))
        spans_.pop_front();
}

void ListenGate::soundStarted() {
    if (echo_ != EchoHandling::Gated) {
        soundFor(0);
        return;
    }
    if (open_++ == 0) openSince_ = clock_.tickCount();
}

void ListenGate::soundEnded() {
    // Starts in the other echo modes are not counted, so their ends may find nothing open.
    if (open_ == 0) return;
    if (--open_ > 0) return;
    const std::uint32_t now = clock_.tickCount();
    forget(now);
    spans_.push_back({openSince_, now + kAfterSoundMs});
}

void ListenGate::soundFor(std::uint32_t ms) {
    if (echo_ == EchoHandling::Headphones) return;
    if (echo_ == EchoHandling::Cancelled) ms = 0;
    const std::uint32_t now = clock_.tickCount();
    forget(now);
    spans_.push_back({now, now + ms + kAfterSoundMs});
}

void ListenGate::itemShown() { itemShownAt(clock_.tickCount()); }

void ListenGate::itemShownAt(std::uint32_t tick) {
    item_ = true;
    itemTick_ = tick;
}

void ListenGate::itemGone() { item_ = false; }

bool ListenGate::selfSounding() const {
    const std::uint32_t now = clock_.tickCount();
    if (open_ > 0) return true;
    for (const Span& s : spans_)
        if (Diff(now, s.from) >= 0 && Diff(now, s.until) < 0) return true;
    return false;
}

bool ListenGate::accepts(std::uint32_t onsetTick, std::uint32_t heardTick) const {
    if (!item_ || Diff(onsetTick, itemTick_) < static_cast<std::int32_t>(kItemMarginMs)) return false;
    if (open_ > 0 && Diff(heardTick, openSince_) >= 0) return false;
    // Refused when begun before the span's end and heard at or after its start: in Gated mode a
    // 1000 ms sound at tick 5000 refuses onsets up to 6149.
    for (const Span& s : spans_)
        if (Diff(onsetTick, s.until) < 0 && Diff(heardTick, s.from) >= 0) return false;
    return true;
}

}  // namespace tonalis
