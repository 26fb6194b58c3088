// The selection scene and the level selection are their scene files: F5 rebuilds each from an
// edited copy, and a broken edit is reported with its file and line while the running screen
// stays as it was and still answers.
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "menu_fixture.hpp"
#include "text_edit.hpp"

namespace game::test {
namespace {

struct Screen {
    const char* scene;
    const char* file;
    // An object of the running scene that a rebuild would replace.
    const char* kept;
    // A title on the first panel, its label, and a press that shows something.
    const char* title;
    const char* titleUnder;
    const char* heading;
    const char* press;
    const char* pressUnder;
    const char* shows;
};

const Screen kSelection{
    "Player_Selection_ZR", "scenes/selection.toml", "SelectionPanels", "Title",     "EnvSelection",
    "CHOOSE YOUR CITY",    "ToonCityCard",          "EnvSelection",    "GoToonCity"};
const Screen kLevels{"Level_Selection",
                     "scenes/level_selection.toml",
                     "LevelSelectionMode",
                     "Title",
                     "DINOSAUR LEVELS",
                     "DINOSAUR LEVELS",
                     "FreeMode",
                     "DINOSAUR LEVELS",
                     "DINOSAUR LEVELSFreeLocked"};

class SelectionFiles : public MenuTest {
  protected:
    SelectionFiles()
        : content("selection-content"), source(engine.require<engine::ContentFolder>().root()) {
        std::filesystem::create_directories(content.path() / "scenes");
        // The screens name the menus' prefabs: those come along unchanged.
        std::filesystem::copy(source / "prefabs", content.path() / "prefabs");
        engine.removeService<engine::ContentFolder>();
        engine.addService<engine::ContentFolder>(content.path());
    }

    // Copies the screen's file into a content folder of its own and opens the screen from it.
    void openFrom(const Screen& screen) {
        std::ifstream in(source / screen.file);
        std::ostringstream text;
        text << in.rdbuf();
        original = text.str();
        file = screen.file;
        write(original);
        open(screen.scene);
    }

    void write(const std::string& text) { std::ofstream(content.path() / file) << text; }

    // The file with its first `from` replaced by `to`, and the line that holds it.
    std::pair<std::string, int> edited(const std::string& from, const std::string& to) const {
        return test::replacedFirst(original, from, to);
    }

    TempDir content;
    const std::filesystem::path source;
    std::string original;
    std::string file;
};

TEST_F(SelectionFiles, AnEditedFileRebuildsTheScreenOnReload) {
    for (const Screen* screen : {&kSelection, &kLevels}) {
        SCOPED_TRACE(screen->scene);
        openFrom(*screen);
        EXPECT_EQ(label(screen->title, screen->titleUnder), screen->heading);
        const std::string heading = std::string("\"") + screen->heading + "\"";
        write(edited("text = " + heading, "text = \"EDITED\"").first);
        ASSERT_TRUE(engine.reloadActiveScene());
        frames(1);
        EXPECT_EQ(sceneName(), screen->scene);
        EXPECT_EQ(label(screen->title, screen->titleUnder), "EDITED");
        EXPECT_FALSE(shown(screen->shows));
        tap(screen->press, screen->pressUnder);
        EXPECT_TRUE(shown(screen->shows)) << "the rebuilt screen's buttons work";
    }
}

TEST_F(SelectionFiles, ABrokenEditNamesItsLineAndTheScreenRunsOn) {
    const struct {
        const Screen* screen;
        const char* what;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {&kSelection, "unknown type", "type = \"SavedCityOnly\"", "type = \"SavedCityOnli\"",
         "unknown component type 'SavedCityOnli'"},
        {&kSelection, "unknown field", "TimeDelay = 8", "TimeDelai = 8",
         "panelDelay has no field 'TimeDelai'"},
        {&kSelection, "unknown method", "Env_Selection_ZR.ENV1Selection()",
         "Env_Selection_ZR.ENV1Selektion()", "method 'ENV1Selektion'"},
        {&kLevels, "unknown type", "type = \"LevelSelectionDefaults\"",
         "type = \"LevelSelectionDefault\"", "unknown component type 'LevelSelectionDefault'"},
        {&kLevels, "unknown field", "buttonSound1 = ", "buttonSound2 = ",
         "Level_Selection_Dino_ZR has no field 'buttonSound2'"},
        {&kLevels, "unknown method", "Level_Selection_Dino_ZR.playButton()",
         "Level_Selection_Dino_ZR.playButon()", "method 'playButon'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen->scene) + ": " + c.what);
        openFrom(*c.screen);
        GameObject* kept = find(c.screen->kept);
        ASSERT_NE(kept, nullptr);
        const engine::Handle<GameObject> before(*kept);
        const auto [text, line] = edited(c.from, c.to);
        write(text);
        engine::LogCapture log;
        ASSERT_TRUE(engine.reloadActiveScene());
        frames(3);
        EXPECT_TRUE(log.contains(file + ":" + std::to_string(line) + ": ")) << "line " << line;
        EXPECT_TRUE(log.contains(c.message));
        EXPECT_EQ(find(c.screen->kept), before.get()) << "the running screen is kept";
        EXPECT_EQ(label(c.screen->title, c.screen->titleUnder), c.screen->heading);
        tap(c.screen->press, c.screen->pressUnder);
        EXPECT_TRUE(shown(c.screen->shows)) << "and it still answers";
    }
}

}  // namespace
}  // namespace game::test
