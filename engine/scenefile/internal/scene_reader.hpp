#pragma once
// Turns the text of a scene or prefab file into a checked plan (internal to the module).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset_library.hpp"
#include "engine/scenefile/internal/scene_plan.hpp"
#include "engine/scenefile/internal/scene_values.hpp"
#include "engine/scenefile/internal/toml.hpp"
#include "engine/scenefile/scene_file_error.hpp"

namespace engine {

struct ParsedDocument;

struct ReadContext {
    const TypeRegistry* types = nullptr;
    const AssetLibrary* assets = nullptr;
    // Where references may also find objects that are already there (null for prefabs).
    Scene* scene = nullptr;
    bool prefab = false;
    // Against live objects alone (no file being read).
    bool live = false;
    std::string file;
    // Loads a prefab file named in a field (relative to the content folder).
    std::function<Prefab(const std::string& path, int line)> prefabFile;
    // Reads a prefab file a node instances (`prefab = "prefabs/x.toml"`), checked whole.
    std::function<std::shared_ptr<const ParsedDocument>(const std::string& path, int line)>
        prefabNodes;
};

// Files larger than this are refused before they are parsed.
inline constexpr std::size_t kMaxSceneFileBytes = 8u << 20;

ScenePlan readScenePlan(const ReadContext& context, std::string_view text);

}  // namespace engine

namespace engine {

// Where a component table came from when a node instances a prefab file: that file, whose
// references start at the prefab's root (`from`), which stands at `to` in this document.
struct TableSource {
    std::string file;
    std::string from;
    std::string to;
};

struct ComponentTable {
    const toml::table* table = nullptr;
    // An index into ParsedDocument::sources, or -1 for this document's own text.
    int source = -1;
};

// The first step: the file's structure (nodes, paths, flags, poses, component types), with
// the component tables kept for the second step.
struct ParsedDocument {
    std::shared_ptr<toml::table> root;
    ScenePlan plan;
    // Per node, per planned component: its tables, applied in order (a prefab's, then what the
    // instancing file sets over it); none for a `rect`.
    std::vector<std::vector<std::vector<ComponentTable>>> componentTables;
    std::vector<TableSource> sources;
    // The prefab files instanced, kept while their tables are read.
    std::vector<std::shared_ptr<const ParsedDocument>> prefabs;
    // Paths nodes of instances had before a later node renamed them: the prefabs' own
    // references name them so.
    std::map<std::string, int, std::less<>> renamed;
};

ParsedDocument parseSceneText(const ReadContext& context, std::string_view text);
// The second step: every field, reference and event checked and resolved into the plan.
void resolveFields(const ReadContext& context, ParsedDocument& document);

}  // namespace engine

namespace engine {

// The same checks against live objects only (the debug console): the context's scene holds
// them, and nothing is made. Each throws SceneFileError.
ReadContext liveReadContext(Engine& engine, Scene& scene);
// The component a reference names: its '#Type', else the first whose registered type `fits`.
Component& resolveLiveComponent(const ReadContext& context, const ReferenceText& reference,
                                const std::function<bool(const TypeRegistry::Type&)>& fits,
                                const std::string& wanted);
// One value for a field, read and checked as a scene file's would be.
FieldValue resolveLiveValue(const ReadContext& context, const FieldBinding& field,
                            const toml::node& value);
// "@Path#Type.Method(argument)" on a live object.
PlanCall resolveLiveCall(const ReadContext& context, const std::string& text);

}  // namespace engine
