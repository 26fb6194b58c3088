// Every scene of the build list, built, written out and read back into a fresh scene, is the
// same tree: what the writer leaves out (a type without a table, a listener made in code, a
// field without a binding) shows up here as a difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/scenefile/scene_writer.hpp"
#include "game_fixture.hpp"
#include "scene_compare.hpp"

namespace game::test {
namespace {

// One engine for the whole list: the cities bake their sound and navigation caches once, into
// the fixture's temporary data folder.
class BuildListRoundTrip : public GameTest {
  protected:
    BuildListRoundTrip() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
    }
};

TEST_F(BuildListRoundTrip, EveryBuiltSceneWritesBackToTheSameTree) {
    const auto entries = engine.sceneList().entries();
    ASSERT_FALSE(entries.empty());
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        engine::Scene& built = engine.loadSceneNow(entry.name);
        ASSERT_EQ(built.name(), entry.name);
        std::string written;
        engine::Scene& read = engine.createEmptyScene("Read " + entry.name);
        try {
            written = engine::writeScene(built);
            if (const char* d = std::getenv("DUMP_DIR"))
                std::ofstream(std::string(d) + "/" + entry.name + ".toml") << written;
            engine::loadSceneText(read, written, entry.name + ".toml");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_EQ(engine::test::sceneDifferences(built, read), "");
    }
}

}  // namespace
}  // namespace game::test
