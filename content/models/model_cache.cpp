/*
 * Keeps two process-wide tables, each behind its own mutex: render meshes by key, and box-shaped
 * collision meshes by a name that spells out their size. A request looks under the lock, builds on
 * a miss and returns the stored shared pointer, so equal keys yield the same object. Lookups also
 * run backwards, from a pointer to its name. Nothing here removes an entry, so the tables grow
 * with the number of distinct keys.
 */
#include "content/models/model_cache.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace content::models {

namespace {

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::shared_ptr<const engine::Mesh>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const engine::Mesh>, std::less<>> c;
    return c;
}

}  // namespace

// The key has to cover whatever changes the result, castsShadow included, since a hit returns the
// stored mesh without running make. A make that asks for its own key would recurse without end, as
// nothing is stored until it returns.
std::shared_ptr<const engine::Mesh> cachedModel(const std::string& key,
                                                const std::function<void(MeshBuilder&)>& make,
                                                bool castsShadow) {
    {
        const std::lock_guard lock(cacheMutex());
        if (auto it = cache().find(key); it != cache().end()) return it->second;
    }
    // Built outside the lock: a model may be made of other cached models.
    MeshBuilder b;
    make(b);
    auto mesh = b.share(key, castsShadow);
    const std::lock_guard lock(cacheMutex());
    // If two threads build the same key at once, emplace keeps the first mesh and both callers
    // return that one.
    auto [it, fresh] = cache().emplace(key, std::move(mesh));
    return it->second;
}

std::shared_ptr<const engine::Mesh> cachedModel(
    const std::string& key, const std::function<void(MeshBuilder&)>& make,
    const std::function<void(MeshBuilder&)>& makeDistant, float distantFrom) {
    {
        const std::lock_guard lock(cacheMutex());
        if (auto it = cache().find(key); it != cache().end()) return it->second;
    }
    // Must run while the lock is free, because this call takes the same non-recursive mutex.
    auto distant = cachedModel(key + ":distant", makeDistant);
    MeshBuilder b;
    make(b);
    // Uses build rather than share, as the two distant fields must be set before the mesh is
    // stored as const.
    auto mesh = std::make_shared<engine::Mesh>(b.build(key));
    mesh->distant = std::move(distant);
    mesh->distantFrom = distantFrom;
    const std::lock_guard lock(cacheMutex());
    auto [it, fresh] = cache().emplace(key, std::move(mesh));
    return it->second;
}

std::shared_ptr<const engine::Mesh> findCachedModel(std::string_view key) {
    const std::lock_guard lock(cacheMutex());
    const auto it = cache().find(key);
    return it == cache().end() ? nullptr : it->second;
}

std::string cachedModelKey(const engine::Mesh* mesh) {
    if (!mesh) return {};
    // A cached mesh is named by its key.
    const auto found = findCachedModel(mesh->name);
    // Another mesh may carry the same name, so the pointer decides.
    return found.get() == mesh ? mesh->name : std::string();
}

std::string sizeName(const engine::Vec3& size) {
    return fmt::format("{},{},{}", size.x, size.y, size.z);
}

std::optional<engine::Vec3> sizeFromName(std::string_view text) {
    engine::Vec3 size{0.0f};
    // For "14,30,14" the first two passes cut at the commas and the third takes all that is left.
    // A fourth number therefore fails, because strtof stops at its comma, short of the end.
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t comma = axis < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string number(text.substr(0, comma));
        char* end = nullptr;
        const float v = std::strtof(number.c_str(), &end);
        if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(v) ||
            v <= 0.0f || v > 100000.0f)
            return std::nullopt;
        size[axis] = v;
        text.remove_prefix(axis < 2 ? comma + 1 : comma);
    }
    return size;
}

namespace {

constexpr std::string_view kShellPrefix = "BoxShell:";

std::mutex& shellMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::shared_ptr<const engine::TriangleMesh>, std::less<>>& shells() {
    static std::map<std::string, std::shared_ptr<const engine::TriangleMesh>, std::less<>> s;
    return s;
}

}  // namespace

std::shared_ptr<const engine::TriangleMesh> boxShell(const engine::Vec3& size) {
    const std::string name = std::string(kShellPrefix) + sizeName(size);
    const std::lock_guard lock(shellMutex());
    // A new name gets an empty slot, filled below under the same lock, so two threads cannot build
    // one size twice.
    auto& slot = shells()[name];
    if (!slot) {
        // x and z are halved but y is not: 14,30,14 spans -7 to 7 across and 0 to 30 up.
        const float x = size.x * 0.5f, z = size.z * 0.5f, y = size.y;
        std::vector<engine::Vec3> v{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z},
                                    {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}};
        std::vector<std::uint32_t> i{0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                     1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
        slot = std::make_shared<engine::TriangleMesh>(std::move(v), std::move(i));
    }
    return slot;
}

std::shared_ptr<const engine::TriangleMesh> boxShellNamed(std::string_view name) {
    if (!name.starts_with(kShellPrefix)) return nullptr;
    const auto size = sizeFromName(name.substr(kShellPrefix.size()));
    return size ? boxShell(*size) : nullptr;
}

std::string boxShellName(const engine::TriangleMesh* shell) {
    const std::lock_guard lock(shellMutex());
    for (const auto& [name, s] : shells())
        if (s.get() == shell) return name;
    return {};
}

std::string colorKey(const engine::Color& c) {
    // Alpha is left out of the key. For example 0.72, 0.34, 0.24 scales to 183.6, 86.7 and 61.2,
    // giving "184.87.61".
    return std::to_string(std::lround(c.r * 255)) + "." + std::to_string(std::lround(c.g * 255)) +
           "." + std::to_string(std::lround(c.b * 255));
}

std::size_t cachedModelCount() {
    const std::lock_guard lock(cacheMutex());
    return cache().size();
}

}  // namespace content::models
