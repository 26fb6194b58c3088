/*
 * Prepares an engine to load scene files by giving it three services: a registry of component
 * types by name, a library of named assets, and the folder the files are in. installSceneFiles
 * adds whichever of them the engine does not have yet. The folder comes from findContentFolder,
 * which either takes the one named in the environment or tries a list of places in order. Folder
 * checks report through return values, and only installSceneFiles turns a failure into an
 * exception.
 */
#include "content/scene_files.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "content/ads/ad_scenes.hpp"
#include "content/city/city_templates.hpp"
#include "content/creatures/creature_animator.hpp"
#include "content/creatures/creature_pose.hpp"
#include "content/creatures/creature_rig.hpp"
#include "content/demo/demo_scenes.hpp"
#include "content/effects/effect_library.hpp"
#include "content/effects/effects_stage.hpp"
#include "content/figures/figure_motion.hpp"
#include "content/gallery/gallery_scene.hpp"
#include "content/hud/hud_behaviours.hpp"
#include "content/hud/hud_builder.hpp"
#include "content/inhabitants/inhabitant_animators.hpp"
#include "content/level/follow_view.hpp"
#include "content/level/level_rig.hpp"
#include "content/menus/menu_parts.hpp"
#include "content/menus/selection_parts.hpp"
#include "content/missions/mission_targets.hpp"
#include "content/models/model_cache.hpp"
#include "content/sounds/sound_library.hpp"
#include "engine/animation/animation_types.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/asset_library.hpp"
#include "engine/core/printable.hpp"
#include "engine/navigation/navigation_types.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_types.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/rules/level_types.hpp"
#include "game/screens/ads/ads_types.hpp"
#include "game/screens/hud/hud_types.hpp"
#include "game/screens/menus/menus_types.hpp"
#include "game/screens/menus/support_types.hpp"
#include "game/world/city/city_types.hpp"
#include "game/world/creature/creature_types.hpp"
#include "game/world/inhabitants/inhabitants_types.hpp"

namespace content {

namespace {

// Any scene file marks a folder as the content folder.
constexpr const char* kMarker = "scenes/hud.toml";
// The files a folder named by the player must hold.
constexpr const char* kNeeded[] = {kHudFile,     ads::kStartUpFile, ads::kHouseAdFile,
                                   kDialogsFile, kFailPanelFile,    kAttackButtonFile};

// Looks for the marker alone, which is enough to recognise a folder while searching. With the
// error code, a place that cannot be read counts as not holding the files instead of throwing.
bool holdsFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / kMarker, ec);
}

// What keeps the folder from serving as the content folder; empty when nothing does.
std::string folderProblem(const std::filesystem::path& dir) {
    std::error_code ec;
    // status follows symbolic links, so a link to a folder is accepted. With the error code a
    // failed lookup does not throw.
    const auto status = std::filesystem::status(dir, ec);
    if (!std::filesystem::exists(status)) return "the folder does not exist";
    if (!std::filesystem::is_directory(status)) return "it is not a folder";
    // Collects all the missing files, separated by commas, so one message names everything the
    // folder lacks.
    std::string missing;
    for (const char* file : kNeeded)
        if (!std::filesystem::is_regular_file(dir / file, ec))
            missing += (missing.empty() ? "" : ", ") + std::string(file);
    return missing.empty() ? "" : "the scene files " + missing + " are missing";
}

// Reads the link Linux keeps to the running program. Where it cannot be read the result is an
// empty path, and the caller then skips the places relative to the executable.
std::filesystem::path executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::optional<std::filesystem::path> findContentFolder(std::string* looked) {
    std::vector<std::filesystem::path> places;
    // A variable that is set but empty counts as unset. The named folder must pass the full check
    // of folderProblem, while the places searched below need only the marker.
    if (const char* env = std::getenv(kContentDirVariable); env && *env) {
        // A folder the player named is the only place looked at.
        if (folderProblem(env).empty()) return std::filesystem::path(env);
        // `looked` is written only on failure; a successful search leaves it as it was.
        if (looked) *looked = env;
        return std::nullopt;
    }
    if (const auto exe = executableDir(); !exe.empty()) {
        places.push_back(exe / "content");
        // lexically_normal folds the ".." steps by text alone, without touching the disk: /usr/bin
        // joined with ../share/x becomes /usr/share/x, which also reads better in an error
        // message.
        places.push_back((exe / STOMPTOWN_CONTENT_FROM_BINDIR).lexically_normal());
    }
    // The source tree before the install prefix: a build run from its tree shows the files
    // being edited even when the package is installed too.
    places.emplace_back(STOMPTOWN_SOURCE_CONTENT_DIR);
    places.emplace_back(STOMPTOWN_INSTALLED_CONTENT_DIR);
    // The first match wins, so the order in which places were added is their priority.
    for (const auto& p : places)
        if (holdsFiles(p)) return p;
    if (looked) {
        // Cleared first because the loop appends, and an empty string is also how it knows to
        // leave out the first comma.
        looked->clear();
        for (const auto& p : places) *looked += (looked->empty() ? "" : ", ") + p.string();
    }
    return std::nullopt;
}

