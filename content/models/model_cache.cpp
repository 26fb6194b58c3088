#include "content/models/model_cache.hpp"

#include <cmath>
#include <map>
#include <mutex>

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
    auto distant = cachedModel(key + ":distant", makeDistant);
    MeshBuilder b;
    make(b);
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
    return found.get() == mesh ? mesh->name : std::string();
}

std::string colorKey(const engine::Color& c) {
    return std::to_string(std::lround(c.r * 255)) + "." + std::to_string(std::lround(c.g * 255)) +
           "." + std::to_string(std::lround(c.b * 255));
}

std::size_t cachedModelCount() {
    const std::lock_guard lock(cacheMutex());
    return cache().size();
}

}  // namespace content::models
