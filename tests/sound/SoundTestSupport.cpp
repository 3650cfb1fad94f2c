/*
 * Surrounds the sound code with things a test can control and inspect: a port that logs its
 * messages, process state that is put back at the end of a scope, sound files of known samples and
 * a log of mixer buffers. ScopedEnv, ScopedWorkingDir and StderrCapture change the whole process,
 * so nested ones must end in reverse order, as locals do. EncodedSound encodes through libsndfile,
 * while WriteSlotWave uses EncodeWave and WriteBytes.
 */
#include "SoundTestSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "sound/WaveFile.h"

namespace tonalis::testing {

bool RecordingMidiOut::open() {
    // Opening a port that is already open fails too, and leaves it open.
    if (open_ || !available_) return false;
    open_ = true;
    return true;
}

void RecordingMidiOut::send(std::uint8_t s, std::uint8_t a, std::uint8_t b) {
    if (!open_) return;
    char buf[16];
    // Two lower-case hex digits per byte: 0x90, 60, 85 is logged as "90 3c 55". Tests compare
    // these strings exactly.
    std::snprintf(buf, sizeof buf, "%02x %02x %02x", s, a, b);
    log_.emplace_back(buf);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied at once, because setenv may invalidate the pointer getenv returned. A variable that
    // was absent leaves old_ empty and is unset again, which differs from one set to an empty
    // value.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (old_)
        ::setenv(name_.c_str(), old_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

TempDir::TempDir() {
    std::random_device rd;
    path_ =
        std::filesystem::temp_directory_path() / ("tonalis-sound-" + std::to_string(rd()) + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// The old directory is stored before the change. If dir cannot be entered the constructor throws,
// and the process stays where it was.
ScopedWorkingDir::ScopedWorkingDir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
}

StderrCapture::StderrCapture() {
    // Flushed first, so text buffered before the capture still goes to the real standard error.
    std::fflush(stderr);
    // Named by process id alone, so two captures at once would share and truncate one file.
    file_ = std::filesystem::temp_directory_path() / ("tonalis-stderr-" + std::to_string(::getpid()));
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    saved_ = ::dup(2);
    ::dup2(fd, 2);
    ::close(fd);
}

StderrCapture::~StderrCapture() { text(); }

std::string StderrCapture::text() {
    // Restores descriptor 2 only once, so the destructor can call this after a test has. The file
    // is removed below, so a second call returns an empty string.
    if (saved_ >= 0) {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::ifstream in(file_, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    return s;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> EncodedSound(int format, int rate, int channels, std::int64_t frames, bool tone) {
    TempDir dir;
    const auto path = dir / "sound";
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // An empty result means libsndfile refused this mix of format, rate and channels.
    if (!f) return {};
    std::vector<short> block(static_cast<std::size_t>(4096 * channels));
    for (std::int64_t at = 0; at < frames; at += 4096) {
        // The last block may be short: 5000 frames go out as 4096 and 904. The tone is computed
        // from at + i, so its phase runs on across blocks.
        const std::int64_t n = std::min<std::int64_t>(4096, frames - at);
        for (std::int64_t i = 0; i < n; ++i)
            for (int ch = 0; ch < channels; ++ch)
                block[static_cast<std::size_t>(i * channels + ch)] =
                    tone ? static_cast<short>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(at + i) / rate))
                         : short{0};
        sf_writef_short(f, block.data(), n);
    }
    // Closing completes the file, header included, so it must come before the bytes are read back.
    sf_close(f);
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteSlotWave(const std::filesystem::path& path, int rate, int slots, int slotMs,
                   const std::function<std::int16_t(int)>& value) {
    // Multiplied as long long, since int could overflow for long slots. Part frames are dropped:
    // 250 ms at 22050 Hz gives 5512 frames, or 11024 samples in stereo.
    const auto slotFrames = static_cast<std::size_t>(static_cast<long long>(slotMs) * rate / 1000);
    std::vector<std::int16_t> samples;
    for (int k = 0; k < slots; ++k) samples.insert(samples.end(), slotFrames * 2, value(k));
    WriteBytes(path, EncodeWave(rate, 2, samples));
}

void MixerLog::attach(SdlAudio& audio) {
    // The observer holds this, so the log must stay in place for as long as the audio may call it.
    audio.setObserver([this](int channel, std::span<const std::uint8_t> bytes) {
        Entry e{channel, std::vector<std::int16_t>(bytes.size() / 2)};
        // Copied bytewise, because the span need not be aligned for 16-bit samples. An odd last
        // byte is dropped.
        std::memcpy(e.samples.data(), bytes.data(), e.samples.size() * 2);
        entries.push_back(std::move(e));
    });
}

std::vector<MixerLog::Entry> MixerLog::on(int channel) const {
    std::vector<Entry> out;
    for (const auto& e : entries)
        if (e.channel == channel) out.push_back(e);
    return out;
}

}  // namespace tonalis::testing
