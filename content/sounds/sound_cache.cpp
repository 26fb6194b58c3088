/*
 * Turns lists of float buffers into one checked binary file per sound and back again. A file holds
 * the magic bytes, the length and text of the version, the number of takes, then each take as a
 * sample count and its floats, and last a checksum of all that precedes it. Reading walks the same
 * layout in the same order, so a change to one side needs the same change on the other. Callers
 * normally go through obtain(), which tries read() first and falls back to making the buffers and
 * calling write().
 */
#include "content/sounds/sound_cache.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/log.hpp"

namespace content::sounds {

namespace {

constexpr char kMagic[8] = {'S', 'T', 'S', 'O', 'U', 'N', 'D', 'S'};
// The longest music loop is a few megabytes of floats; anything far larger is not ours.
constexpr std::uintmax_t kLargestFile = 64u << 20;

// The xor comes before the multiplication, so the order of the bytes counts as well as their
// values; the product wraps modulo 2^64.
std::uint64_t checksum(const unsigned char* p, std::size_t n) {
    // FNV-1a: finds cut-short and flipped bytes; not meant to stop tampering.
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// A flat layout in the machine's own byte order: the cache never leaves the machine, and a
// file from elsewhere fails its version or its checksum.
template <class T>
void put(std::vector<unsigned char>& out, const T& v) {
    // Copies the object's raw bytes, so T has to be a plain value without pointers. Callers cast
    // to a fixed-width type first, because the reader takes back exactly sizeof(T) bytes.
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
}

// A cursor over bytes it does not own: the buffer must outlive it and every pointer take()
// returns. A request for more than is left gives null and does not move the cursor.
class Reader {
  public:
    Reader(const unsigned char* p, std::size_t n) : p_(p), end_(p + n) {}
    template <class T>
    bool get(T& v) {
        const unsigned char* at = take(sizeof(T));
        if (at) std::memcpy(&v, at, sizeof(T));
        return at != nullptr;
    }
    const unsigned char* take(std::size_t n) {
        // Compares with the bytes left instead of forming p_ + n, which a huge length could push
        // past the buffer.
        if (static_cast<std::size_t>(end_ - p_) < n) return nullptr;
        const unsigned char* at = p_;
        p_ += n;
        return at;
    }
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }

  private:
    const unsigned char* p_;
    const unsigned char* end_;
};

}  // namespace

std::filesystem::path SoundCache::userFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "stomptown";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "stomptown";
    return {};
}

std::filesystem::path SoundCache::fileFor(const std::string& name) const {
    std::string safe = name.empty() ? std::string("unnamed") : name;
    for (char& c : safe) {
        // Anything else becomes an underscore, path separators included, so "a/b" gives
        // "sound-a_b.cache" and stays in the folder. Names must therefore differ in more than
        // their replaced characters.
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!keep) c = '_';
    }
    return folder_ / ("sound-" + safe + ".cache");
}

// Each failure ends in nullopt, so the caller simply makes the sound: a missing file silently, a
// damaged one with a warning, another version or number of takes with an info line.
std::optional<std::vector<Buffer>> SoundCache::read(const std::string& name, int takes) const {
    if (folder_.empty()) return std::nullopt;
    const std::filesystem::path path = fileFor(name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::vector<unsigned char> file;
    // The size is checked before the allocation. When it is out of range or the read falls short,
    // the vector stays or becomes empty, which the length test below reports as damage.
    if (!ec && size > 0 && size <= kLargestFile) {
        std::ifstream in(path, std::ios::binary);
        file.resize(static_cast<std::size_t>(size));
        if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(size)))
            file.clear();
    }
    auto damaged = [&] {
        engine::log().warn("sound cache {}: damaged or unreadable; making the sound again",
                           path.string());
        return std::nullopt;
    };
    // At least 16 bytes are needed, which also keeps the subtraction below from wrapping.
    if (file.size() < sizeof kMagic + sizeof(std::uint64_t)) return damaged();
    const std::size_t body = file.size() - sizeof(std::uint64_t);
    std::uint64_t sum = 0;
    std::memcpy(&sum, file.data() + body, sizeof sum);
    Reader r(file.data(), body);
    const unsigned char* magic = r.take(sizeof kMagic);
    if (!magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
        checksum(file.data(), body) != sum)
        return damaged();
    std::uint32_t versionSize = 0;
    const unsigned char* version = nullptr;
    if (!r.get(versionSize) || !(version = r.take(versionSize))) return damaged();
    std::uint32_t stored = 0;
    if (std::string_view(reinterpret_cast<const char*>(version), versionSize) != version_ ||
        !r.get(stored) || stored != static_cast<std::uint32_t>(takes)) {
        engine::log().info(
            "sound cache {}: made by another synthesiser or with other takes; making it again",
            path.string());
        return std::nullopt;
    }
    std::vector<Buffer> out(static_cast<std::size_t>(takes));
    for (Buffer& b : out) {
        std::uint64_t n = 0;
        // Dividing the bytes left avoids an overflow in n * sizeof(float): with 10 bytes left and
        // 4-byte floats, a count of 2 passes and 3 is damage.
        if (!r.get(n) || n > r.left() / sizeof(float)) return damaged();
        b.resize(static_cast<std::size_t>(n));
        const unsigned char* samples = r.take(b.size() * sizeof(float));
        if (!b.empty()) std::memcpy(b.data(), samples, b.size() * sizeof(float));
    }
    // Bytes left over mean the counts do not describe the whole body.
    if (r.left() != 0) return damaged();
    return out;
}

bool SoundCache::write(const std::string& name, const std::vector<Buffer>& takes) const {
    if (folder_.empty()) return false;
    const std::filesystem::path path = fileFor(name);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        engine::log().warn("sound cache: cannot make folder {}: {}", folder_.string(),
                           ec.message());
        return false;
    }
    std::vector<unsigned char> bytes(kMagic, kMagic + sizeof kMagic);
    // The widths here and below must match the reader's: 32 bits for the version length and the
    // number of takes, 64 for each sample count.
    put(bytes, static_cast<std::uint32_t>(version_.size()));
    bytes.insert(bytes.end(), version_.begin(), version_.end());
    put(bytes, static_cast<std::uint32_t>(takes.size()));
    for (const Buffer& b : takes) {
        put(bytes, static_cast<std::uint64_t>(b.size()));
        const auto* p = reinterpret_cast<const unsigned char*>(b.data());
        bytes.insert(bytes.end(), p, p + b.size() * sizeof(float));
    }
    // The sum is worked out before put() appends it, so it covers everything but itself.
    put(bytes, checksum(bytes.data(), bytes.size()));

    // Written beside the real name (one temporary name per process, so that two games or tests
    // starting at once do not write into one file), then renamed over it.
    const std::filesystem::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last bytes, so a full disk shows up in fail() before the rename.
        out.close();
        ok = !out.fail();
    }
    if (ok) {
        // Both names are in one folder, so the rename replaces the old file in one step and a
        // reader finds either the old contents or the new.
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        engine::log().warn("sound cache: cannot write {}", path.string());
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

std::vector<Buffer> SoundCache::obtain(const std::string& name, int takes,
                                       const std::function<Buffer(int take)>& make) const {
    if (auto cached = read(name, takes)) return std::move(*cached);
    std::vector<Buffer> made;
    for (int t = 0; t < takes; ++t) made.push_back(make(t));
    // The result is not needed: after a failed write the sound is still returned, and the next run
    // makes it again.
    write(name, made);
    return made;
}

}  // namespace content::sounds
