#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/headless_runner.hpp"
#include "app/input_file.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

std::filesystem::path write(const game::test::TempDir& dir, const std::string& text) {
    const auto file = dir.path() / "input.txt";
    std::ofstream(file) << text;
    return file;
}

TEST(InputFile, ReadsAxisAndButtonStepsAndSkipsCommentsAndBlankLines) {
    game::test::TempDir dir("input");
    std::string error;
    auto script = readInputScript(
        write(dir, "# walk\n0.5 axis Vertical 1\n\n  3 button Jump 1\n3.2 button Jump 0\n"), error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps().size(), 3u);
    EXPECT_DOUBLE_EQ(script->steps()[0].at, 0.5);
    EXPECT_FALSE(script->steps()[0].byFrame);
    EXPECT_EQ(script->steps()[0].control.kind, engine::InputControl::Kind::Axis);
    EXPECT_EQ(script->steps()[0].control.name, "Vertical");
    EXPECT_EQ(script->steps()[1].control.kind, engine::InputControl::Kind::Button);
    EXPECT_FLOAT_EQ(script->steps()[2].value, 0.0f);
}

TEST(InputFile, ABadLineOrAMissingFileIsAClearError) {
    game::test::TempDir dir("input");
    const char* bad[] = {"1 stick Vertical 1\n", "soon axis Vertical 1\n", "1 axis Vertical\n",
                         "-1 axis Vertical 1\n", "1 axis Vertical 1 extra\n"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(readInputScript(write(dir, std::string("0 axis Vertical 1\n") + text), error))
            << text;
        EXPECT_NE(error.find("input.txt:2:"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(readInputScript(dir.path() / "none.txt", error));
    EXPECT_NE(error.find("none.txt"), std::string::npos);

    Options o;
    o.scene = "sandbox";
    o.dataDir = dir.path();
    o.inputScript = dir.path() / "none.txt";
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(o, out, err), 2);
    EXPECT_NE(err.str().find("cannot read the input script"), std::string::npos) << err.str();
}

TEST(InputFile, AScriptedWalkMovesTheCreatureThroughTheFirstCity) {
    game::test::TempDir dir("input");
    Options o;
    o.scene = "4";
    o.seconds = 12.0;
    o.seed = 3;
    o.dataDir = dir.path();
    // Up the street and slanting right across the first block's gardens.
    o.inputScript = write(dir, "0.5 axis Vertical 1\n1 axis Horizontal 1\n");
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(o, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("scene FirstCity built in"), std::string::npos) << out.str();
    // The summary's last line gives the score: the walk broke something on its way.
    const std::string text = out.str();
    const auto at = text.rfind("\nlevel score: ");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_GT(std::stod(text.substr(at + std::string("\nlevel score: ").size())), 0.0) << text;
}

}  // namespace
}  // namespace app
