// The engine's services are set up once, before the first scene: no scene of the build list
// and nothing in its first frames adds one (the engine refuses an addition during a frame; a
// scene built between frames, at start-up or in a test, could still slip one in).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/inhabitants/test_ground.hpp"
#include "engine/ads/ad_service.hpp"
#include "engine/core/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/prefs/save_retry.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/state/level_state.hpp"
#include "game/state/session.hpp"
#include "game/state/wallet.hpp"
#include "game/state/world_events.hpp"
#include "static_state.hpp"
#include "temp_dir.hpp"

namespace game::test {
namespace {

// The frame services in their order and every other service the game sets up, by address.
std::vector<const void*> servicesOf(const engine::Engine& e) {
    std::vector<const void*> out;
    for (const engine::Service* s : e.frameServices()) out.push_back(s);
    out.push_back(e.service<engine::TypeRegistry>());
    out.push_back(e.service<engine::AssetLibrary>());
    out.push_back(e.service<engine::ContentFolder>());
    out.push_back(e.service<engine::RenderWorld>());
    out.push_back(e.service<engine::UiRegistry>());
    out.push_back(e.service<engine::UiInput>());
    out.push_back(e.service<engine::PrefsStore>());
    out.push_back(e.service<game::Session>());
    out.push_back(e.service<game::Wallet>());
    out.push_back(e.service<game::LevelState>());
    out.push_back(e.service<game::WorldEvents>());
    return out;
}

TEST(EngineServices, EveryScenePlaysOnTheServicesSetUpAtStartAndAddsNone) {
    resetStatics();
    TempDir dir{"services"};
    engine::Engine e;
    content::registerScenes(e.sceneList());
    content::installEngineServices(e);
    auto& store = e.addService<engine::PrefsStore>(engine::PrefsStore::open(dir.path() / "save"));
    e.addService<engine::SaveRetry>(e, store);
    const std::vector<const void*> atStart = servicesOf(e);
    ASSERT_NE(e.service<engine::NavigationService>(), nullptr);
    ASSERT_NE(e.service<engine::AdService>(), nullptr);

    ASSERT_FALSE(e.sceneList().entries().empty());
    std::vector<std::string> built;
    for (const auto& entry : e.sceneList().entries()) {
        SCOPED_TRACE(entry.name);
        built.push_back(entry.name);
        // Built between frames, where an addition would not be refused, then played a little.
        e.loadSceneNow(entry.name);
        EXPECT_EQ(servicesOf(e), atStart);
        for (int f = 0; f < 3; ++f) e.frame(1.0f / 60.0f);
        EXPECT_EQ(servicesOf(e), atStart);
        resetStatics();
    }
    std::string names;
    for (const auto& n : built) names += n + " ";
    RecordProperty("scenes", names);
}

TEST(EngineServices, TheTestGroundDoesNotBringItsOwnNavigation) {
    engine::Engine e;
    content::installEngineServices(e);
    e.removeService<engine::NavigationService>();
    try {
        content::inhabitants::buildTestGroundWorld(e.activeScene());
        ADD_FAILURE() << "the test ground was built without a navigation service";
    } catch (const std::logic_error& err) {
        EXPECT_NE(std::string(err.what()).find("NavigationService"), std::string::npos)
            << err.what();
    }
    EXPECT_EQ(e.service<engine::NavigationService>(), nullptr);
}

}  // namespace
}  // namespace game::test
