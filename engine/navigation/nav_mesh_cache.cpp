/*
 * Turns a navigation mesh into flat bytes and back, and keeps those bytes in one file per key
 * name. A load first tries the file: magic, key, checksum and then the mesh itself must all hold
 * up, or the scene is baked and the result written for next time. Writing and reading share one
 * layout with no field tags, so both sides must list the same fields in the same order and widths.
 * Apart from the folder path, nothing is remembered between calls; what is known about a cached
 * mesh is in its file.
 */
#include "engine/navigation/nav_mesh_cache.hpp"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/internal/recast_tiles.hpp"

namespace engine {

namespace {

// Eight bytes without a closing zero, so it is written and compared by size, not as a string.
constexpr char kMagic[8] = {'S', 'T', 'N', 'A', 'V', 'M', 'S', 'H'};
// Raised whenever the layout below or Detour's tile format changes.
constexpr std::uint32_t kFormatVersion = 1;
// A city's mesh is a few megabytes; anything far larger is not one of ours.
constexpr std::streamoff kLargestFile = 256ll << 20;

// Little helpers for a flat byte layout in the machine's own byte order (the cache never
// leaves the machine; a file from elsewhere fails its checksum or its key).
class Writer {
  public:
    // Copies the value's memory as it is, so T must be a plain type without pointers. Its size
    // sets the layout: lengths are cast to fixed widths to match what the reader fetches.
    template <class T>
    void put(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void putBytes(const unsigned char* p, std::size_t n) { bytes.insert(bytes.end(), p, p + n); }
    std::vector<unsigned char> bytes;
};

// Walks over bytes it does not own: the buffer must outlive the reader and every pointer take()
// returns. A failed read leaves the position where it was.
class Reader {
  public:
    Reader(const unsigned char* p, std::size_t n) : p_(p), end_(p + n) {}
    template <class T>
    bool get(T& v) {
        if (static_cast<std::size_t>(end_ - p_) < sizeof(T)) return false;
        // A name of five letters leaves what follows unaligned, so the value is copied out instead
        // of read in place.
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return true;
    }
    const unsigned char* take(std::size_t n) {
        // Compares with the bytes left; adding a huge n from a damaged file to the pointer could
        // overflow.
        if (static_cast<std::size_t>(end_ - p_) < n) return nullptr;
        const unsigned char* at = p_;
        p_ += n;
        return at;
    }
    bool done() const { return p_ == end_; }

