/*
 * Converts a score record to the bytes of a score file and back. Encoding appends the name's
 * length, the name and then the time and percent of each score. Decoding walks the same order
 * through a Reader that keeps the position, and each read that would pass the end gives nothing,
 * which ends the whole decode. Both directions must keep the same field order and length forms, or
 * files already saved would no longer load.
 */
#include "scores/ScoreFile.h"

#include <algorithm>

namespace tonalis {

namespace {

// Low byte first: 0x1234 is written as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The limits keep plain lengths clear of the markers: 255 opens a longer form, and 65534 and 65535
// have meanings of their own after it. So 254 is FE, 300 is FF 2C 01, and 65534 already takes the
// seven-byte form, FF FF FF FE FF 00 00.
void PutLength(std::vector<std::uint8_t>& out, std::uint64_t n) {
    if (n <= 254) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else if (n <= 65533) {
        out.push_back(0xFF);
        Put16(out, static_cast<std::uint32_t>(n));
    } else {
        out.push_back(0xFF);
        Put16(out, 0xFFFF);
        Put32(out, static_cast<std::uint32_t>(n));
    }
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    std::optional<std::uint32_t> u8() {
        if (remaining() < 1) return std::nullopt;
        return data_[pos_++];
    }
    std::optional<std::uint32_t> u16() {
        if (remaining() < 2) return std::nullopt;
        const std::uint32_t v = data_[pos_] | (static_cast<std::uint32_t>(data_[pos_ + 1]) << 8);
        pos_ += 2;
        return v;
    }
    std::optional<std::uint32_t> u32() {
        const auto lo = u16();
        if (!lo) return std::nullopt;
        const auto hi = u16();
        if (!hi) return std::nullopt;
        return *lo | (*hi << 16);
    }
    // Does no check of its own: the caller must first see that n is at most remaining(), as
    // ReadName does.
    std::span<const std::uint8_t> bytes(std::size_t n) {
        const auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// A length in its one-, three- or seven-byte form. Within the three-byte
// form, 0xFFFE marks 16-bit characters and 0xFFFF the seven-byte form.
struct Length {
    std::uint32_t n = 0;
    bool wide = false;
};

std::optional<Length> ReadLength(Reader& in, bool allowWide) {
    const auto b = in.u8();
    if (!b) return std::nullopt;
    if (*b < 0xFF) return Length{*b, false};
    const auto w = in.u16();
    if (!w) return std::nullopt;
    if (*w == 0xFFFE) {
        if (!allowWide) return std::nullopt;
        // The real length follows the wide marker. Passing false refuses a second marker, so the
        // recursion is one level deep at most. For example, FF FE FF 03 means three wide
        // characters, six bytes.
        const auto inner = ReadLength(in, false);
        if (!inner) return std::nullopt;
        return Length{inner->n, true};
    }
    if (*w < 0xFFFF) return Length{*w, false};
    const auto d = in.u32();
    if (!d) return std::nullopt;
    return Length{*d, false};
}

std::optional<std::string> ReadName(Reader& in) {
    const auto len = ReadLength(in, true);
    if (!len) return std::nullopt;
    // Checked against what is left before anything is allocated.
    const std::uint64_t size = static_cast<std::uint64_t>(len->n) * (len->wide ? 2 : 1);
    if (size > in.remaining()) return std::nullopt;
    const auto raw = in.bytes(static_cast<std::size_t>(size));
    if (!len->wide) return std::string(raw.begin(), raw.end());
    std::string name;
    name.reserve(len->n);
    for (std::size_t i = 0; i < raw.size(); i += 2) {
        // The size of raw is twice the character count, so it is even and raw[i + 1] exists for
        // every i.
        const unsigned c = raw[i] | (static_cast<unsigned>(raw[i + 1]) << 8);
        name.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return name;
}

}  // namespace

std::vector<std::uint8_t> EncodeScoreFile(const ScoreRecord& record) {
    std::vector<std::uint8_t> out;
    // Room for the longest length form, the name and four bytes a score.
    out.reserve(7 + record.StudentName.size() + 4 * kDrillKindCount);
    PutLength(out, record.StudentName.size());
    out.insert(out.end(), record.StudentName.begin(), record.StudentName.end());
    for (const CScore& s : record.Scores) {
        // The low 16 bits are stored, so values from 0 to 65535 come back unchanged.
        Put16(out, static_cast<std::uint32_t>(s.BestTime) & 0xFFFF);
        Put16(out, static_cast<std::uint32_t>(s.BestPercent) & 0xFFFF);
    }
    return out;
}

std::optional<ScoreRecord> DecodeScoreFile(std::span<const std::uint8_t> data) {
    ScoreRecord record;
    if (data.empty()) return record;
    Reader in(data);
    auto name = ReadName(in);
    if (!name) return std::nullopt;
    record.StudentName = std::move(*name);
    for (CScore& s : record.Scores) {
        const auto t = in.u16();
        const auto p = in.u16();
        if (!t || !p) return std::nullopt;
        s.BestTime = static_cast<std::int32_t>(*t);
        s.BestPercent = static_cast<std::int32_t>(*p);
    }
    return record;
}

}  // namespace tonalis
