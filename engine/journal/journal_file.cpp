/*
 * Turns a journal into checksummed bytes and back, either while a run is recorded (JournalWriter)
 * or from a whole Journal in memory (journalBytes). The layout is a header, one Start block, zero
 * or more Frames blocks and one End block; each block has its kind and length before the payload
 * and a checksum after it. Out and In are the two matching little-endian ends. Values carry no
 * tags, so each write function and its read function must go through the same fields in the same
 * order. parseJournal checks a block's bounds and checksum before it decodes the payload.
 */
#include "engine/journal/journal_file.hpp"

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/input/keys.hpp"

namespace engine {

namespace {

// Strings (saved keys, scene and control names) longer than this are damage, not data.
constexpr std::uint32_t kMaxText = 4096;

}  // namespace

// The common reflected CRC-32, one table step per byte. Starting from all ones makes leading zero
// bytes count, and the final inversion gives 0 for an empty span.
std::uint32_t journalChecksum(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // Eight shifts, one per bit of the index. For i = 128 the first seven only move the
            // bit down to 1, and the eighth gives 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

// ---------------------------------------------------------------- writing

class Out {
  public:
    void u8(std::uint8_t v) { bytes.push_back(v); }
    // Lowest byte first, by shifts, so the file does not depend on the machine's byte order:
    // 0x01020304 becomes 04 03 02 01.
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // The bit pattern is stored, not a decimal form, so a replay gets the very same float: 1.0f is
    // 0x3F800000, written 00 00 80 3F.
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void f64(double v) { u64(std::bit_cast<std::uint64_t>(v)); }
    // A 32-bit byte length, then the bytes without a terminator: "Jump" takes 4 + 4 = 8 bytes.
    // In::text refuses lengths above kMaxText.
    void text(const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    std::vector<std::uint8_t> bytes;
};

// A field added, removed or moved here needs the same change in readStart, and a new
// kJournalFormatVersion so that files of the old layout are refused by their version.
void writeStart(Out& o, const JournalStart& s) {
    o.text(s.gameVersion);
    o.u32(s.seed);
    o.text(s.scene);
    o.text(s.ads);
    o.i32(s.date.year);
    o.i32(s.date.month);
    o.i32(s.date.day);
    o.u8(s.reachability);
    o.i32(s.quality);
    o.u32(static_cast<std::uint32_t>(s.savedKeys.size()));
    for (const auto& [key, value] : s.savedKeys) {
        o.text(key);
        o.i32(value);
    }
}

// Only the fields that the kind uses are written; readEvent leaves the others at their defaults,
// so a value set in an unused field is lost. Kinds and codes go out as enum numbers, which makes
// the order of those enums part of the file format.
void writeEvent(Out& o, const JournalEvent& e) {
    using K = JournalEvent::Kind;
    o.u8(static_cast<std::uint8_t>(e.kind));
    switch (e.kind) {
        case K::Key:
        case K::PadButton:
            o.u8(e.code);
            o.u8(e.on ? 1 : 0);
            break;
        case K::PadAxis:
            o.u8(e.code);
            o.f32(e.x);
            break;
        case K::OnScreenLayer:
            o.u8(e.on ? 1 : 0);
            break;
        case K::PlayScript:
            o.u32(static_cast<std::uint32_t>(e.script.size()));
            // All three codes and the name are written whatever the control's kind, so a step has
            // one layout: 21 bytes plus the name's length.
            for (const InputScript::Step& s : e.script) {
                o.u8(s.byFrame ? 1 : 0);
                o.f64(s.at);
                o.u8(static_cast<std::uint8_t>(s.control.kind));
                o.u8(static_cast<std::uint8_t>(s.control.key));
                o.u8(static_cast<std::uint8_t>(s.control.padButton));
                o.u8(static_cast<std::uint8_t>(s.control.padAxis));
                o.text(s.control.name);
                o.f32(s.value);
            }
            break;
        case K::PointerDown:
        case K::PointerMove:
        case K::PointerUp:
            o.i32(e.a);
            o.f32(e.x);
            o.f32(e.y);
            break;
        case K::ScreenSize:
            o.i32(e.a);
            o.i32(e.b);
            break;
        case K::SavedKey:
            o.text(e.name);
            o.i32(e.a);
            break;
        case K::Quality:
            o.i32(e.a);
            break;
        case K::ReleaseAll:
        case K::Touch:
        case K::StopScript:
        case K::CancelPointers:
            break;
    }
}

void writeFrames(Out& o, const std::vector<JournalFrame>& frames) {
    o.u32(static_cast<std::uint32_t>(frames.size()));
    for (const JournalFrame& f : frames) {
        o.f32(f.seconds);
        o.u32(static_cast<std::uint32_t>(f.events.size()));
        for (const JournalEvent& e : f.events) writeEvent(o, e);
    }
}

// parseJournal looks for the first block at kJournalHeaderSize, so that constant has to equal the
// magic's size plus the 4 bytes of the version.
std::vector<std::uint8_t> headerBytes() {
    Out o;
    for (char c : kJournalMagic) o.u8(static_cast<std::uint8_t>(c));
    o.u32(kJournalFormatVersion);
    return o.bytes;
}

std::vector<std::uint8_t> blockBytes(JournalBlock kind, const std::vector<std::uint8_t>& payload) {
    Out o;
    o.u32(static_cast<std::uint32_t>(kind));
    o.u32(static_cast<std::uint32_t>(payload.size()));
    o.bytes.insert(o.bytes.end(), payload.begin(), payload.end());
    // Taken before it is appended, so it covers kind, length and payload but not itself. An End
    // block, with its 16-byte payload, comes to 4 + 4 + 16 + 4 = 28 bytes.
    o.u32(journalChecksum(o.bytes));
    return o.bytes;
}

// ---------------------------------------------------------------- reading

// Reads one block's payload; every overrun is damage inside the block (its checksum held, so
// the writer did not make it: another program or format did).
class In {
  public:
    In(std::span<const std::uint8_t> bytes, std::string where)
        : bytes_(bytes), where_(std::move(where)) {}

    std::uint8_t u8() {
        need(1);
        return bytes_[at_++];
    }
    std::uint32_t u32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        return v;
    }
    std::uint64_t u64() {
        // Read in a statement of its own: the operands of | have no fixed order of evaluation, and
        // two u32() calls in one expression could swap the halves.
        const std::uint64_t low = u32();
        return low | (static_cast<std::uint64_t>(u32()) << 32);
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() { return std::bit_cast<float>(u32()); }
    double f64() { return std::bit_cast<double>(u64()); }
    std::string text() {
        const std::uint32_t n = u32();
        // Checked before need(), so an absurd length is reported as such and not as a block that
        // ends too soon.
        if (n > kMaxText) bad(fmt::format("a text of {} bytes", n));
        need(n);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return s;
    }
    // A count of items that each take at least `itemBytes`: more than the block holds is damage.
    std::uint32_t count(std::size_t itemBytes) {
        // Lets callers reserve or loop on the count without a damaged number asking for huge
        // memory. The product is taken in 64 bits, where a 32-bit count times a small item size
        // cannot wrap.
        const std::uint32_t n = u32();
        if (static_cast<std::uint64_t>(n) * itemBytes > bytes_.size() - at_)
            bad(fmt::format("a count of {} that the block cannot hold", n));
        return n;
    }
    bool done() const { return at_ == bytes_.size(); }
    [[noreturn]] void bad(const std::string& what) const {
        throw JournalError("damaged: " + where_ + " holds " + what);
    }

  private:
    // Every read passes through here before at_ moves, so at_ stays within the span and the
    // subtraction cannot go below zero. Comparing what is left also avoids an overflow in at_ + n.
    void need(std::size_t n) const {
        if (bytes_.size() - at_ < n) throw JournalError("damaged: " + where_ + " ends too soon");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string where_;
};

JournalStart readStart(In& in) {
    JournalStart s;
    s.gameVersion = in.text();
    s.seed = in.u32();
    s.scene = in.text();
    s.ads = in.text();
    s.date.year = in.i32();
    s.date.month = in.i32();
    s.date.day = in.i32();
    if (!isValidDate(s.date)) in.bad("an invalid date");
    s.reachability = in.u8();
    if (s.reachability > 2) in.bad("an unknown network state");
    s.quality = in.i32();
    // The smallest saved key is an empty text (4 bytes) and its value (4 bytes).
    const std::uint32_t keys = in.count(8);
    for (std::uint32_t i = 0; i < keys; ++i) {
        // The key must be read before its value. Both reads as arguments of one call could run in
        // either order.
        std::string key = in.text();
        s.savedKeys.emplace_back(std::move(key), in.i32());
    }
    return s;
}

// Guards the casts to the control enums. `count` is the number of enumerators, so the last valid
// code is one less: with kPadAxisCount at 6, 5 (RightTrigger) passes and 6 is refused.
std::uint8_t codeBelow(In& in, std::size_t count, const char* what) {
    const std::uint8_t c = in.u8();
    if (c >= count) in.bad(fmt::format("an unknown {} {}", what, c));
    return c;
}

// Only 0 and 1 are taken, the two values the writer gives; another byte means the fields are out
// of step.
bool flag(In& in) {
    const std::uint8_t v = in.u8();
    if (v > 1) in.bad(fmt::format("a flag of {}", v));
    return v == 1;
}

InputScript::Step readStep(In& in) {
    InputScript::Step s;
    s.byFrame = flag(in);
    s.at = in.f64();
    // isfinite also turns away NaN, which the comparison with 0 alone would let through.
    if (!std::isfinite(s.at) || s.at < 0.0) in.bad("a script step at no time");
    const std::uint8_t kind = in.u8();
    if (kind > static_cast<std::uint8_t>(InputControl::Kind::Axis))
        in.bad(fmt::format("an unknown control kind {}", kind));
    s.control.kind = static_cast<InputControl::Kind>(kind);
    // The codes that the control's kind does not use are checked as well, since writeEvent stores
    // them for every step.
    s.control.key = static_cast<Key>(codeBelow(in, kKeyCount, "key"));
    s.control.padButton = static_cast<PadButton>(codeBelow(in, kPadButtonCount, "pad button"));
    s.control.padAxis = static_cast<PadAxis>(codeBelow(in, kPadAxisCount, "pad axis"));
    s.control.name = in.text();
    s.value = in.f32();
    return s;
}

JournalEvent readEvent(In& in) {
    using K = JournalEvent::Kind;
    JournalEvent e;
    const std::uint8_t kind = in.u8();
    // Kinds start at 1, so a zero byte is refused. Last must name the final enumerator: a kind
    // added after it would be written but not read back.
    if (kind < static_cast<std::uint8_t>(K::Key) || kind > static_cast<std::uint8_t>(K::Last))
        in.bad(fmt::format("an unknown input kind {}", kind));
    e.kind = static_cast<K>(kind);
    switch (e.kind) {
        case K::Key:
            e.code = codeBelow(in, kKeyCount, "key");
            e.on = flag(in);
            break;
        case K::PadButton:
            e.code = codeBelow(in, kPadButtonCount, "pad button");
            e.on = flag(in);
            break;
        case K::PadAxis:
            e.code = codeBelow(in, kPadAxisCount, "pad axis");
            e.x = in.f32();
            break;
        case K::OnScreenLayer:
            e.on = flag(in);
            break;
        case K::PlayScript: {
            // A step takes at least 21 bytes, so this bound refuses no list that fits, and it
            // keeps the reserve below in proportion to the block.
            const std::uint32_t n = in.count(20);
            e.script.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) e.script.push_back(readStep(in));
            break;
        }
        case K::PointerDown:
        case K::PointerMove:
        case K::PointerUp:
            e.a = in.i32();
            e.x = in.f32();
            e.y = in.f32();
            break;
        case K::ScreenSize:
            e.a = in.i32();
            e.b = in.i32();
            break;
        case K::SavedKey:
            e.name = in.text();
            e.a = in.i32();
            break;
        case K::Quality:
            e.a = in.i32();
            break;
        case K::ReleaseAll:
        case K::Touch:
        case K::StopScript:
        case K::CancelPointers:
            break;
    }
    return e;
}

// Appends to `frames`, because a long run is spread over several Frames blocks that parseJournal
// feeds in one after another.
void readFrames(In& in, std::vector<JournalFrame>& frames) {
    // An empty frame is 8 bytes: its seconds and an event count of 0.
    const std::uint32_t n = in.count(8);
    for (std::uint32_t i = 0; i < n; ++i) {
        JournalFrame f;
        f.seconds = in.f32();
        // A frame of exactly 0 seconds is accepted; negative, infinite and NaN lengths are not.
        if (!std::isfinite(f.seconds) || f.seconds < 0.0f) in.bad("a frame of no length");
        // The shortest events, such as Touch, are a lone kind byte.
        const std::uint32_t events = in.count(1);
        f.events.reserve(events);
        for (std::uint32_t k = 0; k < events; ++k) f.events.push_back(readEvent(in));
        frames.push_back(std::move(f));
    }
}

// Does no bounds check: the caller must know that four bytes exist at `at`.
std::uint32_t u32At(std::span<const std::uint8_t> b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
}

}  // namespace

bool operator==(const JournalEvent& a, const JournalEvent& b) {
    const auto sameStep = [](const InputScript::Step& s, const InputScript::Step& t) {
        return s.byFrame == t.byFrame && s.at == t.at && s.control.kind == t.control.kind &&
               s.control.key == t.control.key && s.control.padButton == t.control.padButton &&
               s.control.padAxis == t.control.padAxis && s.control.name == t.control.name &&
               s.value == t.value;
    };
    // Floats compare by value, so 0.0 equals -0.0 and an event with a NaN differs even from its
    // own copy. Passing both ends of both scripts makes lists of unequal length differ without
    // reading past the shorter one.
    return a.kind == b.kind && a.code == b.code && a.on == b.on && a.a == b.a && a.b == b.b &&
           a.x == b.x && a.y == b.y && a.name == b.name &&
           std::equal(a.script.begin(), a.script.end(), b.script.begin(), b.script.end(), sameStep);
}

// ---------------------------------------------------------------- JournalWriter

JournalWriter::JournalWriter(const std::filesystem::path& file, const JournalStart& start)
    : path_(file) {
    // Only a file that cannot be opened throws here on account of the disk. Failed writes are
    // noted in failed_ and reported by finish(), so they do not interrupt the run being recorded.
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_)
        throw JournalError(
            fmt::format("cannot write the journal {}: {}", file.string(), std::strerror(errno)));
    const std::vector<std::uint8_t> header = headerBytes();
    failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    Out o;
    writeStart(o, start);
    block(JournalBlock::Start, o.bytes);
}

// Closes a journal that finish() did not. Frames still pending are not written and there is no End
// block, so parseJournal reports the file as cut short.
JournalWriter::~JournalWriter() {
    if (file_) std::fclose(file_);
}

void JournalWriter::frame(JournalFrame frame) {
    pending_.push_back(std::move(frame));
    ++frameCount_;
    // Frames are gathered so that the 12 bytes around a block are shared by many of them.
    if (pending_.size() >= kFramesPerBlock) flushFrames();
}

void JournalWriter::flushFrames() {
    // Keeps finish() from adding an empty block when the last frame just filled one, or when there
    // were no frames.
    if (pending_.empty()) return;
    Out o;
    writeFrames(o, pending_);
    pending_.clear();
    block(JournalBlock::Frames, o.bytes);
}

void JournalWriter::block(JournalBlock kind, const std::vector<std::uint8_t>& payload) {
    if (!file_) return;
    const std::vector<std::uint8_t> b = blockBytes(kind, payload);
    // The flush hands each block to the system at once, so if the program dies later, the blocks
    // already written are not stuck in the stream's buffer.
    if (std::fwrite(b.data(), 1, b.size(), file_) != b.size() || std::fflush(file_) != 0)
        failed_ = true;
}

// Must come after the last frame. A second call finds no open file and throws.
void JournalWriter::finish(std::uint64_t endHash) {
    flushFrames();
    Out o;
    o.u64(frameCount_);
    o.u64(endHash);
    block(JournalBlock::End, o.bytes);
    // Closing can be what reveals a failed write, so its result counts too. file_ is cleared
    // either way, which keeps the destructor from closing it again.
    const bool closed = file_ && std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !closed)
        throw JournalError(fmt::format(
            "the journal {} could not be written whole (is the disk full?)", path_.string()));
}

