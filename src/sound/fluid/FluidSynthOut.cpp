#include "sound/fluid/FluidSynthOut.h"

#include <filesystem>
#include <system_error>

namespace tonalis {

namespace {
// More than start-up and a drill launch send before the synthesiser is up.
constexpr std::size_t kMaxHeld = 256;

// While starting, only what sets the channels up is kept: a note held back
// would sound late, after whatever came next.
bool SetsUpAChannel(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    const MidiKind k = DecodeShortMessage(status, data1, data2).kind;
    return k == MidiKind::ProgramChange || k == MidiKind::Controller;
}
}  // namespace

FluidSynthOut::FluidSynthOut(std::shared_ptr<SdlAudio> audio, std::vector<std::string> soundFonts, FluidOptions options)
    : audio_(std::move(audio)), soundFonts_(std::move(soundFonts)), options_(options) {}

FluidSynthOut::~FluidSynthOut() { close(); }

bool FluidSynthOut::isOpen() const {
    std::lock_guard lock(mutex_);
    return state_ != State::Closed;
}

bool FluidSynthOut::open() {
    if (isOpen()) return false;
    if (starter_.joinable()) starter_.join();  // a start that failed earlier
    if (FindSoundFont(soundFonts_).empty()) return false;
    {
        std::lock_guard lock(mutex_);
        state_ = State::Starting;
        held_.clear();
    }
    audio_->startAsync();
    starter_ = std::thread(&FluidSynthOut::start, this);
    return true;
}

void FluidSynthOut::start() {
    std::unique_ptr<FluidEngine> engine;
    // A damaged soundfont gives way to the next one present.
    if (audio_->ready())
        for (const auto& font : soundFonts_) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(font, ec)) continue;
            engine = FluidEngine::Create(font, audio_->format().rate, options_);
            if (engine) break;
        }
    std::lock_guard lock(mutex_);
    if (!engine) {
        state_ = State::Closed;
        held_.clear();
        return;
    }
    for (const auto& m : held_) engine->send(m[0], m[1], m[2]);
    held_.clear();
    engine_ = std::move(engine);
    attached_ = audio_->setRenderer(this);
    state_ = State::Open;
}

void FluidSynthOut::waitUntilStarted() {
    if (starter_.joinable()) starter_.join();
}

void FluidSynthOut::send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Open)
        engine_->send(status, data1, data2);
    else if (state_ == State::Starting && held_.size() < kMaxHeld && SetsUpAChannel(status, data1, data2))
        held_.push_back({status, data1, data2});
}

void FluidSynthOut::render(std::int16_t* frames, int count) { engine_->render(frames, count); }

void FluidSynthOut::close() {
    waitUntilStarted();
    if (attached_) audio_->setRenderer(nullptr);
    attached_ = false;
    std::lock_guard lock(mutex_);
    engine_.reset();
    held_.clear();
    state_ = State::Closed;
}

}  // namespace tonalis
