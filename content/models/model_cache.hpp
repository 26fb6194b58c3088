#pragma once
// Meshes made once per shape and kept for the run: every prop of the same look shares one mesh
// (so the renderer draws them all in one instanced batch).
#include <functional>
#include <memory>
#include <string>

#include "content/models/mesh_builder.hpp"

namespace content::models {

// The mesh stored under `key`, built by `make` on first use. Thread-safe.
std::shared_ptr<const engine::Mesh> cachedModel(const std::string& key,
                                                const std::function<void(MeshBuilder&)>& make,
                                                bool castsShadow = true);

// A colour as part of a cache key ("r.g.b" in 8-bit steps): equal-looking colours share a mesh.
std::string colorKey(const engine::Color& c);

// Meshes in the cache (for tests and the start-up report).
std::size_t cachedModelCount();

}  // namespace content::models
