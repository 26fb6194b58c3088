/*
 * Checks how a script of timed input is read and what it does to a run. readInputScript turns a
 * text file into steps, with a time, a control and a value, and runHeadless plays the script named
 * in its options. The tests write their scripts into a temporary folder and pass on the path. A
 * refused script gives an empty result with the reason in the error string, and a run that cannot
 * read its script ends with code 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless_runner.hpp"
#include "app/input_file.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

// The name is fixed, so a second call on the same folder replaces the first script, and the error
// checks can look for "input.txt". The unnamed stream is destroyed at the end of its statement,
// which closes the file before anyone reads it.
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
    // The comment and the blank line leave three steps, and the spaces before the 3 do no harm. A
    // wrong count must stop the test, as the steps are indexed below.
    ASSERT_EQ(script->steps().size(), 3u);
    EXPECT_DOUBLE_EQ(script->steps()[0].at, 0.5);
    EXPECT_FALSE(script->steps()[0].byFrame);
    EXPECT_EQ(script->steps()[0].control.kind, engine::InputControl::Kind::Axis);
    EXPECT_EQ(script->steps()[0].control.name, "Vertical");
    EXPECT_EQ(script->steps()[1].control.kind, engine::InputControl::Kind::Button);
    EXPECT_FLOAT_EQ(script->steps()[2].value, 0.0f);
}

// Accepts the bytes 0x20 to 0x7E, so a newline, an escape byte or a byte from 0x80 up fails. The
// cast keeps the comparison independent of whether char is signed.
bool allPrintable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
}

TEST(InputFile, ABadLineOrAMissingFileIsAClearError) {
    game::test::TempDir dir("input");
    struct Bad {
        std::string text;
        const char* says;
    };
    // Must outlive the table below, which keeps only pointers into it.
    const std::string expected = "expected '<seconds> axis|button <name> <value>'";
    // The text with zero bytes is given its length, 15, since a plain literal would end at the
    // first zero; the count leaves out its final newline. That literal is split after \x7f because
    // the E would otherwise be read as another hex digit.
    const Bad bad[] = {
        {"1 stick Vertical 1\n", expected.c_str()},
        {"soon axis Vertical 1\n", expected.c_str()},
        {"1 axis Vertical\n", expected.c_str()},
        {"-1 axis Vertical 1\n", "the time must be between 0 and 86400 seconds"},
        {"1e9 axis Vertical 1\n", "the time must be between 0 and 86400 seconds"},
        {"1 axis Vertical 1 extra\n", expected.c_str()},
        {"1 axis Vertical 1.5\n", "an axis value must be between -1 and 1"},
        {"1 axis Vertical -7\n", "an axis value must be between -1 and 1"},
        {"1 axis Vertical nan\n", expected.c_str()},
        {"1 button Jump 0.5\n", "a button value must be 0 or 1"},
        {"1 axis Sideways 1\n", "no axis named 'Sideways' (axes: Horizontal, Vertical)"},
        {"1 button Jmup 1\n", "no button named 'Jmup'"},
        {"1 axis Jump 1\n", "no axis named 'Jump'"},
        {std::string("1 axis Vert\x1b[2Jical 1\n"), "not a line of text"},
        {std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0 axis\n",
                     15),
         "not a line of text"},
        {"1 axis \xff\xfe 1\n", "no axis named '\\xFF\\xFE'"},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(readInputScript(write(dir, "0 axis Vertical 1\n" + c.text), error));
        EXPECT_NE(error.find("input.txt:2: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Control bytes from the script must not reach the terminal through the message: 0xFF, for
        // example, appears as the four characters \xFF.
        EXPECT_TRUE(allPrintable(error)) << error;
    }
    {
        std::string error;
        EXPECT_FALSE(readInputScript(dir.path(), error)) << "a folder";
        EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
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
    // The newline in front ties the match to the start of a line, and rfind takes the last such
    // line.
    const auto at = text.rfind("\nlevel score: ");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_GT(std::stod(text.substr(at + std::string("\nlevel score: ").size())), 0.0) << text;
}

}  // namespace
}  // namespace app
