// The main menu is its scene file: F5 rebuilds it from an edited copy, and a broken edit is
// reported with its file and line while the running menu stays as it was.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "game/state/saved_keys.hpp"
#include "menu_fixture.hpp"
#include "text_edit.hpp"

namespace game::test {
namespace {

constexpr const char* kFile = "scenes/main_menu.toml";

class MainMenuFile : public MenuTest {
  protected:
    MainMenuFile() : content("menu-content") {
        const auto& source = engine.require<engine::ContentFolder>().root();
        std::ifstream in(source / kFile);
        std::ostringstream text;
        text << in.rdbuf();
        original = text.str();
        // The prefab files the menu instances come along; the menu file is the copy edited.
        std::filesystem::copy(source / "prefabs", content.path() / "prefabs");
        std::filesystem::create_directories(content.path() / "scenes");
        write(original);
        engine.removeService<engine::ContentFolder>();
        engine.addService<engine::ContentFolder>(content.path());
        store.setInt(keys::MyDailyReward, 2099001);
        open("MainMenu_ZR");
    }

    void write(const std::string& text) { std::ofstream(content.path() / kFile) << text; }

    // The file with its first `from` replaced by `to`, and the line that holds it.
    std::pair<std::string, int> edited(const std::string& from, const std::string& to) const {
        return test::replacedFirst(original, from, to);
    }

    TempDir content;
    std::string original;
};

TEST_F(MainMenuFile, AnEditedFileRebuildsTheMenuOnReload) {
    EXPECT_EQ(label("GameTitle"), "STOMPTOWN");
    write(edited("text = \"STOMPTOWN\"", "text = \"STOMPTOWN 2\"").first);
    ASSERT_TRUE(engine.reloadActiveScene());
    frames(1);
    EXPECT_EQ(label("GameTitle"), "STOMPTOWN 2");
    EXPECT_EQ(sceneName(), "MainMenu_ZR");
    tap("SettingsButton");
    EXPECT_TRUE(shown("SettingsPanel")) << "the rebuilt menu's buttons work";
}

TEST_F(MainMenuFile, ABrokenEditNamesItsLineAndTheMenuRunsOn) {
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"unknown type", "type = \"PanelSwitch\"", "type = \"PanelSwich\"",
         "unknown component type 'PanelSwich'"},
        {"unknown field", "TimeDelay = 1.5", "TimeDelai = 1.5",
         "panelDelay has no field 'TimeDelai'"},
        {"unknown method", "MainScript_ZR.Play()", "MainScript_ZR.Plya()", "method 'Plya'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* menu = find("MainMenu");
        ASSERT_NE(menu, nullptr);
        const engine::Handle<GameObject> before(*menu);
        const auto [text, line] = edited(c.from, c.to);
        write(text);
        engine::LogCapture log;
        ASSERT_TRUE(engine.reloadActiveScene());
        frames(3);
        EXPECT_TRUE(log.contains(std::string(kFile) + ":" + std::to_string(line) + ": "))
            << "line " << line;
        EXPECT_TRUE(log.contains(c.message));
        EXPECT_EQ(find("MainMenu"), before.get()) << "the running menu is kept";
        EXPECT_EQ(label("GameTitle"), "STOMPTOWN");
        tap("ExitButton");
        EXPECT_TRUE(shown("ExitDialog")) << "and it still answers";
        tap("NoButton");
        EXPECT_FALSE(shown("ExitDialog"));
    }
}

}  // namespace
}  // namespace game::test
