#include <gtest/gtest.h>

#include "app/command_line.hpp"

namespace app {
namespace {

TEST(CommandLine, AcceptsTheRunnerOptions) {
    auto r = parseCommandLine({"--headless", "--scene", "DemoField", "--frames", "30", "--seed",
                               "7", "--data-dir", "/tmp/x", "--fps", "50"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "DemoField");
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(r.options.fps, 50);

    auto d = parseCommandLine({"--headless"});
    ASSERT_FALSE(d.exitCode);
    EXPECT_EQ(d.options.scene, "0");
    EXPECT_EQ(d.options.fps, 60);
    EXPECT_FALSE(d.options.seconds);
}

TEST(CommandLine, BadArgumentsGiveUsageAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--seconds", "3", "--frames", "5"},  // one length at a time
        {"--headless", "--frames", "-4"},
        {"--headless", "--seconds", "abc"},
        {"--headless", "--fps", "0"},
        {"--headless", "--seed", "-1"},
        {"--headless", "--scene", ""},
        {"--bogus"},
        {"stray"},
    };
    for (const auto& args : cases) {
        auto r = parseCommandLine(args);
        ASSERT_TRUE(r.exitCode) << args.back();
        EXPECT_EQ(*r.exitCode, 2) << args.back();
        EXPECT_NE(r.message.find("Usage"), std::string::npos) << r.message;
    }
    auto help = parseCommandLine({"--help"});
    EXPECT_EQ(help.exitCode, 0);
}

TEST(CommandLine, SceneNumbersAndNames) {
    EXPECT_EQ(sceneNumber("4"), 4);
    EXPECT_EQ(sceneNumber("0"), 0);
    EXPECT_FALSE(sceneNumber("MainMenu_ZR"));
    EXPECT_FALSE(sceneNumber("4x"));
    EXPECT_FALSE(sceneNumber(""));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(CommandLine, TheAdSwitchIsHouseOffOrFailN) {
    for (const char* good : {"house", "off", "fail:0", "fail:3"}) {
        auto r = parseCommandLine({"--headless", "--ads", good});
        ASSERT_FALSE(r.exitCode) << good << r.message;
        EXPECT_EQ(r.options.ads, good);
    }
    EXPECT_FALSE(parseCommandLine({"--headless"}).options.ads) << "the build's setting";
    for (const char* bad : {"House", "fail:", "fail:-1", "fail:x", "fail:99999", "on"}) {
        auto r = parseCommandLine({"--headless", "--ads", bad});
        ASSERT_TRUE(r.exitCode) << bad;
        EXPECT_EQ(*r.exitCode, 2) << bad;
        EXPECT_NE(r.message.find("--ads"), std::string::npos) << r.message;
    }
}

}  // namespace
}  // namespace app
