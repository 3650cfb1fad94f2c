#include "sound/WaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tonalis {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

int BytesPerSample(SampleFormat f) {
    switch (f) {
        case SampleFormat::U8: return 1;
        case SampleFormat::S16: return 2;
        case SampleFormat::S32:
        case SampleFormat::F32: return 4;
    }
    return 2;
}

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

}  // namespace

int WaveData::frameBytes() const { return BytesPerSample(format) * channels; }

std::int64_t WaveData::frames() const {
    const int fb = frameBytes();
    return fb > 0 ? static_cast<std::int64_t>(samples.size()) / fb : 0;
}

WaveError ParseWave(std::span<const std::uint8_t> image, const WaveLimits& limits, WaveData& out) {
    const std::uint8_t* base = image.data();
    const std::size_t size = image.size();
    if (size < 12 || !Tag(base, "RIFF") || !Tag(base + 8, "WAVE")) return WaveError::NotWave;

    Format fmt;
    bool haveFormat = false;
    std::size_t dataAt = 0, dataBytes = 0;
    bool haveData = false;
    std::size_t at = 12;
    while (size - at >= 8 && !(haveFormat && haveData)) {
        const std::uint8_t* chunk = base + at;
        const std::uint64_t declared = U32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(declared, size - body));
        if (Tag(chunk, "fmt ")) {
            if (present < 16) return WaveError::NotWave;
            const std::uint8_t* f = base + body;
            fmt.tag = U16(f);
            fmt.channels = U16(f + 2);
            fmt.rate = U32(f + 4);
            fmt.blockAlign = U16(f + 12);
            fmt.bits = U16(f + 14);
            if (fmt.tag == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format.
                if (present < 40) return WaveError::NotWave;
                fmt.tag = U16(f + 24);
            }
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            dataAt = body;
            dataBytes = present;
            haveData = true;
        }
        // Chunks are padded to an even length.
        const std::uint64_t next = static_cast<std::uint64_t>(body) + declared + (declared & 1);
        if (next >= size) break;
        at = static_cast<std::size_t>(next);
    }
    if (!haveFormat || !haveData) return WaveError::NotWave;

    SampleFormat format;
    if (fmt.tag == kFormatPcm && fmt.bits == 8)
        format = SampleFormat::U8;
    else if (fmt.tag == kFormatPcm && fmt.bits == 16)
        format = SampleFormat::S16;
    else if (fmt.tag == kFormatPcm && (fmt.bits == 24 || fmt.bits == 32))
        format = SampleFormat::S32;
    else if (fmt.tag == kFormatFloat && fmt.bits == 32)
        format = SampleFormat::F32;
    else
        return WaveError::Unsupported;
    if (fmt.channels < 1 || fmt.channels > 8 || fmt.rate < 1000 || fmt.rate > 384000 ||
        fmt.blockAlign != fmt.channels * (fmt.bits / 8))
        return WaveError::Unsupported;

    const std::uint64_t frames = dataBytes / fmt.blockAlign;
    if (frames > static_cast<std::uint64_t>(limits.maxSeconds) * fmt.rate) return WaveError::TooLong;

    out.rate = static_cast<int>(fmt.rate);
    out.channels = fmt.channels;
    out.format = format;
    const std::uint8_t* src = base + dataAt;
    const std::size_t sampleCount = static_cast<std::size_t>(frames) * fmt.channels;
    if (fmt.bits == 24) {
        out.samples.resize(sampleCount * 4);
        std::uint8_t* dst = out.samples.data();
        for (std::size_t i = 0; i < sampleCount; ++i, src += 3, dst += 4) {
            dst[0] = 0;
            dst[1] = src[0];
            dst[2] = src[1];
            dst[3] = src[2];
        }
    } else {
        out.samples.assign(src, src + sampleCount * (fmt.bits / 8));
    }
    return WaveError::None;
}

WaveError ReadWaveFile(const std::string& path, const WaveLimits& limits, WaveData& out) {
    // Non-blocking, so that a pipe or device named by mistake cannot hang the
    // open; what it is gets checked on the descriptor itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
        image.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < image.size()) {
            const ssize_t n = ::read(fd, image.data() + got, image.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = WaveError::Unreadable;
                break;
            }
            if (n == 0) break;  // the file shrank under us: parse what there is
            got += static_cast<std::size_t>(n);
        }
        image.resize(got);
    }
    ::close(fd);
    if (result != WaveError::None) return result;
    return ParseWave(image, limits, out);
}

std::string WaveErrorText(WaveError error, const std::string& name) {
    const std::string quoted = "\"" + name + "\"";
    switch (error) {
        case WaveError::None: return {};
        case WaveError::NotFound: return "Cannot find the sound file " + quoted + ".";
        case WaveError::NotAFile: return quoted + " is not a sound file.";
        case WaveError::TooLarge: return "The sound file " + quoted + " is too large to play.";
        case WaveError::TooLong: return "The sound file " + quoted + " is too long to play.";
        case WaveError::Unreadable: return "Cannot read the sound file " + quoted + ".";
        case WaveError::NotWave: return "The file " + quoted + " is not a wave sound file.";
        case WaveError::Unsupported:
            return "The sound file " + quoted + " is in a wave format that cannot be played.";
    }
    return kUnknownSoundError;
}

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
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, ch);
    Put32(out, r);
    Put32(out, r * ch * 2);
    Put16(out, ch * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (const std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace tonalis
