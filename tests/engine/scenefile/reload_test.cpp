/*
 * Reload runs here as a queued scene switch, driven through real files in the temporary content
 * folder. Each step rewrites the scene file, asks for a reload, then steps frames, because the new
 * text shows only after a frame has ended. The label text on screen is the probe for which version
 * of the file is live.
 */
#include "scene_fixture.hpp"

namespace engine::test {
namespace {

std::string menu(const std::string& label) {
    return "[[node]]\npath = \"Canvas\"\ncomponent = [{ type = \"Canvas\" }]\n\n[[node]]\npath = "
           "\"Canvas/Label\"\ncomponent = [{ type = \"Text\", text = \"" +
           label + "\" }]\n";
}

// Looks the object up anew on each call, since a reload replaces it. A missing object gives
// "(none)"; one that is found must carry a Text.
std::string label(Engine& e) {
    GameObject* o = e.find("Label");
    return o ? o->getComponent<Text>()->text : "(none)";
}

TEST_F(SceneFileTest, ReloadRebuildsTheSceneFromItsEditedFileAndPlayGoesOn) {
    writeFile("scenes/menu.toml", menu("Play"));
    engine.sceneList().add(1, "Menu", [](Scene& s) { loadSceneFile(s, "scenes/menu.toml"); });
    engine.loadSceneNow("Menu");
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_EQ(label(engine), "Play");

    writeFile("scenes/menu.toml", menu("Start"));
    EXPECT_TRUE(engine.reloadActiveScene());
    EXPECT_EQ(label(engine), "Play") << "the switch waits for the end of the frame";
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(label(engine), "Start");
    EXPECT_EQ(engine.activeScene().name(), "Menu");

    // A broken edit is reported with its line; the running scene stays.
    LogCapture log;
    writeFile("scenes/menu.toml",
              "[[node]]\npath = \"Canvas\"\ncomponent = [{ type = \"Txet\" }]\n");
    // True means only that the switch was accepted: the bad type is logged and "Start" stays,
    // while frames go on counting.
    EXPECT_TRUE(engine.reloadActiveScene());
    const auto frameBefore = engine.frameCount();
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_EQ(engine.frameCount(), frameBefore + 3);
    EXPECT_EQ(label(engine), "Start");
    EXPECT_TRUE(log.contains("scenes/menu.toml:3: unknown component type 'Txet'"));
}

TEST_F(SceneFileTest, ASceneOutsideTheBuildListCannotBeReloaded) {
    LogCapture log;
    // The fixture's scene was created directly and never added to the list, so there is no loader
    // to run again.
    EXPECT_FALSE(engine.reloadActiveScene());
    EXPECT_TRUE(log.contains("not in the build list"));
}

}  // namespace
}  // namespace engine::test
