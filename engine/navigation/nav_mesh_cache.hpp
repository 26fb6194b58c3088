#pragma once
// Baked navigation meshes kept on disk, so a generated city bakes once per generator version
// and seed instead of on every load. One file per key name in the given folder (the game's
// data folder); its header holds a magic, the format version, the whole key, the bake settings
// and a checksum of the mesh. A file that is missing, damaged or made for another key or other
// settings is baked again and replaced; the file is written to a temporary name and renamed
// over the old one, so a crash never leaves half a file under the real name.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/navigation/nav_mesh.hpp"

namespace engine {

class Scene;

struct NavMeshCacheKey {
    // What generated the geometry ("city1"); names the file (letters, digits, '-' and '_'
    // are kept, anything else becomes '_').
    std::string name;
    // Raised by the generator whenever the same seed would give other geometry.
    std::uint32_t generatorVersion = 0;
    std::uint64_t seed = 0;
};

class NavMeshCache {
  public:
    enum class Outcome {
        Hit,       // read from the file
        Missing,   // no file yet
        Damaged,   // unreadable, cut short, wrong magic or checksum
        OtherKey,  // made by another generator version, seed, settings or file format
    };
    struct Result {
        std::shared_ptr<NavMesh> mesh;  // null when read found nothing usable
        Outcome outcome = Outcome::Missing;
    };

    explicit NavMeshCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileFor(const NavMeshCacheKey& key) const;

    // The cached mesh for the key and settings (the thread count does not matter).
    Result read(const NavMeshCacheKey& key, const NavMeshSettings& settings) const;
    // Replaces the file for the key. False, with the reason in the log, when it cannot be
    // written (the mesh in hand stays usable).
    bool write(const NavMeshCacheKey& key, const NavMeshSettings& settings,
               const NavMesh& mesh) const;
    // The cached mesh; otherwise the scene baked now and written for the next load (the
    // outcome says why it was baked).
    Result obtain(const Scene& scene, const NavMeshCacheKey& key,
                  const NavMeshSettings& settings) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace engine