// Each block runs only when its service is absent, so calling this twice adds nothing twice, and a
// service the caller has put in beforehand is kept. The folder comes last: if that step throws,
// the types and assets are already in place and another call retries the folder alone.
void installSceneFiles(engine::Engine& e) {
    if (!e.service<engine::TypeRegistry>()) {
        auto& types = e.addService<engine::TypeRegistry>();
        engine::registerUiTypes(types);
        engine::registerRenderTypes(types);
        engine::registerPhysicsTypes(types);
        engine::registerNavigationTypes(types);
        engine::registerAudioTypes(types);
        engine::registerAnimationTypes(types);
        engine::registerTweenTypes(types);
        game::registerMissionsTypes(types);
        game::registerHudTypes(types);
        game::registerSupportTypes(types);
        game::registerAdsTypes(types);
        game::registerCityTypes(types);
        game::registerCreatureTypes(types);
        game::registerInhabitantsTypes(types);
        game::registerFrontendTypes(types);
        menus::registerMenuTypes(types);
        menus::registerSelectionTypes(types);
        // The strings are the names by which scene files refer to these components, so renaming
        // one breaks the files that use it.
        types.add<effects::SuccessBurst>("SuccessBurst");
        types.add<effects::LandingDust>("LandingDust");
        types.add<PauseByKey>("PauseByKey");
        types.add<TakeMainCameraPose>("TakeMainCameraPose");
        types.add<CreaturePose>("CreaturePose");
        types.add<FollowView>("FollowView");
        registerLevelRigTypes(types);
        figures::registerFigureTypes(types);
        gallery::registerTypes(types);
        effects::registerStageTypes(types);
        demo::registerTypes(types);
    }
    if (!e.service<engine::AssetLibrary>()) {
        auto& assets = e.addService<engine::AssetLibrary>();
        using engine::PrimitiveShape;
        // These meshes are entered under fixed names, unlike the catalogues below, which work out
        // an asset from the name they are given.
        for (auto [name, shape] :
             {std::pair{"Box", PrimitiveShape::Box}, std::pair{"Sphere", PrimitiveShape::Sphere},
              std::pair{"Capsule", PrimitiveShape::Capsule},
              std::pair{"Cylinder", PrimitiveShape::Cylinder}})
            assets.add<engine::Mesh>(name, engine::primitiveMesh(shape));
        // The in-level screen's button click.
        assets.add<engine::AudioClip>("ButtonTone",
                                      engine::toneClip("button", 880.0f, 0.08f, 0.4f, 0.0f));
        demo::addPrefabs(assets);
        addCreaturePrefabs(assets);
        city::addCityPrefabs(assets);
        assets.addPrefab(missions::targetExplosion());
        // A catalogue is a pair of functions: one from a name to a shared asset, the other from an
        // asset's address back to its name. Both pass untyped pointers, so the cast in the second
        // must use the type the catalogue is declared with.
        assets.addCatalogue<engine::TriangleMesh>(
            {[](std::string_view name) {
                 return std::shared_ptr<const void>(models::boxShellNamed(name));
             },
             [](const void* shell) {
                 return models::boxShellName(static_cast<const engine::TriangleMesh*>(shell));
             }});
        // Generated models by their cache key, synthesised sounds by their name.
        assets.addCatalogue<engine::Mesh>(
            {[](std::string_view key) {
                 return std::shared_ptr<const void>(models::findCachedModel(key));
             },
             [](const void* mesh) {
                 // The keys are the ones the model builders pass to cachedModel, such as
                 // "bus-stop" or "pipe:200:10" for a pipe 2 m long with a radius of 0.1. Changing
                 // how a key is put together therefore also changes the name scene files need.
                 return models::cachedModelKey(static_cast<const engine::Mesh*>(mesh));
             }});
        // Another catalogue for the same mesh type, this time for the engine's own shapes.
        assets.addCatalogue<engine::Mesh>(
            {[](std::string_view name) {
                 return std::shared_ptr<const void>(engine::primitiveMeshNamed(name));
             },
             [](const void* mesh) {
                 return engine::primitiveMeshName(static_cast<const engine::Mesh*>(mesh));
             }});
        assets.addCatalogue<engine::AudioClip>(
            {[](std::string_view name) {
                 return std::shared_ptr<const void>(sounds::madeClip(name));
             },
             [](const void* clip) { return sounds::madeClipName(clip); }});
        assets.addCatalogue<engine::AnimatorController>(
            {[](std::string_view name) {
                 return std::shared_ptr<const void>(creatureAnimatorNamed(name));
             },
             [](const void* table) {
                 return creatureAnimatorName(static_cast<const engine::AnimatorController*>(table));
             }});
        // Inhabitants have their own animator tables, so this type too is served by two
        // catalogues.
        assets.addCatalogue<engine::AnimatorController>(
            {[](std::string_view name) {
                 return std::shared_ptr<const void>(inhabitants::inhabitantAnimatorNamed(name));
             },
             [](const void* table) {
                 return inhabitants::inhabitantAnimatorName(
                     static_cast<const engine::AnimatorController*>(table));
             }});
        menus::addMenuAssets(assets);
    }
    if (!e.service<engine::ContentFolder>()) {
        // Checked here before the search because findContentFolder reports only where it looked,
        // not what was wrong; this way the message can say which files a named folder lacks.
        if (const char* env = std::getenv(kContentDirVariable); env && *env) {
            if (std::string why = folderProblem(env); !why.empty())
                throw std::runtime_error(std::string(kContentDirVariable) + " names " +
                                         engine::printable(env) + ": " + why);
        }
        // A faulty named folder has already thrown above, so this message normally lists the
        // places that were searched.
        std::string looked;
        const auto folder = findContentFolder(&looked);
        if (!folder)
            throw std::runtime_error("the scene files are missing (looked for " +
                                     std::string(kMarker) + " in " + looked + ")");
        e.addService<engine::ContentFolder>(*folder);
    }
}

}  // namespace content
