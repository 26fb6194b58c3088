// A screen file edited into a fault (an unknown type, field or method) and reloaded (F5): the
// log names the file and the line, and the running scene stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/ads/ad_scenes.hpp"
#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/hud/hud_builder.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "content/scene_files.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "game/screens/ads/house_network.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The order matters: describe() uses the value as an index into its list of names.
enum class Fault { UnknownType, UnknownField, UnknownMethod };

// One row of the test: which file to spoil, how to get it read again, and what the log has to
// mention.
struct Case {
    const char* file;
    // The scene that reads it (reloaded with F5), or, for the house ad, the scene it opens on.
    std::string scene;
    Fault fault;
    // What the log line says after "file:line: ".
    const char* says;
};

// A method row needs a file with an inline Button and the other rows one with an inline Image.
// Where plant() finds none it returns 0 and the row fails before anything is reloaded.
const Case kCases[] = {
    {content::ads::kStartUpFile, content::ads::kStartUpName, Fault::UnknownType, "NoSuchWidget"},
    {content::ads::kStartUpFile, content::ads::kStartUpName, Fault::UnknownField, "noSuchField"},
    {content::ads::kStartUpFile, content::ads::kStartUpName, Fault::UnknownMethod, "NoSuchMethod"},
    {content::ads::kHouseAdFile, content::ads::kStartUpName, Fault::UnknownType, "NoSuchWidget"},
    {content::ads::kHouseAdFile, content::ads::kStartUpName, Fault::UnknownField, "noSuchField"},
    {content::ads::kHouseAdFile, content::ads::kStartUpName, Fault::UnknownMethod, "NoSuchMethod"},
    {content::kHudFile, content::sandbox::kName, Fault::UnknownType, "NoSuchWidget"},
    {content::kHudFile, content::sandbox::kName, Fault::UnknownField, "noSuchField"},
    {content::kHudFile, content::sandbox::kName, Fault::UnknownMethod, "NoSuchMethod"},
    {content::kDialogsFile, content::sandbox::kName, Fault::UnknownType, "NoSuchWidget"},
    {content::kDialogsFile, content::sandbox::kName, Fault::UnknownField, "noSuchField"},
    {content::kDialogsFile, content::sandbox::kName, Fault::UnknownMethod, "NoSuchMethod"},
    {content::kFailPanelFile, content::sandbox::kName, Fault::UnknownType, "NoSuchWidget"},
    {content::kFailPanelFile, content::sandbox::kName, Fault::UnknownField, "noSuchField"},
    {content::kAttackButtonFile, content::sandbox::kName, Fault::UnknownType, "NoSuchWidget"},
    {content::kAttackButtonFile, content::sandbox::kName, Fault::UnknownField, "noSuchField"},
    {content::kAttackButtonFile, content::sandbox::kName, Fault::UnknownMethod, "NoSuchMethod"},
};

// Names the row in a failure's trace, since all rows run inside one test.
std::string describe(const Case& c) {
    const char* kinds[] = {"unknown type", "unknown field", "unknown method"};
    return std::string(c.file) + ", " + kinds[static_cast<int>(c.fault)];
}

// Plants the fault on the first inline Image (type, field) or Button (method) of the file and
// returns the number of the line it is on.
int plant(const fs::path& file, Fault fault) {
    // The whole file is read into memory first, because the same path is truncated and written
    // again further down.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::string path;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& l = lines[i];
        std::smatch m;
        // Remembers the latest line that consists of nothing but a path entry, so a planted method
        // call can point at the object whose table the button is in. After path = "A/B" the call
        // becomes "@A/B#Image.NoSuchMethod()", a real target with a method that does not exist.
        // The match is copied out because it refers into the line.
        if (std::regex_match(l, m, std::regex(R"re(path = "(.*)")re"))) path = m[1];
        const std::string image = "{ type = \"Image\"", button = "{ type = \"Button\"";
        std::size_t at = std::string::npos;
        std::string planted;
        // The fault kind is tested first, so the search runs, and sets the position, only for the
        // kind being planted.
        if (fault == Fault::UnknownType && (at = l.find(image)) != std::string::npos)
            planted = "{ type = \"NoSuchWidget\"";
        // The opening is kept and the field put right after it, so the rest of the entry still
        // parses: { type = "Image", x = 2 } becomes { type = "Image", noSuchField = 1, x = 2 }.
        if (fault == Fault::UnknownField && (at = l.find(image)) != std::string::npos)
            planted = image + ", noSuchField = 1";
        if (fault == Fault::UnknownMethod && (at = l.find(button)) != std::string::npos)
            planted = button + ", onPointerUp = [\"@" + path + "#Image.NoSuchMethod()\"]";
        if (planted.empty()) continue;
        // The length replaced must be that of the text that was searched for, which is the Button
        // opening for a method and the Image opening for the other two.
        l.replace(at, fault == Fault::UnknownMethod ? button.size() : image.size(), planted);
        // The replacement holds no line break, so every line keeps its number and the one returned
        // is the one the log should give.
        std::ofstream out(file, std::ios::trunc);
        for (const std::string& line : lines) out << line << "\n";
        return static_cast<int>(i) + 1;
    }
    // No line has number 0, so the caller can tell that nothing was planted.
    return 0;
}

