// Every scene of the build list, built, written out and read back into a fresh scene, is the
// same tree: what the writer leaves out (a type without a table, a listener made in code, a
// field without a binding, an asset without a name, two siblings of one name) shows up here.
#include <gtest/gtest.h>

#include <map>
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

// Scenes that do not come back whole yet, and what stands in the way. Each is still built and
// written: one that comes back whole fails the test until it is taken off this list.
const std::map<std::string, const char*> kNotYet = {
    {"FirstCity",
     "people and animals share names (meals match the markers by name); props, walkers, "
     "ragdolls, nav-mesh agents and sources, mission targets without tables; the walkers' "
     "animator tables without names"},
    {"SecondCity", "as the first city"},
    {"inhabitants",
     "people, animals and blocks share names; walkers, ragdolls, nav-mesh agents and sources "
     "without tables"},
    {"inhabitants-walk", "as the inhabitants scene"},
};

// One engine for the whole list: the cities bake their sound and navigation caches once, into
// the fixture's temporary data folder.
class BuildListRoundTrip : public GameTest {
  protected:
    BuildListRoundTrip() {
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
    }

    // What differs between the built scene and its written text read back ("" when nothing).
    std::string roundTrip(const engine::SceneList::Entry& entry) {
        engine::Scene& built = engine.loadSceneNow(entry.name);
        if (built.name() != entry.name) return "the scene did not build";
        try {
            const std::string written = engine::writeScene(built);
            engine::Scene& read = engine.createEmptyScene("Read " + entry.name);
            engine::loadSceneText(read, written, entry.name + ".toml");
            return engine::test::sceneDifferences(built, read);
        } catch (const std::exception& e) {
            return e.what();
        }
    }
};

TEST_F(BuildListRoundTrip, EveryBuiltSceneWritesBackToTheSameTree) {
    const auto entries = engine.sceneList().entries();
    for (const auto& [name, why] : kNotYet)
        EXPECT_NE(engine.sceneList().find(name), nullptr) << name << " left the build list";
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        const std::string differences = roundTrip(entry);
        if (kNotYet.contains(entry.name))
            EXPECT_NE(differences, "") << "comes back whole now: take it off kNotYet";
        else
            EXPECT_EQ(differences, "");
    }
}

}  // namespace
}  // namespace game::test