// ---------------------------------------------------------------- reading

std::vector<std::uint8_t> journalBytes(const Journal& journal) {
    std::vector<std::uint8_t> out = headerBytes();
    const auto add = [&out](const std::vector<std::uint8_t>& b) {
        out.insert(out.end(), b.begin(), b.end());
    };
    Out start;
    writeStart(start, journal.start);
    add(blockBytes(JournalBlock::Start, start.bytes));
    // Cuts the frames where JournalWriter would, so the same run gives the same bytes by both
    // ways. Were kFramesPerBlock 4, ten frames would make blocks of 4, 4 and 2; the min below
    // keeps the last one within the vector.
    for (std::size_t i = 0; i < journal.frames.size(); i += JournalWriter::kFramesPerBlock) {
        const auto first = journal.frames.begin() + static_cast<std::ptrdiff_t>(i);
        const auto last = journal.frames.begin() +
                          static_cast<std::ptrdiff_t>(
                              std::min(journal.frames.size(), i + JournalWriter::kFramesPerBlock));
        Out frames;
        writeFrames(frames, std::vector<JournalFrame>(first, last));
        add(blockBytes(JournalBlock::Frames, frames.bytes));
    }
    Out end;
    end.u64(journal.frames.size());
    end.u64(journal.endHash);
    add(blockBytes(JournalBlock::End, end.bytes));
    return out;
}

