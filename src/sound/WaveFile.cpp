/*
 * Decodes sound files into interleaved samples in memory and builds WAV images from 16-bit
 * samples. ReadWaveFile loads a regular file into a buffer and hands it to ParseWave, which lets
 * libsndfile read that buffer through callbacks and pulls blocks of frames until the data ends or
 * a limit is passed. Both report failure as a WaveError, which WaveErrorText turns into a message.
 * The caller's WaveData is written only when decoding succeeds.
 */
#include "sound/WaveFile.h"
#include "settings/Translate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sndfile.h>

namespace tonalis {

namespace {

constexpr std::uint16_t kFormatPcm = 1;

// S32 and F32 both take four bytes, so one test covers the three formats.
int BytesPerSample(SampleFormat f) { return f == SampleFormat::S16 ? 2 : 4; }

// Low byte first, as RIFF requires, whatever the host's byte order: 0x1234 becomes 34 12. Bits
// above the lowest 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// libsndfile reads the image in memory through these; it never sees a file.
struct MemoryFile {
    // A view, not a copy: the bytes must outlive the SNDFILE that reads them.
    std::span<const std::uint8_t> image;
    sf_count_t at = 0;
};

sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->image.size()); }

// Returns the new position, or -1 with the old position kept.
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->image.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = f->at;
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Offsets come from the file's own fields: guard the sum as well.
    if ((offset > 0 && base > size - offset) || (offset < 0 && offset < -base)) return -1;
    // The position stays within 0..size. With 100 bytes and a base of 60, an offset of 40 lands on
    // the end and is allowed, while 50 is refused because 60 > 100 - 50.
    f->at = base + offset;
    return f->at;
}

sf_count_t MemRead(void* buffer, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->image.size());
    if (count <= 0 || f->at >= size) return 0;
    // A read near the end is cut short: at 90 of 100 bytes, a request for 64 returns 10.
    const sf_count_t n = std::min(count, size - f->at);
    std::memcpy(buffer, f->image.data() + f->at, static_cast<std::size_t>(n));
    f->at += n;
    return n;
}

// The file is opened for reading only; this just fills the callback table.
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

// The mask removes the container, so 24-bit FLAC and 24-bit WAV are treated alike. Vorbis and
// 8-bit PCM take the default.
SampleFormat DecodedFormat(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32: return SampleFormat::S32;
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE: return SampleFormat::F32;
        default: return SampleFormat::S16;
    }
}

WaveError OpenError(int code) {
    switch (code) {
        case SF_ERR_UNSUPPORTED_ENCODING: return WaveError::Unsupported;
        case SF_ERR_SYSTEM: return WaveError::Unreadable;
        default: return WaveError::NotWave;
    }
}

// Counts are in frames, not samples, and libsndfile converts to the type asked for. The casts need
// short to be 16 bits wide and int 32.
sf_count_t ReadFrames(SNDFILE* f, SampleFormat format, std::uint8_t* into, sf_count_t frames) {
    switch (format) {
        case SampleFormat::S16: return sf_readf_short(f, reinterpret_cast<short*>(into), frames);
        case SampleFormat::S32: return sf_readf_int(f, reinterpret_cast<int*>(into), frames);
        case SampleFormat::F32: return sf_readf_float(f, reinterpret_cast<float*>(into), frames);
    }
    return 0;
}

}  // namespace

int WaveData::frameBytes() const { return BytesPerSample(format) * channels; }

// Whole frames only: 10 bytes of S16 stereo are 2 frames. A default WaveData has no channels, and
// the test avoids dividing by zero.
std::int64_t WaveData::frames() const {
    const int fb = frameBytes();
    return fb > 0 ? static_cast<std::int64_t>(samples.size()) / fb : 0;
}

WaveError ParseWave(std::span<const std::uint8_t> image, const WaveLimits& limits, WaveData& out) {
    MemoryFile file{image, 0};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    // Declared after file and io so that it is destroyed before them; the handle keeps using both
    // until it is closed.
    const std::unique_ptr<SNDFILE, SndFileCloser> sf(sf_open_virtual(&io, SFM_READ, &info, &file));
    // With no handle to ask, a null argument fetches the error of the failed open.
    if (!sf) return OpenError(sf_error(nullptr));
    // This also keeps frameBytes between 2 and 32, so the division below cannot be by zero.
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 384000)
        return WaveError::Unsupported;

    const SampleFormat format = DecodedFormat(info.format);
    // Float sources decoded to integers saturate instead of wrapping.
    sf_command(sf.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    const auto frameBytes = static_cast<std::uint64_t>(BytesPerSample(format) * info.channels);
    // The tighter bound wins. With the default limits, 48 kHz S16 stereo stops at 120 s, or
    // 5,760,000 frames; with eight channels the byte limit comes first, at 50,331,648 / 16 =
    // 3,145,728 frames.
    const std::uint64_t maxFrames =
        std::min(static_cast<std::uint64_t>(limits.maxSeconds) * static_cast<std::uint64_t>(info.samplerate),
                 limits.maxDecodedBytes / frameBytes);
    // The declared count is only a hint (estimated for some formats, made up
    // by a hostile file): it sizes the buffer within the limit, and the
    // limit is checked on the frames that really come.
    std::vector<std::uint8_t> samples;
    if (info.frames > 0)
        samples.reserve(
            static_cast<std::size_t>((std::min(static_cast<std::uint64_t>(info.frames), maxFrames) + 1) * frameBytes));
    constexpr sf_count_t kBlockFrames = 4096;
    std::uint64_t frames = 0;
    for (;;) {
        if (frames > maxFrames) {
            // Here frames is exactly maxFrames + 1. If that many frames also break the byte limit
            // the answer is TooLarge, otherwise the duration was the tighter bound.
            return frames * frameBytes > limits.maxDecodedBytes ? WaveError::TooLarge : WaveError::TooLong;
        }
        // One frame past the limit tells a file that is exactly at it from
        // one that goes on.
        const auto want = static_cast<sf_count_t>(std::min<std::uint64_t>(kBlockFrames, maxFrames + 1 - frames));
        // Resizing may move the buffer, so the write pointer is taken afterwards, on the next
        // line.
        samples.resize(static_cast<std::size_t>((frames + static_cast<std::uint64_t>(want)) * frameBytes));
        const sf_count_t got = ReadFrames(sf.get(), format, samples.data() + frames * frameBytes, want);
        // End of data and a decoding error both end the loop, and the frames already decoded are
        // kept.
        if (got <= 0) break;
        frames += static_cast<std::uint64_t>(got);
    }
    // Drops the part of the last block that was never filled.
    samples.resize(static_cast<std::size_t>(frames * frameBytes));
    samples.shrink_to_fit();

    // Nothing before this point touches out, so a failed call leaves it as it was. A file with no
    // frames still succeeds, with empty samples.
    out.rate = info.samplerate;
    out.channels = info.channels;
    out.format = format;
    out.samples = std::move(samples);
    return WaveError::None;
}

