/*
 * Loads one input into a fresh engine as a scene and, if that works, writes the scene out, loads
 * the text into a second scene and compares the two. The same input is then tried as a prefab in
 * the same engine, and one frame runs at the end. A SceneFileError is an accepted answer to the
 * input itself, but not to text the writer produced. Other exceptions are not caught here.
 */
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/asset_library.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/render_types.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/scenefile/scene_writer.hpp"
#include "engine/ui/ui_types.hpp"
#include "fuzz_checks.hpp"
#include "scene_compare.hpp"

namespace fuzz {

namespace {

// Builds the engine without running a frame. The type registry comes first because the four
// register calls fill it, and a scene file is read only after this returns.
std::unique_ptr<engine::Engine> sceneFileEngine() {
    auto e = std::make_unique<engine::Engine>();
    auto& types = e->addService<engine::TypeRegistry>();
    engine::registerUiTypes(types);
    engine::registerRenderTypes(types);
    engine::registerPhysicsTypes(types);
    engine::registerAudioTypes(types);
    auto& assets = e->addService<engine::AssetLibrary>();
    // A clip with no samples set is enough here, since the library entry only gives files a name
    // to refer to.
    assets.add<engine::AudioClip>("roar", std::make_shared<engine::AudioClip>());
    // Files may name prefab files: the game's content folder has a few.
    e->addService<engine::ContentFolder>(std::filesystem::path(STOMPTOWN_SOURCE_CONTENT_DIR));
    return e;
}

}  // namespace

std::string checkSceneFile(const std::uint8_t* data, std::size_t size) {
    engine::setLogToStderr(false);
    // The view carries its length because fuzz input need not end in a NUL and may contain some.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto e = sceneFileEngine();
    engine::Scene& scene = e->createEmptyScene("Fuzz");
    bool loaded = false;
    try {
        engine::loadSceneText(scene, text, "fuzz.toml");
        loaded = true;
    } catch (const engine::SceneFileError& err) {
        // The name must be the one passed to the loader, so a failure that lost track of its file
        // is reported even though the refusal itself is fine.
        if (err.file() != "fuzz.toml" || err.message().empty())
            return std::string("an error without its file or message: ") + err.what();
    }
    if (loaded) {
        // What loaded writes back to a file that loads again to the same objects.
        const std::string written = engine::writeScene(scene);
        // A second scene in the same engine, so that both are alive when their objects are
        // compared.
        engine::Scene& again = e->createEmptyScene("Again");
        try {
            engine::loadSceneText(again, written, "written.toml");
        } catch (const engine::SceneFileError& err) {
            return std::string("the written scene does not load: ") + err.what() + "\n" + written;
        }
        const std::string differences = engine::test::sceneDifferences(scene, again);
        if (!differences.empty())
            return "the written scene loads to other objects:\n" + differences + written;
    }
    // Runs whether or not the scene loaded, as text refused as a scene may still be read as a
    // prefab.
    try {
        e->instantiate(engine::loadPrefabText(*e, text, "fuzz-prefab.toml"));
    } catch (const engine::SceneFileError&) {
    }
    // Lets what was created go through one engine step, so that faults which show only when the
    // objects run are reached as well.
    e->frame(1.0f / 60.0f);
    return "";
}

}  // namespace fuzz