Journal parseJournal(std::span<const std::uint8_t> bytes) {
    // Comes before the header length check, so a file of another type is called "not a journal"
    // and only one that begins with the magic can be called cut short.
    if (bytes.size() < sizeof kJournalMagic ||
        std::memcmp(bytes.data(), kJournalMagic, sizeof kJournalMagic) != 0)
        throw JournalError("not a journal (it does not start with the journal's magic number)");
    if (bytes.size() < kJournalHeaderSize)
        throw JournalError(fmt::format("cut short: the header has {} of its {} bytes", bytes.size(),
                                       kJournalHeaderSize));
    const std::uint32_t version = u32At(bytes, sizeof kJournalMagic);
    if (version != kJournalFormatVersion)
        throw JournalError(fmt::format("journal format version {}; this game reads version {}",
                                       version, kJournalFormatVersion));
    Journal journal;
    bool started = false, ended = false;
    std::uint64_t endFrames = 0;
    std::size_t at = kJournalHeaderSize;
    for (int number = 1; at < bytes.size(); ++number) {
        const std::string where = fmt::format("block {}", number);
        if (ended) throw JournalError("damaged: bytes follow the end block");
        // Ensures that kind and length can be read, and that the subtraction of 8 below does not
        // wrap.
        if (bytes.size() - at < 8)
            throw JournalError(fmt::format("cut short: {} has no whole heading", where));
        const std::uint32_t kind = u32At(bytes, at);
        const std::uint32_t length = u32At(bytes, at + 4);
        // The sum is made in 64 bits: in 32 bits a length of 0xFFFFFFFF plus 4 would wrap to 3 and
        // pass.
        if (bytes.size() - at - 8 < static_cast<std::uint64_t>(length) + 4)
            throw JournalError(fmt::format("cut short: {} ends past the end of the file", where));
        const std::span<const std::uint8_t> covered = bytes.subspan(at, 8 + length);
        if (journalChecksum(covered) != u32At(bytes, at + 8 + length))
            throw JournalError(fmt::format("damaged: {} fails its checksum", where));
        // Limited to this block's payload, so a wrong count or length inside it cannot read on
        // into the checksum or the next block.
        In in(covered.subspan(8), where);
        switch (static_cast<JournalBlock>(kind)) {
            case JournalBlock::Start:
                if (started) in.bad("a second start");
                journal.start = readStart(in);
                started = true;
                break;
            case JournalBlock::Frames:
                if (!started) in.bad("frames before the start");
                readFrames(in, journal.frames);
                break;
            case JournalBlock::End:
                if (!started) in.bad("the end before the start");
                endFrames = in.u64();
                journal.endHash = in.u64();
                ended = true;
                break;
            default:
                in.bad(fmt::format("an unknown kind of block ({})", kind));
        }
        // A payload must be used up exactly; leftovers show that writer and reader disagree on the
        // layout.
        if (!in.done()) in.bad("bytes after its last value");
        at += 8 + length + 4;
    }
    // An End block is accepted only after a Start, so passing this check also proves that the
    // start was read.
    if (!ended)
        throw JournalError("cut short: the journal has no end block (the recording stopped early)");
    // Block checksums cannot notice a whole Frames block missing or repeated; the total can.
    if (endFrames != journal.frames.size())
        throw JournalError(
            fmt::format("damaged: the end block counts {} frames, the blocks hold {}", endFrames,
                        journal.frames.size()));
    return journal;
}

Journal readJournal(const std::filesystem::path& file) {
    std::error_code ec;
    // An error here is passed over, since file_size sets `ec` afresh and its error is the one
    // reported.
    if (std::filesystem::is_directory(file, ec)) throw JournalError("it is a folder");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw JournalError(ec.message());
    // Tested before the buffer is allocated, as the whole file is read into memory.
    if (size > kJournalMaxFileSize)
        throw JournalError(fmt::format("{} bytes is more than a journal may hold ({})", size,
                                       kJournalMaxFileSize));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw JournalError(std::strerror(errno));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a read error and a file that shrank after its size was taken.
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        throw JournalError("it could not be read whole");
    return parseJournal(bytes);
}

}  // namespace engine
