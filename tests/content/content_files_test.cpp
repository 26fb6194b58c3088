#include <gtest/gtest.h>

#include <filesystem>

#include "content/engine_services.hpp"
#include "content/hud/hud_builder.hpp"
#include "content/scene_files.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/scenefile/scene_writer.hpp"
#include "game_fixture.hpp"
#include "scene_compare.hpp"

namespace game::test {
namespace {

class ContentFiles : public GameTest {
  protected:
    ContentFiles() { content::installEngineServices(engine); }
    const std::filesystem::path& root() { return engine.require<engine::ContentFolder>().root(); }
};

// Every scene and prefab file of the game loads headless; the first bad one fails the test
// with its file and line.
TEST_F(ContentFiles, EverySceneAndPrefabFileLoads) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root())) {
        if (entry.path().extension() != ".toml") continue;
        const std::filesystem::path file = std::filesystem::relative(entry.path(), root());
        SCOPED_TRACE(file.string());
        try {
            if (*file.begin() == "prefabs") {
                engine.instantiate(engine::loadPrefabFile(engine, file));
            } else {
                // Files that add to the in-level screen (the failure panel) go on top of it,
                // as the level loads them.
                engine::Scene& scene = engine.createEmptyScene(file.string());
                if (file != content::kHudFile) engine::loadSceneFile(scene, content::kHudFile);
                engine::loadSceneFile(scene, file);
            }
        } catch (const engine::SceneFileError& e) {
            FAIL() << e.what();
        }
        ++files;
    }
    EXPECT_GE(files, 3) << "the screen, the failure panel and the attack button at least";
}

// Each file read, written and the written text read again makes the same objects as the file.
TEST_F(ContentFiles, EverySceneAndPrefabFileWritesBackAsItWasRead) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root())) {
        if (entry.path().extension() != ".toml") continue;
        const std::filesystem::path file = std::filesystem::relative(entry.path(), root());
        SCOPED_TRACE(file.string());
        if (*file.begin() == "prefabs") {
            engine::GameObject& first = engine.instantiate(engine::loadPrefabFile(engine, file));
            const std::string written = engine::writeSubtree(first);
            engine::GameObject& second =
                engine.instantiate(engine::loadPrefabText(engine, written, "written.toml"));
            EXPECT_EQ(engine::test::treeDifferences(first, second), "") << written;
        } else {
            // Files that add to the in-level screen are read on top of it, as above.
            engine::Scene& first = engine.createEmptyScene("First " + file.string());
            if (file != content::kHudFile) engine::loadSceneFile(first, content::kHudFile);
            engine::loadSceneFile(first, file);
            const std::string written = engine::writeScene(first);
            engine::Scene& second = engine.createEmptyScene("Second " + file.string());
            engine::loadSceneText(second, written, "written.toml");
            EXPECT_EQ(engine::test::sceneDifferences(first, second), "") << written;
        }
    }
}

TEST_F(ContentFiles, TheInLevelScreenWritesBackAsItWasRead) {
    engine::Scene& built = engine.createEmptyScene("Built");
    const content::Hud hud = content::buildHud(built);
    ASSERT_NE(hud.screen, nullptr);
    EXPECT_TRUE(hud.screen->HealthBar);
    // (The mission panel hides the controls as it wakes: reached through their canvas.)
    engine::Transform* controls = hud.canvas->transform().find("Controls");
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(hud.screen->Controls.get(), &controls->gameObject());
    // The screen file on its own writes back to the same objects, and the written text to the
    // same text.
    engine::Scene& first = engine.createEmptyScene("First");
    engine::loadSceneFile(first, content::kHudFile);
    const std::string written = engine::writeScene(first);
    engine::Scene& second = engine.createEmptyScene("Second");
    engine::loadSceneText(second, written, "hud-written.toml");
    EXPECT_EQ(engine::test::sceneDifferences(first, second), "");
    EXPECT_EQ(engine::writeScene(second), written);
}

}  // namespace
}  // namespace game::test