// Gives each test a private copy of the screen files and points the engine at it, so that faults
// can be written without touching the real content folder.
class ScreenFileFaults : public GameTest {
  protected:
    ScreenFileFaults() : content("content") {
        // A copy of the game's files, which the cases edit.
        const fs::path real = *content::findContentFolder();
        for (const auto& entry : fs::recursive_directory_iterator(real)) {
            if (entry.path().extension() != ".toml") continue;
            // The folder layout is kept, so the relative names used in the cases lead to the same
            // files under the copy.
            const fs::path to = content.path() / fs::relative(entry.path(), real);
            // copy_file does not create missing folders, so the parent has to exist first.
            fs::create_directories(to.parent_path());
            fs::copy_file(entry.path(), to);
        }
        engine.addService<engine::ContentFolder>(content.path());
        content::registerScenes(engine.sceneList());
        content::installEngineServices(engine);
    }

    // Shares its name with the namespace. Before :: only namespaces and types are looked up, so
    // content::registerScenes still means the namespace, while content.path() means this member.
    TempDir content;
};

TEST_F(ScreenFileFaults, AFaultInAScreenFileIsReportedAtItsLineAndTheSceneStays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(describe(c));
        const fs::path file = content.path() / c.file;
        // The untouched text, put back at the end of the round so that faults do not pile up from
        // one case to the next.
        std::stringstream original;
        original << std::ifstream(file).rdbuf();

        engine::Scene& running = engine.loadSceneNow(c.scene);
        ASSERT_EQ(running.name(), c.scene);
        frames(2);
        // These are the object addresses themselves, so a scene rebuilt with the same look would
        // still differ from the snapshot.
        const std::vector<engine::GameObject*> roots = running.rootObjects();
        const std::size_t objects = running.objects().size();
        const std::vector<engine::Scene*> scenes = engine.loadedScenes();

        // Planted only after the clean load: the running scene comes from the good file, and the
        // fault is first met by the reload or the ad opened below.
        const int line = plant(file, c.fault);
        ASSERT_GT(line, 0) << "nothing to plant the fault on";
        // Made anew for each case, after the clean load, so a message from an earlier case cannot
        // satisfy this one.
        engine::LogCapture log;
        // The house ad opens on top of the running scene as the network shows an ad.
        if (std::string(c.file) == content::ads::kHouseAdFile)
            ASSERT_TRUE(engine.loadScene(HouseNetwork::kSceneName, engine::LoadMode::Additive));
        else
            ASSERT_TRUE(engine.reloadActiveScene());
        frames(2);
        EXPECT_TRUE(log.contains(std::string(c.file) + ":" + std::to_string(line) + ": "))
            << "the log names the file and line";
        EXPECT_TRUE(log.contains(c.says));
        EXPECT_EQ(&engine.activeScene(), &running) << "the running scene stays";
        EXPECT_EQ(running.rootObjects(), roots);
        EXPECT_EQ(running.objects().size(), objects);
        EXPECT_EQ(engine.loadedScenes(), scenes) << "nothing half-built came up";

        // A failed assertion leaves the test before this line, which harms only the copy and ends
        // the remaining cases too.
        std::ofstream(file, std::ios::trunc) << original.str();
    }
}

}  // namespace
}  // namespace game::test
