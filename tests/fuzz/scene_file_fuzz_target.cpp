/*
 * Takes one input through a scene load, a write and reload, a prefab load and one frame, all in an
 * engine built for that input. Refusals are swallowed, but a written scene that does not load is
 * printed and aborts the process. The result reflects the first scene load alone; the prefab's
 * outcome does not change it.
 */
#include "scene_file_fuzz_target.hpp"

#include <cstdio>
#include <cstdlib>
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

namespace fuzz {

namespace {

// Sets up what a file can refer to before any text is read: component types, a clip named "roar"
// and a folder for prefab files.
std::unique_ptr<engine::Engine> makeEngine() {
    auto e = std::make_unique<engine::Engine>();
    auto& types = e->addService<engine::TypeRegistry>();
    engine::registerUiTypes(types);
    engine::registerRenderTypes(types);
    engine::registerPhysicsTypes(types);
    engine::registerAudioTypes(types);
    auto& assets = e->addService<engine::AssetLibrary>();
    assets.add<engine::AudioClip>("roar", std::make_shared<engine::AudioClip>());
    // Files may name prefab files: the real content folder has a few.
    e->addService<engine::ContentFolder>(std::filesystem::path(STOMPTOWN_SOURCE_CONTENT_DIR));
    return e;
}

}  // namespace

bool runSceneFileInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogToStderr(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto e = makeEngine();
    engine::Scene& scene = e->createEmptyScene("Fuzz");
    bool loaded = false;
    try {
        engine::loadSceneText(scene, text, "fuzz.toml");
        // Reached only when the load did not throw, so a refused scene is never written back.
        loaded = true;
    } catch (const engine::SceneFileError&) {
    }
    if (loaded) {
        // What loaded must write back to a file that loads again.
        const std::string written = engine::writeScene(scene);
        try {
            engine::loadSceneText(e->createEmptyScene("Again"), written, "written.toml");
        } catch (const engine::SceneFileError& err) {
            std::fprintf(stderr, "written scene does not load: %s\n%s\n", err.what(),
                         written.c_str());
            // Aborts instead of returning false, because false means a refused input, which is an
            // acceptable outcome.
            std::abort();
        }
    }
    try {
        // Tried even after the scene load failed, so the prefab reader sees every input.
        const engine::Prefab p = engine::loadPrefabText(*e, text, "fuzz-prefab.toml");
        e->instantiate(p);
    } catch (const engine::SceneFileError&) {
    }
    e->frame(1.0f / 60.0f);
    return loaded;
}

}  // namespace fuzz
