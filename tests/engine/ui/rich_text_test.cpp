/*
 * Checks how size tags split a string into runs of text and size, first through parseSizeTags
 * alone and then through a Text label that exposes the same parsing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.hpp"

namespace engine {
namespace {

using Runs = std::vector<TextRun>;

// A closing tag pairs with the nearest open one and restores the size around it, so in the nested
// case c is 20 again. Neighbouring runs of equal size merge, as in "ab", and empty runs are
// dropped. In the last case the close belongs to size 8, leaving size 9 unpaired and shown as
// text.
TEST(RichText, SizeTagsSplitIntoRunsAndMalformedTagsStayText) {
    struct Case {
        const char* text;
        Runs runs;
    } cases[] = {
        {"plain", {{"plain", 14}}},
        {"", {}},
        {"<size=35>50%</size>", {{"50%", 35}}},
        {"a<size=20>b</size>c", {{"a", 14}, {"b", 20}, {"c", 14}}},
        {"<size=20>a<size=40>b</size>c</size>", {{"a", 20}, {"b", 40}, {"c", 20}}},
        {"<size=12.5>x</size>", {{"x", 12.5f}}},
        {"<size=14>a</size>b", {{"ab", 14}}},
        {"<size=20></size>", {}},
        // Unclosed, unopened or badly written tags are shown as written.
        {"<size=35>50%", {{"<size=35>50%", 14}}},
        {"50%</size>", {{"50%</size>", 14}}},
        {"<size=30>a</size></size>", {{"a", 30}, {"</size>", 14}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 14}}},
        {"<size=>x</size>", {{"<size=>x</size>", 14}}},
        {"<size=-3>x</size>", {{"<size=-3>x</size>", 14}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", 14}}},
        {"<size=1.2.3>x</size>", {{"<size=1.2.3>x</size>", 14}}},
        {"<size= 9>x</size>", {{"<size= 9>x</size>", 14}}},
        {"<size=12", {{"<size=12", 14}}},
        {"<b>x</b> <", {{"<b>x</b> <", 14}}},
        {"<size=9><size=8>x</size>", {{"<size=9>", 14}, {"x", 8}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseSizeTags(c.text, 14), c.runs) << c.text;
}

TEST(RichText, TextLabelsReparseWhenWrittenAndReadWithoutTags) {
    Engine e;
    auto& label = e.activeScene().createObject("loadingText").addComponent<Text>();
    label.fontSize = 20;
    label.text = "<size=35>40%</size>";
    EXPECT_EQ(label.plainText(), "40%");
    EXPECT_EQ(label.runs(), (Runs{{"40%", 35}}));
    label.text = "<size=35>100%</size> done";
    EXPECT_EQ(label.runs(), (Runs{{"100%", 35}, {" done", 20}}));
    // " done" has no tag and takes the label's font size, so a change of fontSize alone must also
    // refresh the runs.
    label.fontSize = 18;
    EXPECT_EQ(label.runs().back().size, 18);
    label.richText = false;
    EXPECT_EQ(label.plainText(), "<size=35>100%</size> done");
}

}  // namespace
}  // namespace engine
