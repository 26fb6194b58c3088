#pragma once
// What scene files need from the game: every component type they can name, the named assets
// and prefabs made in code, and the folder the files are in.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"

namespace content {

inline constexpr const char* kContentDirVariable = "STOMPTOWN_CONTENT_DIR";

// The folder of the scene and prefab files: $STOMPTOWN_CONTENT_DIR when set (and then only
// that folder, which must hold every scene file), else `content` next to the executable or in
// ../share/stomptown below it, else this source tree's content folder. Null (with the places
// looked at in `looked`) when none holds the files.
std::optional<std::filesystem::path> findContentFolder(std::string* looked = nullptr);

// Adds the type registry (engine and game types), the asset library and the content folder.
// Throws std::runtime_error naming the places looked at when the files are nowhere, or naming
// the folder $STOMPTOWN_CONTENT_DIR gives and what it lacks.
void installSceneFiles(engine::Engine& engine);

}  // namespace content