  private:
    const unsigned char* p_;
    const unsigned char* end_;
};

std::uint64_t checksum(const unsigned char* p, std::size_t n) {
    // FNV-1a: finds cut-short and flipped bytes; not meant to stop tampering.
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Seven floats and an int, 32 bytes, in the order getSettings() reads them. The thread count is
// left out, as it must not make a file unusable. A new setting that shapes the mesh belongs in
// both functions, with a raised format version; otherwise old files would still match.
void putSettings(Writer& w, const NavMeshSettings& s) {
    w.put(s.agentRadius);
    w.put(s.agentHeight);
    w.put(s.maxClimb);
    w.put(s.maxSlope);
    w.put(s.cellSize);
    w.put(s.cellHeight);
    w.put(s.tileSize);
    w.put(s.minRegionArea);
}

bool getSettings(Reader& r, NavMeshSettings& s) {
    return r.get(s.agentRadius) && r.get(s.agentHeight) && r.get(s.maxClimb) && r.get(s.maxSlope) &&
           r.get(s.cellSize) && r.get(s.cellHeight) && r.get(s.tileSize) && r.get(s.minRegionArea);
}

// Everything that must match for a file to serve a load: the format, the key, the settings.
std::vector<unsigned char> keyBytes(const NavMeshCacheKey& key, const NavMeshSettings& settings) {
    // The name's length comes before its letters, so the fields after it cannot be mistaken for
    // part of it. For "city1" this gives 4 + 4 + 8 + 4 + 5 + 32 = 57 bytes. Settings are sanitized
    // first, so two that clean up to the same values share a file.
    Writer w;
    w.put(kFormatVersion);
    w.put(key.generatorVersion);
    w.put(key.seed);
    w.put(static_cast<std::uint32_t>(key.name.size()));
    w.putBytes(reinterpret_cast<const unsigned char*>(key.name.data()), key.name.size());
    putSettings(w, detail::sanitized(settings));
    return w.bytes;
}

// "old town/1" gives "navmesh-old_town_1.cache"; with separators replaced, the file stays directly
// in the cache folder. Names such as "a b" and "a_b" meet in one file, and the full name inside
// the key tells them apart.
std::string fileNameFor(const std::string& name) {
    std::string safe = name.empty() ? std::string("unnamed") : name;
    for (char& c : safe) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!keep) c = '_';
    }
    return "navmesh-" + safe + ".cache";
}

// write() may take only part: of 1000 bytes it might accept 600, and the loop offers the other
// 400. On failure errno is left for the caller to report.
bool writeAll(int fd, const unsigned char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t done = ::write(fd, p, n);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += done;
        n -= static_cast<std::size_t>(done);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- the mesh as bytes

std::vector<unsigned char> NavMesh::toBytes() const {
    Writer w;
    putSettings(w, settings_);
    // A mesh without Detour data still writes a block of zeros, which keeps the layout the same;
    // fromBytes() sees the tile count of 0 and ignores it.
    const dtNavMeshParams empty{};
    const dtNavMeshParams& params = mesh_ ? *mesh_->getParams() : empty;
    w.put(params);
    // The count stands before the tiles, hence two passes. Both must skip the same slots, or the
    // reader would expect more or fewer tiles than follow.
    std::uint32_t tiles = 0;
    if (mesh_)
        for (int i = 0; i < mesh_->getMaxTiles(); ++i) {
            // The cast picks Detour's public const getTile(); the other overload is private.
            const dtMeshTile* t = static_cast<const dtNavMesh*>(mesh_)->getTile(i);
            tiles += t && t->header && t->dataSize > 0 ? 1 : 0;
        }
    w.put(tiles);
    if (mesh_)
        for (int i = 0; i < mesh_->getMaxTiles(); ++i) {
            const dtMeshTile* t = static_cast<const dtNavMesh*>(mesh_)->getTile(i);
            if (!t || !t->header || t->dataSize <= 0) continue;
            w.put(static_cast<std::uint32_t>(t->dataSize));
            w.putBytes(t->data, static_cast<std::size_t>(t->dataSize));
        }
    return w.bytes;
}

// Gives null for anything that does not fit exactly; the half-built mesh then goes with its shared
// pointer.
std::shared_ptr<NavMesh> NavMesh::fromBytes(const std::vector<unsigned char>& bytes) {
    Reader r(bytes.data(), bytes.size());
    std::shared_ptr<NavMesh> m(new NavMesh());
    dtNavMeshParams params{};
    std::uint32_t tiles = 0;
    if (!getSettings(r, m->settings_) || !r.get(params) || !r.get(tiles)) return nullptr;
    // An empty mesh is a valid result, provided nothing follows the count.
    if (tiles == 0) return r.done() ? m : nullptr;
    if (params.maxTiles <= 0 || params.maxPolys <= 0 || !m->init(&params)) return nullptr;
    for (std::uint32_t i = 0; i < tiles; ++i) {
        std::uint32_t size = 0;
        const unsigned char* data = r.get(size) ? r.take(size) : nullptr;
        // addTile() reads the header at once, so a whole one must be there.
        if (!data || size < sizeof(dtMeshHeader)) return nullptr;
        // Detour takes over this block and releases it with dtFree, so it has to come from
        // dtAlloc.
        auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!copy) return nullptr;
        std::memcpy(copy, data, size);
        // Detour checks the tile's magic and version and that its place is free.
        if (dtStatusFailed(
                m->mesh_->addTile(copy, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
            // A refused tile was not taken over and still belongs to this function.
            dtFree(copy);
            return nullptr;
        }
    }
    if (!r.done() || !m->finish()) return nullptr;
    return m;
}

// ---------------------------------------------------------------- the cache file

std::filesystem::path NavMeshCache::fileFor(const NavMeshCacheKey& key) const {
    // Only the name counts, so a new seed or generator version replaces the old file instead of
    // adding one.
    return folder_ / fileNameFor(key.name);
}

// Only a Hit carries a mesh. The key is compared before the checksum, so a file made for something
// else is reported as OtherKey without its payload being examined.
NavMeshCache::Result NavMeshCache::read(const NavMeshCacheKey& key,
                                        const NavMeshSettings& settings) const {
    const std::filesystem::path path = fileFor(key);
    std::error_code ec;
    // The error code overload does not throw; a failed lookup counts as Missing.
    if (!std::filesystem::exists(path, ec)) return {nullptr, Outcome::Missing};
    std::vector<unsigned char> file;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (in.is_open()) {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        in.seekg(0, std::ios::beg);
        // tellg() gives -1 on failure. A size outside the range leaves the buffer empty, which the
        // next test reports as Damaged, like a file of zero bytes.
        if (size >= 0 && size <= kLargestFile) {
            file.resize(static_cast<std::size_t>(size));
            in.read(reinterpret_cast<char*>(file.data()), size);
        }
    }
    if (!in.is_open() || !in.good() || file.empty()) {
        log().warn("navigation cache {}: cannot be read; baking again", path.string());
        return {nullptr, Outcome::Damaged};
    }
    Reader r(file.data(), file.size());
    const unsigned char* magic = r.take(sizeof kMagic);
    std::uint32_t keySize = 0;
    const unsigned char* keyAt = nullptr;
    std::uint64_t payloadSize = 0, sum = 0;
    if (!magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !r.get(keySize) ||
        !(keyAt = r.take(keySize))) {
        log().warn("navigation cache {}: not a cache file; baking again", path.string());
        return {nullptr, Outcome::Damaged};
    }
    const std::vector<unsigned char> wanted = keyBytes(key, settings);
    // Sizes first, so memcmp never runs past the shorter key.
    if (keySize != wanted.size() || std::memcmp(keyAt, wanted.data(), keySize) != 0) {
        log().debug(
            "navigation cache {}: made for another city version, seed or settings; "
            "baking again",
            path.string());
        return {nullptr, Outcome::OtherKey};
    }
    const unsigned char* payload = nullptr;
    // The payload must end exactly at the end of the file, so appended bytes count as damage too.
    if (!r.get(payloadSize) || !r.get(sum) ||
        !(payload = r.take(static_cast<std::size_t>(payloadSize))) || !r.done() ||
        checksum(payload, static_cast<std::size_t>(payloadSize)) != sum) {
        log().warn("navigation cache {}: damaged; baking again", path.string());
        return {nullptr, Outcome::Damaged};
    }
    auto mesh = NavMesh::fromBytes(
        std::vector<unsigned char>(payload, payload + static_cast<std::size_t>(payloadSize)));
    if (!mesh) {
        log().warn("navigation cache {}: holds no usable mesh; baking again", path.string());
        return {nullptr, Outcome::Damaged};
    }
    return {std::move(mesh), Outcome::Hit};
}

bool NavMeshCache::write(const NavMeshCacheKey& key, const NavMeshSettings& settings,
                         const NavMesh& mesh) const {
    const std::filesystem::path path = fileFor(key);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        log().error("navigation cache: cannot make folder {}: {}", folder_.string(), ec.message());
        return false;
    }
    const std::vector<unsigned char> k = keyBytes(key, settings);
    const std::vector<unsigned char> payload = mesh.toBytes();
    // Magic, key size, key, payload size, checksum, payload, as read() expects. With the 57-byte
    // key of "city1" the payload starts at 8 + 4 + 57 + 8 + 8 = 85.
    Writer w;
    w.putBytes(reinterpret_cast<const unsigned char*>(kMagic), sizeof kMagic);
    w.put(static_cast<std::uint32_t>(k.size()));
    w.putBytes(k.data(), k.size());
    w.put(static_cast<std::uint64_t>(payload.size()));
    w.put(checksum(payload.data(), payload.size()));
    w.putBytes(payload.data(), payload.size());

    // Written beside the real name (one temporary name per process, so two games starting at
    // once do not write into one file), on disk, then renamed over it.
    const std::filesystem::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The data must reach the disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    bool ok = fd >= 0 && writeAll(fd, w.bytes.data(), w.bytes.size()) && ::fsync(fd) == 0;
    // Saved now, because close() may overwrite errno.
    const int err = errno;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok) {
        // Both names are in one folder, so the rename swaps the file in a single step and a reader
        // sees the old one or the new one.
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        log().error("navigation cache: cannot write {}: {}", path.string(),
                    ec ? ec.message() : std::string(std::strerror(err)));
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

NavMeshCache::Result NavMeshCache::obtain(const Scene& scene, const NavMeshCacheKey& key,
                                          const NavMeshSettings& settings) const {
    Result r = read(key, settings);
    // Tests the mesh, not the outcome; past this point the outcome stays as read() set it, telling
    // the caller why a bake was needed.
    if (r.mesh) return r;
    r.mesh = NavMesh::bake(scene, settings);
    // An empty bake is not stored, so the next load tries again. A failed write is only logged,
    // since the mesh in hand is still good.
    if (!r.mesh->empty()) write(key, settings, *r.mesh);
    return r;
}

}  // namespace engine