WaveError ReadWaveFile(const std::string& path, const WaveLimits& limits, WaveData& out) {
    // Non-blocking, so that a pipe or device named by mistake cannot hang the
    // open; what it is gets checked on the descriptor itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A missing directory in the path counts as not found; other failures, such as denied
    // permission, are Unreadable.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? WaveError::NotFound : WaveError::Unreadable;
    struct stat st {};
    WaveError result = WaveError::None;
    std::vector<std::uint8_t> image;
    if (::fstat(fd, &st) != 0)
        result = WaveError::Unreadable;
    else if (!S_ISREG(st.st_mode))
        result = WaveError::NotAFile;
    else if (static_cast<std::uint64_t>(st.st_size) > limits.maxFileBytes)
        result = WaveError::TooLarge;
    else {
        // The size was checked against maxFileBytes first, which bounds this allocation. Bytes
        // added to the file later are not read.
        image.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < image.size()) {
            const ssize_t n = ::read(fd, image.data() + got, image.size() - got);
            // A signal interrupted the call before any data came, so the same read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = WaveError::Unreadable;
                break;
            }
            if (n == 0) break;  // the file shrank under us: decode what there is
            got += static_cast<std::size_t>(n);
        }
        image.resize(got);
    }
    ::close(fd);
    // The descriptor is closed by now on success and failure alike; decoding needs only the image.
    if (result != WaveError::None) return result;
    return ParseWave(image, limits, out);
}

std::string WaveErrorText(WaveError error, const std::string& name) {
    const char* format = nullptr;
    switch (error) {
        case WaveError::None: return {};
        case WaveError::NotFound: format = TONALIS_TEXT("Messages", "Cannot find the sound file \"%1\"."); break;
        case WaveError::NotAFile: format = TONALIS_TEXT("Messages", "\"%1\" is not a sound file."); break;
        case WaveError::TooLarge:
            format = TONALIS_TEXT("Messages", "The sound file \"%1\" is too large to play.");
            break;
        case WaveError::TooLong: format = TONALIS_TEXT("Messages", "The sound file \"%1\" is too long to play."); break;
        case WaveError::Unreadable: format = TONALIS_TEXT("Messages", "Cannot read the sound file \"%1\"."); break;
        case WaveError::NotWave: format = TONALIS_TEXT("Messages", "The file \"%1\" is not a wave sound file."); break;
        case WaveError::Unsupported:
            format = TONALIS_TEXT("Messages", "The sound file \"%1\" is in a wave format that cannot be played.");
            break;
    }
    // Reached only by a value outside the enum, since None has returned and the other cases set
    // format.
    if (!format) return TrLatin1("Messages", kUnknownSoundError);
    return FillArgs(TrLatin1("Messages", format), {name});
}

// The products are 64-bit because 60,000 ms at 44,100 Hz is already 2,646,000,000, too big for
// int. With 50,000 frames at that rate, 500..2000 ms starts at 22,050 and its end, 88,200, is
// clipped to 50,000, giving 27,950 frames. frames must not be negative.
FrameRange FramesOfMs(int rate, std::int64_t frames, int fromMs, int toMs) {
    const std::int64_t first = std::clamp<std::int64_t>(static_cast<std::int64_t>(fromMs) * rate / 1000, 0, frames);
    const std::int64_t end = std::clamp<std::int64_t>(static_cast<std::int64_t>(toMs) * rate / 1000, 0, frames);
    return end > first ? FrameRange{first, end - first} : FrameRange{first, 0};
}

std::vector<std::uint8_t> EncodeWave(int rate, int channels, std::span<const std::int16_t> samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto ch = static_cast<std::uint32_t>(channels);
    const auto r = static_cast<std::uint32_t>(rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // RIFF counts what follows its own 8-byte header: the other 36 of the 44 header bytes, plus
    // the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, ch);
    Put32(out, r);
    // Bytes per second, then bytes per frame: 44,100 Hz stereo gives 176,400 and 4.
    Put32(out, r * ch * 2);
    Put16(out, ch * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The unsigned cast keeps the two's complement bits, so -2 is written as FE FF.
    for (const std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace tonalis
