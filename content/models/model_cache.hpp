#pragma once
// Meshes made once per shape and kept for the run: every prop of the same look shares one mesh
// (so the renderer draws them all in one instanced batch).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/mesh_collider.hpp"

#include "content/models/mesh_builder.hpp"

namespace content::models {

// The mesh stored under `key`, built by `make` on first use. Thread-safe.
std::shared_ptr<const engine::Mesh> cachedModel(const std::string& key,
                                                const std::function<void(MeshBuilder&)>& make,
                                                bool castsShadow = true);

// The same with a cheaper stand-in (built by `makeDistant` in the same local space) that the
// renderer draws instead from `distantFrom` metres on.
std::shared_ptr<const engine::Mesh> cachedModel(
    const std::string& key, const std::function<void(MeshBuilder&)>& make,
    const std::function<void(MeshBuilder&)>& makeDistant, float distantFrom);

// How far (metres, at the top quality) thin details such as pickets, bars and corn leaves are
// drawn in full before their stand-in takes over: beyond it they are a pixel or two wide.
inline constexpr float kThinDetailDistance = 30.0f;

// A colour as part of a cache key ("r.g.b" in 8-bit steps): equal-looking colours share a mesh.
std::string colorKey(const engine::Color& c);

// The mesh made under `key`, or null when none is yet (nothing is built).
std::shared_ptr<const engine::Mesh> findCachedModel(std::string_view key);
// The key `mesh` is cached under, or empty when it is not one of the cache's.
std::string cachedModelKey(const engine::Mesh* mesh);

// A size as part of a name ("14,30,14"), and back; nothing for text of another form.
std::string sizeName(const engine::Vec3& size);
std::optional<engine::Vec3> sizeFromName(std::string_view text);

// A closed box of triangles of this size standing on its base (a building's shell, for its
// mesh collider), one per size, named "BoxShell:" + sizeName(size).
std::shared_ptr<const engine::TriangleMesh> boxShell(const engine::Vec3& size);
std::shared_ptr<const engine::TriangleMesh> boxShellNamed(std::string_view name);
std::string boxShellName(const engine::TriangleMesh* shell);

// Meshes in the cache (for tests and the start-up report).
std::size_t cachedModelCount();

}  // namespace content::models
