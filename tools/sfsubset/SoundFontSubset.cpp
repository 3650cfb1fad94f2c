/*
 * Takes a RIFF soundfont in memory apart into spans over the input, follows the references from
 * the wanted presets to instruments and on to samples, and writes a new file holding just those
 * records. The work runs in a fixed order: the tables' indices are checked first, because the
 * later walks use them without bounds checks; the reachable records are then collected and sorted;
 * the old-to-new index maps come next; copying and renumbering come last. Problems found in the
 * input are thrown as Failure deep in the helpers and become an error string at the public entry
 * point.
 */
#include "SoundFontSubset.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "settings/ReplaceFile.h"

namespace tonalis {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const std::uint8_t* p) {
    // The top byte is widened to unsigned before the shift, since as a plain int a value of 0x80
    // or more would be shifted into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

// Carries the message from whichever helper finds the input unusable up to SoundFontSubset, which
// catches it and stores the text. The text must not be empty, because SubsetResult takes an empty
// error for success.
struct Failure {
    std::string what;
};

// One chunk's body inside the file.
struct Span {
    // Borrowed from the input vector, so a span must not outlive the bytes given to Subset.
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

using ChunkList = std::vector<std::pair<std::string, Span>>;

// The chunks directly inside `body`, in order.
ChunkList Chunks(Span body, std::string_view where) {
    ChunkList out;
    std::size_t at = 0;
    while (at < body.size) {
        // This check also keeps the subtraction in the size test below from going under zero.
        if (body.size - at < 8) throw Failure{"the " + std::string(where) + " list ends inside a chunk header"};
        const std::string id(reinterpret_cast<const char*>(body.data + at), 4);
        const std::uint32_t size = Le32(body.data + at + 4);
        if (size > body.size - at - 8)
            throw Failure{"the " + id + " chunk runs past the end of its " + std::string(where) + " list"};
        out.emplace_back(id, Span{body.data + at + 8, size});
        // Chunk bodies are padded to an even length and the pad byte is not counted in the size: a
        // 5-byte body at 0 puts the next header at 14. If the pad is missing after the last chunk,
        // `at` ends one past the body and the loop still stops.
        at += 8 + size + (size & 1u);
    }
    return out;
}

// The first chunk `id` of `chunks`.
std::optional<Span> Find(const ChunkList& chunks, std::string_view id) {
    for (const auto& [name, span] : chunks)
        if (name == id) return span;
    return std::nullopt;
}

// The body of the LIST chunk of `kind` among `top`, after its kind.
Span ListBodyOf(const ChunkList& top, const char* kind) {
    for (const auto& [id, span] : top)
        if (id == "LIST" && span.size >= 4 && std::memcmp(span.data, kind, 4) == 0)
            return {span.data + 4, span.size - 4};
    throw Failure{std::string("there is no ") + kind + " list"};
}

// A table of fixed-size records ending in its terminal record.
struct Table {
    // The terminal record is counted too, so the real records are 0 to count() - 2. It exists so
    // that a record's range can be read as its own index up to the next record's.
    Span span;
    std::size_t recordSize = 0;
    std::size_t count() const { return span.size / recordSize; }
    const std::uint8_t* at(std::size_t i) const { return span.data + i * recordSize; }
};

// Guarantees at least one record, so the count() - 1 used as a limit elsewhere cannot wrap below
// zero.
Table TableOf(const ChunkList& pdta, const char* id, std::size_t recordSize) {
    const auto span = Find(pdta, id);
    if (!span) throw Failure{std::string("the ") + id + " table is missing"};
    const Table t{*span, recordSize};
    if (t.span.size % recordSize != 0 || t.count() < 1)
        throw Failure{std::string("the ") + id + " table's size is not a whole number of records"};
    return t;
}

// Checks that the index at `offset` in each record of `headers` rises and
// stays within `target`'s records (the last one, the terminal, included).
void CheckIndices(const Table& headers, std::size_t offset, const Table& target, const char* what) {
    std::uint32_t last = 0;
    for (std::size_t i = 0; i < headers.count(); ++i) {
        const std::uint32_t v = Le16(headers.at(i) + offset);
        // Equal neighbours pass and mean an empty range. With 6 target records, 0, 2, 2, 5 is
        // accepted and 0, 3, 2 is not. An index may name the terminal record, which then serves as
        // the end of a range.
        if (v < last || v >= target.count()) throw Failure{std::string("the ") + what + " indices are out of order"};
        last = v;
    }
}

// The two generators whose value is an index into another table, instruments for a preset zone and
// samples for an instrument zone. These are the values that must be renumbered when records are
// dropped.
constexpr std::uint16_t kGenInstrument = 41;
constexpr std::uint16_t kGenSampleId = 53;
// Zero points the format asks for after each sample, for interpolation.
constexpr std::uint32_t kGuardPoints = 46;
constexpr std::uint16_t kRomSample = 0x8000;

// Subset fills this by position, so the order of the fields must match the order of its TableOf
// calls.
struct Parts {
    Table phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
};

// The zones of header `i` (bag range) and the records (gen or mod) of zone `b`.
std::pair<std::size_t, std::size_t> Range(const Table& t, std::size_t i, std::size_t offset) {
    // Reads record i + 1 as the end of the range, so `i` must not be the terminal record. The
    // callers' limits and CheckIndices together ensure that.
    return {Le16(t.at(i) + offset), Le16(t.at(i + 1) + offset)};
}

void Append(Bytes& out, const std::uint8_t* p, std::size_t n) { out.insert(out.end(), p, p + n); }

void AppendChunk(Bytes& out, const char* id, const Bytes& body) {
    Append(out, reinterpret_cast<const std::uint8_t*>(id), 4);
    std::uint8_t size[4];
    Put32(size, static_cast<std::uint32_t>(body.size()));
    Append(out, size, 4);
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte follows the body but stays out of the size written above, matching how Chunks
    // steps over it.
    if (body.size() & 1u) out.push_back(0);
}

// Returns the list's kind and its chunks without the LIST header, which AppendChunk adds when the
// list is placed in the file.
Bytes ListBody(const char* kind, const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes body(kind, kind + 4);
    for (const auto& [id, bytes] : chunks) AppendChunk(body, id, bytes);
    return body;
}

// Copies the zones of headers `chosen` of `headers` (bag index at `bagOffset`),
// their bags, modulators and generators, with the generator `refGen` mapped
// through `remap`. Returns the new header, bag, modulator and generator tables.
struct Copied {
    Bytes headers, bags, mods, gens;
};
// Every index is taken from the size of the output so far, so it has to be written before the
// records it points at are appended. If the first chosen header has 3 bags, it gets bag index 0
// and the second gets 3, wherever their bags lay in the input.
Copied CopyZones(const Table& headers, std::size_t bagOffset, const std::vector<std::size_t>& chosen, const Table& bags,
                 const Table& mods, const Table& gens, std::uint16_t refGen,
                 const std::map<std::size_t, std::size_t>& remap, const char* terminalName) {
    Copied c;
    for (const std::size_t h : chosen) {
        Bytes header(headers.at(h), headers.at(h) + headers.recordSize);
        Put16(header.data() + bagOffset, static_cast<std::uint32_t>(c.bags.size() / bags.recordSize));
        c.headers.insert(c.headers.end(), header.begin(), header.end());
        const auto [firstBag, endBag] = Range(headers, h, bagOffset);
        for (std::size_t b = firstBag; b < endBag; ++b) {
            std::uint8_t bag[4];
            Put16(bag, static_cast<std::uint32_t>(c.gens.size() / gens.recordSize));
            Put16(bag + 2, static_cast<std::uint32_t>(c.mods.size() / mods.recordSize));
            Append(c.bags, bag, 4);
            const auto [firstGen, endGen] = Range(bags, b, 0);
            for (std::size_t g = firstGen; g < endGen; ++g) {
                Bytes gen(gens.at(g), gens.at(g) + gens.recordSize);
                // The lookup relies on `remap` having been built from what Referenced found in the
                // same headers. A value missing from it would throw std::out_of_range, which
                // SoundFontSubset does not catch.
                if (Le16(gen.data()) == refGen)
                    Put16(gen.data() + 2, static_cast<std::uint32_t>(remap.at(Le16(gen.data() + 2))));
                c.gens.insert(c.gens.end(), gen.begin(), gen.end());
            }
            const auto [firstMod, endMod] = Range(bags, b, 2);
            // Modulators hold nothing that is remapped here, so a zone's whole run is copied in
            // one piece.
            Append(c.mods, mods.at(firstMod), (endMod - firstMod) * mods.recordSize);
        }
    }
    // The terminal records: a named header pointing past the last bag, a
    // bag pointing past the last generator and modulator, zeroed others.
    Bytes terminal(headers.recordSize, 0);
    std::memcpy(terminal.data(), terminalName, std::strlen(terminalName));
    // Equals the index that the terminal bag receives when it is appended below, which closes the
    // last copied header's range.
    Put16(terminal.data() + bagOffset, static_cast<std::uint32_t>(c.bags.size() / bags.recordSize));
    c.headers.insert(c.headers.end(), terminal.begin(), terminal.end());
    std::uint8_t bag[4];
    Put16(bag, static_cast<std::uint32_t>(c.gens.size() / gens.recordSize));
    Put16(bag + 2, static_cast<std::uint32_t>(c.mods.size() / mods.recordSize));
    Append(c.bags, bag, 4);
    // Added only after the terminal bag has recorded the counts, so that the last zone's ranges
    // end before these zero records.
    c.mods.resize(c.mods.size() + mods.recordSize, 0);
    c.gens.resize(c.gens.size() + gens.recordSize, 0);
    return c;
}

// Every value of generator `gen` in the zones of headers `chosen`, each
// checked to be below `limit`, in order of first use.
std::vector<std::size_t> Referenced(const Table& headers, std::size_t bagOffset, const std::vector<std::size_t>& chosen,
                                    const Table& bags, const Table& gens, std::uint16_t gen, std::size_t limit,
                                    const char* what) {
    std::vector<std::size_t> out;
    for (const std::size_t h : chosen) {
        const auto [firstBag, endBag] = Range(headers, h, bagOffset);
        for (std::size_t b = firstBag; b < endBag; ++b) {
            const auto [firstGen, endGen] = Range(bags, b, 0);
            for (std::size_t g = firstGen; g < endGen; ++g) {
                if (Le16(gens.at(g)) != gen) continue;
                const std::size_t v = Le16(gens.at(g) + 2);
                if (v >= limit) throw Failure{std::string("a zone names ") + what + " that is not there"};
                // Zones often share an instrument or sample; each is listed once so that it is
                // copied once and has a single new index.
                if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
            }
        }
    }
    return out;
}

Bytes Subset(const Bytes& file, const std::vector<SoundFontPreset>& keep) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "sfbk", 4) != 0)
        throw Failure{"it is not a soundfont"};
    const std::uint32_t declared = Le32(file.data() + 4);
    // The declared size counts from byte 8 and so includes the four bytes of "sfbk", hence the
    // minimum of 4. Bytes after the declared end are ignored.
    if (declared < 4 || declared > file.size() - 8) throw Failure{"the file is cut short"};
    const ChunkList top = Chunks({file.data() + 12, declared - 4}, "RIFF");
    const Span info = ListBodyOf(top, "INFO");
    const ChunkList sdta = Chunks(ListBodyOf(top, "sdta"), "sdta");
    const ChunkList pdta = Chunks(ListBodyOf(top, "pdta"), "pdta");
    const auto smpl = Find(sdta, "smpl");
    if (!smpl) throw Failure{"there is no sample data"};
    const std::size_t points = smpl->size / 2;
    // A 24-bit extension of another length is ignored by players; drop it then.
    auto sm24 = Find(sdta, "sm24");
    // The extension holds one byte per point. A shorter one could not cover every sample, while in
    // a longer one the surplus is never read, because copying stops at `points`.
    if (sm24 && sm24->size < points) sm24.reset();

    const Parts p{TableOf(pdta, "phdr", 38), TableOf(pdta, "pbag", 4),  TableOf(pdta, "pmod", 10),
                  TableOf(pdta, "pgen", 4),  TableOf(pdta, "inst", 22), TableOf(pdta, "ibag", 4),
                  TableOf(pdta, "imod", 10), TableOf(pdta, "igen", 4),  TableOf(pdta, "shdr", 46)};
    // Must run before Referenced and CopyZones, which walk these ranges with no checks of their
    // own.
    CheckIndices(p.phdr, 24, p.pbag, "preset zone");
    CheckIndices(p.pbag, 0, p.pgen, "preset generator");
    CheckIndices(p.pbag, 2, p.pmod, "preset modulator");
    CheckIndices(p.inst, 20, p.ibag, "instrument zone");
    CheckIndices(p.ibag, 0, p.igen, "instrument generator");
    CheckIndices(p.ibag, 2, p.imod, "instrument modulator");

    std::vector<std::size_t> presets;
    for (const SoundFontPreset& id : keep) {
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i + 1 < p.phdr.count(); ++i)
            if (Le16(p.phdr.at(i) + 22) == id.bank && Le16(p.phdr.at(i) + 20) == id.program && !found) found = i;
        if (!found)
            throw Failure{"there is no preset " + std::to_string(id.program) + " in bank " + std::to_string(id.bank)};
        // A preset named twice in `keep` is copied once.
        if (std::find(presets.begin(), presets.end(), *found) == presets.end()) presets.push_back(*found);
    }
    // Sorting restores the input's order, so the result does not depend on the order of `keep`.
    std::sort(presets.begin(), presets.end());

    // The limit leaves out the terminal record, which is not a real instrument and has no
    // following record to end its range.
    std::vector<std::size_t> instruments =
        Referenced(p.phdr, 24, presets, p.pbag, p.pgen, kGenInstrument, p.inst.count() - 1, "an instrument");
    std::sort(instruments.begin(), instruments.end());
    std::vector<std::size_t> samples =
        Referenced(p.inst, 20, instruments, p.ibag, p.igen, kGenSampleId, p.shdr.count() - 1, "a sample");
    // A stereo half brings its partner.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The list grows while it is walked, so an added partner is visited and its own link
        // followed too. With sample 4 linked to 5 and 5 back to 4, 5 is appended, its link is
        // already listed, and the walk ends.
        const std::uint8_t* s = p.shdr.at(samples[i]);
        const std::uint16_t type = Le16(s + 44);
        if (type & kRomSample) throw Failure{"a sample is in ROM, not in the file"};
        // A type of 1 is a mono sample, whose link field is not used.
        if ((type & 0x7FFF) == 1) continue;
        const std::size_t link = Le16(s + 42);
        if (link >= p.shdr.count() - 1) throw Failure{"a stereo sample's partner is not there"};
        if (std::find(samples.begin(), samples.end(), link) == samples.end()) samples.push_back(link);
    }
    std::sort(samples.begin(), samples.end());

    std::map<std::size_t, std::size_t> instrumentIndex, sampleIndex;
    // The position in the sorted list becomes the new index: instruments 4, 5 and 9 become 0, 1
    // and 2.
    for (std::size_t i = 0; i < instruments.size(); ++i) instrumentIndex[instruments[i]] = i;
    for (std::size_t i = 0; i < samples.size(); ++i) sampleIndex[samples[i]] = i;

    const Copied pz = CopyZones(p.phdr, 24, presets, p.pbag, p.pmod, p.pgen, kGenInstrument, instrumentIndex, "EOP");
    const Copied iz = CopyZones(p.inst, 20, instruments, p.ibag, p.imod, p.igen, kGenSampleId, sampleIndex, "EOI");

    // Each sample's points with its loop, where a loop reaches outside the
    // sample, then its guard points; its header moved with them.
    Bytes data16, data24, headers;
    for (const std::size_t s : samples) {
        Bytes h(p.shdr.at(s), p.shdr.at(s) + 46);
        const std::uint32_t start = Le32(h.data() + 20), end = Le32(h.data() + 24);
        const std::uint32_t loopStart = Le32(h.data() + 28), loopEnd = Le32(h.data() + 32);
        // Takes the widest extent of sample and loop, so the loop's points come along even when it
        // begins before the sample or ends after it. The check on `to` then bounds everything read
        // below.
        const std::uint32_t from = std::min({start, loopStart, end});
        const std::uint32_t to = std::max({end, loopEnd, start});
        if (to > points) throw Failure{"a sample runs past the end of the sample data"};
        // The guard points as the input has them: some soundfonts leave
        // fewer than the format asks, and players read into what follows.
        const std::uint32_t through = static_cast<std::uint32_t>(std::min<std::size_t>(to + kGuardPoints, points));
        // Where this sample's first copied point lands in the new data, counted in points; it must
        // be taken before the append.
        const std::uint32_t moved = static_cast<std::uint32_t>(data16.size() / 2);
        Append(data16, smpl->data + 2 * std::size_t{from}, 2 * std::size_t{through - from});
        // Makes up with silence what the input lacks of the guard points. For points 1000 to 1500
        // in data of 1520 points, `through` is 1520, so 520 points are copied and 26 zeros added,
        // 546 in all.
        data16.resize(data16.size() + 2 * (to + kGuardPoints - through), 0);
        if (sm24) {
            // Has to grow by exactly as many points as data16, since one set of header positions
            // serves both.
            Append(data24, sm24->data + from, through - from);
            data24.resize(data24.size() + (to + kGuardPoints - through), 0);
        }
        // Positions keep their distance from `from`. With `from` 1000 and `moved` 200, a sample at
        // 1000 to 1500 looping from 1100 to 1400 becomes 200 to 700, looping from 300 to 600.
        Put32(h.data() + 20, moved + (start - from));
        Put32(h.data() + 24, moved + (end - from));
        Put32(h.data() + 28, moved + (loopStart - from));
        Put32(h.data() + 32, moved + (loopEnd - from));
        // The partner is certain to be in the map, because the walk over stereo links added it to
        // `samples` before the map was built.
        if ((Le16(h.data() + 44) & 0x7FFF) != 1)
            Put16(h.data() + 42, static_cast<std::uint32_t>(sampleIndex.at(Le16(h.data() + 42))));
        headers.insert(headers.end(), h.begin(), h.end());
    }
    Bytes eos(46, 0);
    std::memcpy(eos.data(), "EOS", 3);
    headers.insert(headers.end(), eos.begin(), eos.end());

    std::vector<std::pair<const char*, Bytes>> sampleChunks{{"smpl", data16}};
    if (sm24) sampleChunks.emplace_back("sm24", data24);
    Bytes riff{'s', 'f', 'b', 'k'};
    Bytes infoList{'I', 'N', 'F', 'O'};
    // The INFO chunks are carried over byte for byte, without being parsed.
    Append(infoList, info.data, info.size);
    AppendChunk(riff, "LIST", infoList);
    AppendChunk(riff, "LIST", ListBody("sdta", sampleChunks));
    AppendChunk(riff, "LIST",
                ListBody("pdta", {{"phdr", pz.headers},
                                  {"pbag", pz.bags},
                                  {"pmod", pz.mods},
                                  {"pgen", pz.gens},
                                  {"inst", iz.headers},
                                  {"ibag", iz.bags},
                                  {"imod", iz.mods},
                                  {"igen", iz.gens},
                                  {"shdr", headers}}));
    // Bag and sample indices are stored in 16 bits and Put16 drops anything higher, so larger
    // tables, terminal records included, are refused before the result is returned.
    if (pz.bags.size() / 4 > 0xFFFF || iz.bags.size() / 4 > 0xFFFF || headers.size() / 46 > 0xFFFF)
        throw Failure{"the presets are too large to keep"};
    Bytes out;
    AppendChunk(out, "RIFF", riff);
    return out;
}

}  // namespace

SubsetResult SoundFontSubset(const std::vector<std::uint8_t>& soundFont, const std::vector<SoundFontPreset>& keep) {
    try {
        return {Subset(soundFont, keep), {}};
    } catch (const Failure& f) {
        // Leaves the bytes empty. Only Failure is turned into a message; other exceptions, such as
        // running out of memory, pass through to the caller.
        return {{}, f.what};
    }
}

std::string WriteSoundFontSubset(const std::string& in, const std::string& out,
                                 const std::vector<SoundFontPreset>& keep) {
    std::ifstream file(in, std::ios::binary);
    if (!file) return "cannot read " + in;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return "cannot read " + in;
    const SubsetResult r = SoundFontSubset(bytes, keep);
    if (!r.ok()) return in + " is not a soundfont that can be cut down: " + r.error;
    // Reached only once the whole result exists in memory, so an unreadable or unsuitable input
    // never touches `out`.
    const WriteOutcome w =
        ReplaceFile(out, std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()));
    if (!w.ok()) return "cannot write " + out + ": " + std::strerror(w.error);
    return {};
}

}  // namespace tonalis
