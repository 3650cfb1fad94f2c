/*
 * Builds two tracks, what the microphone captures and what the program plays, then feeds both
 * chunk by chunk to the listening code and scores the notes that the gate accepts. Time is audio
 * time: the clock stands still until RunItems sets it from the sample position. If a signal cannot
 * be made, the result comes back early with items still 0.
 */
#include "support/ListeningRun.h"

#include <algorithm>
#include <cmath>

#include "sound/listen/ListenGate.h"
#include "sound/listen/Listener.h"
#include "sound/listen/PlayedSound.h"

namespace tonalis::testing {

namespace {
constexpr int kRate = 44100;
constexpr std::size_t kChunk = 512;  // as the capture device hands samples over
constexpr int kLeadMs = 500;

// Widened before the product, since ms * 44100 overflows an int beyond about 48 seconds.
std::size_t SampleAt(int ms) { return static_cast<std::size_t>(static_cast<long long>(ms) * kRate / 1000); }

class SampleClock final : public Clock {
public:
    std::uint32_t tickCount() const override { return now; }
    std::uint32_t calendarSeconds() const override { return 0; }
    std::uint32_t now = 0;
};
}  // namespace

std::vector<int> TrebleClefNotes() { return {57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84}; }

RunResult RunItems(const std::vector<int>& notes, const RunOptions& o) {
    RunResult r;
    const int n = static_cast<int>(notes.size());
    std::vector<std::int16_t> capture(SampleAt(kLeadMs + n * o.itemMs + 500), 0);
    std::vector<std::int16_t> played(capture.size(), 0);
    std::vector<int> itemMs;
    for (int i = 0; i < n; ++i) {
        const int shown = kLeadMs + i * o.itemMs;
        itemMs.push_back(shown);
        // The note stops 100 ms before the next item: with the defaults it lasts 1500 - 300 - 100
        // = 1100 ms.
        const auto note =
            MakeSignal(o.source, notes[static_cast<std::size_t>(i)], o.itemMs - o.answerAfterMs - 100, 0, o.noteDb);
        if (!note) return r;
        MixInto(capture, note->samples, SampleAt(shown + o.answerAfterMs));
        if (o.programSounds) {
            // The item's pitch from the program's own synthesiser.
            const auto pitch = MakeSignal(Source::Piano, notes[static_cast<std::size_t>(i)], 1000, 0, -12);
            if (!pitch) return r;
            MixInto(played, pitch->samples, SampleAt(shown));
        }
    }
    if (o.programSounds) {
        const double gain = std::pow(10.0, o.echoDb / 20.0);
        // The last echoDelayMs of the played track are left out, so that the shifted echo ends
        // level with the capture and does not lengthen it.
        std::vector<std::int16_t> echo(played.begin(),
                                       played.end() - static_cast<std::ptrdiff_t>(SampleAt(o.echoDelayMs)));
        MixInto(capture, echo, SampleAt(o.echoDelayMs), gain);
    }
    if (o.noiseDb > -150) AddPinkNoise(capture, o.noiseDb);

    SampleClock clock;
    ListenGate gate(clock);
    // Headphones win over the other two settings. Cancelling needs a program that sounds and whose
    // output is known.
    gate.setEcho(o.headphones                            ? EchoHandling::Headphones
                 : o.programSounds && o.synthOutputKnown ? EchoHandling::Cancelled
                                                         : EchoHandling::Gated);
    PlayedSound playedSound;
    Listener listener(clock, o.sensitivity);
    if (o.programSounds && o.synthOutputKnown) listener.setPlayed(&playedSound);

    std::vector<int> answers(static_cast<std::size_t>(n), 0);
    std::vector<bool> firstRight(static_cast<std::size_t>(n), false);
    int item = -1;
    for (std::size_t at = 0; at < capture.size(); at += kChunk) {
        const std::size_t len = std::min(kChunk, capture.size() - at);
        const auto endMs = static_cast<std::uint32_t>((at + len) * 1000 / kRate);
        // An item due within this chunk is shown at its own time before the chunk is heard. The
        // item at 500 ms falls in the chunk that ends at 510 ms, so the clock reads 500 for
        // itemShown() and 510 for the listener.
        while (item + 1 < n && static_cast<std::uint32_t>(itemMs[static_cast<std::size_t>(item + 1)]) <= endMs) {
            ++item;
            clock.now = static_cast<std::uint32_t>(itemMs[static_cast<std::size_t>(item)]);
            gate.itemShown();
            // As the gated backend does for a MIDI pitch.
            if (o.programSounds) gate.soundFor(1000);
        }
        clock.now = endMs;
        // The synthesiser's output reaches the reference as it is played.
        playedSound.write(std::span(played).subspan(at, len));
        listener.hear(std::span(capture).subspan(at, len));
        for (const HeardEvent& e : listener.takeNotes()) {
            if (item < 0 || !gate.accepts(e.onsetTick, e.heardTick)) continue;
            const auto i = static_cast<std::size_t>(item);
            // Only the first accepted answer is judged; later ones just raise the count.
            if (++answers[i] > 1) continue;
            if (e.noteNumber != notes[i]) {
                ++r.wrong;
                continue;
            }
            firstRight[i] = true;
            // For an item shown at 500 ms and played 300 ms later, a note heard at 900 ms gives a
            // latency of 100 ms.
            r.latencyMs.push_back(static_cast<double>(e.heardTick) - (itemMs[i] + o.answerAfterMs));
        }
    }
    r.items = n;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] == 0) ++r.unanswered;
        // An item whose first answer was wrong and that was answered again counts under both wrong
        // and twice, so the four counts can add up to more than items.
        if (answers[i] > 1) ++r.twice;
        // An item answered twice is not right, even if its first answer was.
        if (answers[i] == 1 && firstRight[i]) ++r.right;
    }
    return r;
}

}  // namespace tonalis::testing
