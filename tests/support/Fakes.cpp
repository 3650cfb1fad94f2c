/*
 * Drives timers on virtual time and turns picture, sound and profile calls into data a test can
 * compare. Time moves only in advance(), which hands each due tick to the sink. Wave players write
 * to the log of the sound double that made them, so MIDI and wave calls share one sequence, and
 * that double must outlive them.
 */
#include "Fakes.h"

#include <cstdio>

namespace tonalis::testing {

void FakeTime::startTimer(int id, int periodMs) {
    // Restarting a running timer restarts its period, like a window timer.
    const auto period = static_cast<std::uint32_t>(periodMs);
    // The first tick comes one full period from now: started at 50 with period 100, it is due at
    // 150. The fresh order number puts it behind timers already due at that moment.
    timers_[id] = {period, virtualNow_ + period, order_++};
}

void FakeTime::advance(std::uint32_t ms) {
    const std::uint64_t end = virtualNow_ + ms;
    // The search starts over after each tick, because the sink may start or kill timers. With one
    // 100 ms timer started at 0, advance(250) ticks at 100 and 200 and leaves it due at 300.
    for (;;) {
        int next = 0;
        const Timer* best = nullptr;
        for (const auto& [id, t] : timers_)
            if (t.due <= end && (!best || t.due < best->due || (t.due == best->due && t.order < best->order))) {
                best = &t;
                next = id;
            }
        if (!best) break;
        const std::uint64_t due = best->due;
        // Adding the difference keeps an offset given by setTick() and lets the 32-bit count wrap
        // while due times stay in order.
        now_ += static_cast<std::uint32_t>(due - virtualNow_);
        virtualNow_ = due;
        Timer& t = timers_[next];
        // Rescheduling comes before the sink call, so a callback that kills or restarts this timer
        // has the last word. Counting from the old due time avoids drift.
        t.due += t.period;
        t.order = order_++;
        if (sink_) sink_(next);
    }
    now_ += static_cast<std::uint32_t>(end - virtualNow_);
    virtualNow_ = end;
}

namespace {
std::string Op(RasterOp op) { return op == RasterOp::Copy ? "copy" : "and"; }
}  // namespace

void RecordingPicture::blitToRect(int bitmap, int x1, int y1, int x2, int y2, RasterOp op) {
    ops.push_back(Op(op) + " " + std::to_string(bitmap) + " " + std::to_string(x1) + "," + std::to_string(y1) + "-" +
                  std::to_string(x2) + "," + std::to_string(y2));
}

void RecordingPicture::blitAtOffset(int bitmap, int dx, int dy, RasterOp op) {
    ops.push_back(Op(op) + " " + std::to_string(bitmap) + " at " + std::to_string(dx) + "," + std::to_string(dy));
}

void RecordingPicture::blitCentred(int bitmap, RasterOp op) {
    ops.push_back(Op(op) + " " + std::to_string(bitmap) + " centred");
}

void RecordingPicture::fillEllipse(int x1, int y1, int x2, int y2, Rgb c) {
    ops.push_back("ellipse " + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
                  std::to_string(y2) + " rgb " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                  std::to_string(c.b));
}

bool RecordingSound::openMidiOut() {
    // Opening an output that is already open fails too, and leaves no log entry.
    if (midiOpen || !midiAvailable) return false;
    midiOpen = true;
    log.emplace_back("midi opened");
    return true;
}

void RecordingSound::closeMidiOut() {
    if (midiOpen) log.emplace_back("midi closed");
    midiOpen = false;
}

void RecordingSound::sendMidiShort(std::uint8_t s, std::uint8_t a, std::uint8_t b) {
    if (!midiOpen) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "midi %02x %02x %02x", s, a, b);
    log.emplace_back(buf);
}

namespace {
class RecordingWave final : public WavePlayer {
public:
    explicit RecordingWave(RecordingSound& owner) : owner_(owner) {}
    bool open(const std::string& f) override {
        if (open_) close();
        // Logged before the outcome is known, so a failed open shows up as well. Reopening an open
        // player logs its close first.
        owner_.log.push_back("wave open " + f);
        open_ = owner_.waveOpens;
        return open_;
    }
    void play(int from, int to) override {
        if (open_) owner_.log.push_back("wave play " + std::to_string(from) + " " + std::to_string(to));
    }
    void stop() override {
        if (open_) owner_.log.push_back("wave stop");
    }
    void close() override {
        if (!open_) return;
        owner_.log.push_back("wave close");
        open_ = false;
    }
    bool isOpen() const override { return open_; }

private:
    RecordingSound& owner_;
    bool open_ = false;
};
}  // namespace

std::unique_ptr<WavePlayer> RecordingSound::newWavePlayer() { return std::make_unique<RecordingWave>(*this); }

std::vector<std::string> RecordingSound::only(const std::string& prefix) const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of an entry. An empty prefix
    // returns the whole log.
    for (const auto& e : log)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

std::int32_t MemoryProfileStore::readInteger(std::string_view section, std::string_view key,
                                             std::int32_t fallback) const {
    const auto sec = sections.find(std::string(section));
    if (sec == sections.end()) return fallback;
    const auto it = sec->second.find(std::string(key));
    if (it == sec->second.end()) return fallback;
    // A key holding text yields null here, so the caller gets the fallback and no conversion is
    // tried.
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

std::string MemoryProfileStore::readText(std::string_view section, std::string_view key,
                                         const std::string& fallback) const {
    const auto sec = sections.find(std::string(section));
    if (sec == sections.end()) return fallback;
    const auto it = sec->second.find(std::string(key));
    if (it == sec->second.end()) return fallback;
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void MemoryProfileStore::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    // Creates the section and key if needed, and replaces a text stored under the same key.
    sections[std::string(section)][std::string(key)] = value;
    writes.push_back(std::string(section) + "/" + std::string(key));
}

void MemoryProfileStore::writeText(std::string_view section, std::string_view key, const std::string& text) {
    sections[std::string(section)][std::string(key)] = text;
    writes.push_back(std::string(section) + "/" + std::string(key));
}

// Leaves no entry in writes, and an unknown section is simply ignored.
void MemoryProfileStore::removeSection(std::string_view section) { sections.erase(std::string(section)); }

}  // namespace tonalis::testing
