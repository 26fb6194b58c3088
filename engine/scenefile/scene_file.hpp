#pragma once
// Scenes and prefabs as TOML files: a flat list of nodes, each with its path (parent/child
// names), active flag, tag, layer, transform or rect transform, and components with their
// fields (see engine/README.md for the format). Everything is checked before the first object
// is made: an unknown type, field, method or path, a value of the wrong kind, a duplicate name
// among siblings or a missing file throws SceneFileError naming the file and line, and the
// target scene is left as it was.
//
// Paths of files are relative to the content folder (ContentFolder, an engine service).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/scenefile/scene_file_error.hpp"

namespace engine {

// Where the scene and prefab files are.
class ContentFolder {
  public:
    explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// The objects a file made, by their path in the file.
class LoadedNodes {
  public:
    // The object at `path`; throws SceneFileError when the file made none there.
    GameObject& at(std::string_view path) const;
    GameObject* find(std::string_view path) const;
    // Its component of type T; throws when it has none.
    template <class T>
    T& component(std::string_view path) const {
        if (T* t = at(path).getComponent<T>()) return *t;
        throw SceneFileError(
            file_, 0,
            "node '" + std::string(path) + "' has no " + typeName(typeid(T)) + " component");
    }
    // The objects without a parent in the file, in file order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t size() const { return byPath_.size(); }

  private:
    friend struct SceneFileApply;
    std::string file_;
    std::map<std::string, GameObject*, std::less<>> byPath_;
    std::vector<GameObject*> roots_;
};

// Reads `file` (relative to the content folder) and adds its nodes to `scene`. A path whose
// first names are objects already in the scene adds below them.
LoadedNodes loadSceneFile(Scene& scene, const std::filesystem::path& file);
// The same from text; `fileName` names it in errors.
LoadedNodes loadSceneText(Scene& scene, std::string_view text, const std::string& fileName);

// Reads a prefab file (its first node is the root; paths are relative to it) and checks it;
// instantiating it builds the tree like a code-built prefab.
Prefab loadPrefabFile(Engine& engine, const std::filesystem::path& file);
Prefab loadPrefabText(Engine& engine, std::string_view text, const std::string& fileName);

// Checks a file as a scene (or prefab) without making anything (the content test, the fuzzer).
void checkSceneText(Engine& engine, std::string_view text, const std::string& fileName,
                    bool asPrefab = false);

// The absolute path of a content file; throws SceneFileError when it does not exist.
std::filesystem::path contentPath(const Engine& engine, const std::filesystem::path& file,
                                  const std::string& from = {}, int line = 0);

}  // namespace engine
