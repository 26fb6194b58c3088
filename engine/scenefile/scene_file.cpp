/*
 * Takes scene and prefab text from the content folder or from the caller, has it read into a plan,
 * and applies that plan. A scene's plan is applied at once; a prefab's is kept and applied at each
 * instantiation. The read context carries callbacks that lead back here for prefab files named
 * inside a file, so reading is recursive. The list of open files passed along that recursion is
 * what ends it when files name each other.
 */
#include "engine/scenefile/scene_file.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/asset_library.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scenefile/internal/scene_apply.hpp"
#include "engine/scenefile/internal/scene_reader.hpp"

namespace engine {

namespace {

// The size is tested before reading, so an oversized file is not brought into memory. If file_size
// itself fails it returns the largest value, which is refused as well.
std::string readFile(const std::filesystem::path& path, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw SceneFileError(name, 0, "not a file: " + path.string());
    if (std::filesystem::file_size(path, ec) > kMaxSceneFileBytes)
        throw SceneFileError(name, 0, "file too large for a scene file");
    // Binary keeps the bytes as stored, without line end translation.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, not of `in`, and so gives an empty string.
    text << in.rdbuf();
    if (!in && !in.eof()) throw SceneFileError(name, 0, "cannot read " + path.string());
    return text.str();
}

// Declared ahead because the context's callbacks and the prefab functions below call each other.
ReadContext contextFor(Engine& engine, Scene* scene, bool prefab, const std::string& file,
                       std::vector<std::string> openFiles);

// `openFiles` are the files being read, outermost first: one that names a file among them
// would read itself without end. The refusal shows the chain that leads back.
void refuseCycle(const std::string& file, const std::string& from, int line,
                 const std::vector<std::string>& openFiles) {
    // With a, b and c open and c naming b, the chain starts at b: "b -> c -> b".
    for (std::size_t i = 0; i < openFiles.size(); ++i) {
        if (openFiles[i] != file) continue;
        std::string chain;
        for (std::size_t k = i; k < openFiles.size(); ++k) chain += openFiles[k] + " -> ";
        throw SceneFileError(from, line,
                             "prefab file '" + file + "' contains itself: " + chain + file);
    }
}

// Each instance applies the checked plan anew.
Prefab prefabOf(const std::string& name, ScenePlan plan) {
    // Shared so that copies of the builder use one unchanging plan, which lives as long as the
    // last of them. front() is valid because a prefab without nodes is refused when parsed.
    auto shared = std::make_shared<const ScenePlan>(std::move(plan));
    return Prefab{name, [shared](Scene& s) -> GameObject& {
                      return *SceneFileApply::apply(s, *shared).roots().front();
                  }};
}

Prefab prefabFromFile(Engine& engine, const std::string& file, const std::string& from, int line,
                      std::vector<std::string> openFiles) {
    // Checked before the file is added to the list below; the other way round each file would find
    // itself.
    refuseCycle(file, from, line, openFiles);
    const std::filesystem::path path = contentPath(engine, file, from, line);
    const std::string text = readFile(path, file);
    openFiles.push_back(file);
    // No scene is given, so a path in a prefab cannot fall back on an object that happens to be
    // live.
    const ReadContext ctx = contextFor(engine, nullptr, true, file, std::move(openFiles));
    return prefabOf(file, readScenePlan(ctx, text));
}

// The nodes of a prefab file a node instances: checked whole on their own first, so that what
// is wrong in the prefab names the prefab's file.
std::shared_ptr<const ParsedDocument> prefabNodesFromFile(Engine& engine, const std::string& file,
                                                          const std::string& from, int line,
                                                          std::vector<std::string> openFiles) {
    refuseCycle(file, from, line, openFiles);
    const std::string text = readFile(contentPath(engine, file, from, line), file);
    openFiles.push_back(file);
    const ReadContext ctx = contextFor(engine, nullptr, true, file, std::move(openFiles));
    // Run for its checks alone; the plan is dropped. The caller needs the component tables, which
    // the second parse returns together with the TOML they point into.
    readScenePlan(ctx, text);
    return std::make_shared<const ParsedDocument>(parseSceneText(ctx, text));
}

// The callbacks outlive this call, so they hold the file name and the open list by value. The
// engine is held by pointer and must outlive the context.
ReadContext contextFor(Engine& engine, Scene* scene, bool prefab, const std::string& file,
                       std::vector<std::string> openFiles) {
    ReadContext ctx;
    ctx.types = &TypeRegistry::of(engine);
    ctx.assets = engine.service<AssetLibrary>();
    ctx.scene = scene;
    ctx.prefab = prefab;
    ctx.file = file;
    Engine* e = &engine;
    // This file and its line go along as the place that names the prefab, so a missing file is
    // reported where it was asked for.
    ctx.prefabFile = [e, file, openFiles](const std::string& path, int line) {
        return prefabFromFile(*e, path, file, line, openFiles);
    };
    ctx.prefabNodes = [e, file, openFiles](const std::string& path, int line) {
        return prefabNodesFromFile(*e, path, file, line, openFiles);
    };
    return ctx;
}

}  // namespace

// No file is being read, so the open list starts empty and errors carry the name "console".
ReadContext liveReadContext(Engine& engine, Scene& scene) {
    ReadContext ctx = contextFor(engine, &scene, false, "console", {});
    ctx.live = true;
    return ctx;
}

GameObject* LoadedNodes::find(std::string_view path) const {
    auto it = byPath_.find(path);
    return it == byPath_.end() ? nullptr : it->second;
}

GameObject& LoadedNodes::at(std::string_view path) const {
    if (GameObject* o = find(path)) return *o;
    throw SceneFileError(file_, 0, "the file has no node '" + std::string(path) + "'");
}

std::filesystem::path contentPath(const Engine& engine, const std::filesystem::path& file,
                                  const std::string& from, int line) {
    // Without a naming file, errors are reported against the file itself.
    const std::string where = from.empty() ? file.generic_string() : from;
    const ContentFolder* folder = engine.service<ContentFolder>();
    if (!folder) throw SceneFileError(where, line, "the engine has no content folder");
    // Files name files inside the content folder only.
    if (file.empty() || file.is_absolute() || *file.begin() == "..")
        throw SceneFileError(
            where, line, "'" + file.generic_string() + "' is not a path inside the content folder");
    // The test above sees a leading ".." only; this one finds it further in. "ui/../menu.toml" is
    // refused too, though it would stay inside.
    for (const auto& part : file)
        if (part == "..")
            throw SceneFileError(where, line, "'" + file.generic_string() + "' may not hold '..'");
    // Appending an absolute path would replace the root, which is why those are refused first.
    const std::filesystem::path path = folder->root() / file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw SceneFileError(
            where, line,
            "missing file '" + file.generic_string() + "' (looked for " + path.string() + ")");
    return path;
}

LoadedNodes loadSceneFile(Scene& scene, const std::filesystem::path& file) {
    const std::string name = file.generic_string();
    const std::string text = readFile(contentPath(scene.engine(), file), name);
    return loadSceneText(scene, text, name);
}

LoadedNodes loadSceneText(Scene& scene, std::string_view text, const std::string& fileName) {
    // The file opens its own list, so a prefab that names it back is refused as a cycle.
    const ReadContext ctx = contextFor(scene.engine(), &scene, false, fileName, {fileName});
    const ScenePlan plan = readScenePlan(ctx, text);
    // Reached only with a complete plan: a throw while reading leaves the scene untouched.
    return SceneFileApply::apply(scene, plan);
}

Prefab loadPrefabFile(Engine& engine, const std::filesystem::path& file) {
    // The list starts empty because prefabFromFile adds the file itself after its cycle check.
    return prefabFromFile(engine, file.generic_string(), file.generic_string(), 0, {});
}

Prefab loadPrefabText(Engine& engine, std::string_view text, const std::string& fileName) {
    const ReadContext ctx = contextFor(engine, nullptr, true, fileName, {fileName});
    return prefabOf(fileName, readScenePlan(ctx, text));
}

void checkSceneText(Engine& engine, std::string_view text, const std::string& fileName,
                    bool asPrefab) {
    // With no scene, a node whose parent exists only as a live object is refused here, though
    // loading into a scene holding that object would accept it.
    const ReadContext ctx = contextFor(engine, nullptr, asPrefab, fileName, {fileName});
    readScenePlan(ctx, text);
}

}  // namespace engine
