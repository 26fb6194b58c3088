/*
 * Pins down how quality presets are picked, clamped and ordered, and how a Platform keeps its quit
 * flag and screen settings while an Engine runs frames. A renderer's name is classed as software
 * or not, and that decides between the lowest and the highest level. Setting a level also brings
 * its preset's vertical sync count, which can be changed afterwards until the next level is set.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"

namespace engine {
namespace {

TEST(Quality, SoftwareRenderersStartAtTheLowestPreset) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Mesa OffScreen softpipe", true},
        {"Software Rasterizer", true},
        {"Gallium 0.4 on SWRAST", true},
        {"Google SwiftShader", true},
        {"Microsoft Basic Render Driver", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"", false},
    };
    const QualitySettings q;
    // With two presets the hardware answer must be 1, which shows that it follows the length of
    // the list and is not a fixed 2.
    const QualitySettings two({{"Low", 0, 0, false}, {"Top", 1, 0, true}}, 0);
    for (const auto& c : cases) {
        // An empty name matches no software renderer, so it gets the top level like real hardware.
        EXPECT_EQ(isSoftwareRenderer(c.renderer), c.software) << c.renderer;
        EXPECT_EQ(q.levelForRenderer(c.renderer), c.software ? 0 : 2) << c.renderer;
        EXPECT_EQ(two.levelForRenderer(c.renderer), c.software ? 0 : 1) << c.renderer;
    }
}

TEST(Quality, LevelsAreClampedAndBringTheirVerticalSync) {
    QualitySettings q;
    EXPECT_EQ(q.names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(q.qualityLevel(), 2);
    struct Case {
        int asked, level, vSync;
    };
    // Requests outside 0 to 2 go to the nearest end: -1 gives level 0, while 3 and 99 give level
    // 2.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {-1, 0, 0}, {3, 2, 1}, {99, 2, 1}};
    for (const Case& c : cases) {
        const auto before = q.version();
        EXPECT_EQ(q.setQualityLevel(c.asked), c.level) << c.asked;
        EXPECT_EQ(q.qualityLevel(), c.level) << c.asked;
        EXPECT_EQ(q.current().name, q.names()[static_cast<std::size_t>(c.level)]);
        EXPECT_EQ(q.vSyncCount(), c.vSync) << c.asked;
        // The version must grow on every call, even one that changes nothing: asking for 99 comes
        // when the level is already 2.
        EXPECT_GT(q.version(), before);
    }
    // A car switches vertical sync off; the next level change brings the preset's value back.
    q.setVSyncCount(0);
    EXPECT_EQ(q.vSyncCount(), 0);
    // Counts are clamped at both ends too: 9 comes down to the maximum and -3 up to 0.
    q.setVSyncCount(9);
    EXPECT_EQ(q.vSyncCount(), QualitySettings::kMaxVSyncCount);
    q.setVSyncCount(-3);
    EXPECT_EQ(q.vSyncCount(), 0);
    q.setQualityLevel(1);
    EXPECT_EQ(q.vSyncCount(), 1);

    // An empty list has no level to clamp to, so it is refused, while a start level of 5 in a list
    // of one simply becomes 0.
    EXPECT_THROW(QualitySettings({}, 0), std::invalid_argument);
    EXPECT_EQ(QualitySettings({{"Only", 2, 0, false}}, 5).qualityLevel(), 0);
}

TEST(Quality, EachLevelUpCostsAtLeastAsMuchAndTheTopMoreThanTheBottom) {
    const QualitySettings settings;
    const std::vector<QualityPreset>& p = settings.presets();
    // A preset with shadows off counts as 0 texels whatever map size it carries, so a leftover
    // size cannot upset the ordering.
    auto shadowTexels = [](const QualityPreset& q) { return q.shadows ? q.shadowMapSize : 0; };
    for (std::size_t i = 1; i < p.size(); ++i) {
        EXPECT_GE(shadowTexels(p[i]), shadowTexels(p[i - 1])) << p[i].name;
        EXPECT_GE(p[i].shadowDistance, p[i - 1].shadowDistance) << p[i].name;
        EXPECT_GE(p[i].antiAliasing, p[i - 1].antiAliasing) << p[i].name;
        EXPECT_GE(p[i].viewDistance, p[i - 1].viewDistance) << p[i].name;
        EXPECT_GE(p[i].sceneResolution, p[i - 1].sceneResolution) << p[i].name;
    }
    const QualityPreset& low = p.front();
    const QualityPreset& high = p.back();
    EXPECT_FALSE(low.shadows);
    EXPECT_EQ(low.antiAliasing, 0);
    // The loop accepts equal neighbours, so these strict comparisons are what stop all presets
    // from being the same.
    EXPECT_LT(low.viewDistance, high.viewDistance);
    EXPECT_GT(high.antiAliasing, 0);
    EXPECT_GT(high.shadowMapSize, p[1].shadowMapSize);
    // The top draws every pixel; the bottom fewer, for software renderers.
    EXPECT_EQ(high.sceneResolution, 1.0f);
    EXPECT_LT(low.sceneResolution, 1.0f);
}

TEST(PlatformService, QuitFlagAndScreenSettingsInTheFrame) {
    Engine e;
    Platform& p = e.addService<Platform>();
    EXPECT_EQ(e.service<Platform>(), &p);
    EXPECT_FALSE(p.isQuitRequested());
    e.frame(0.02f);
    p.quit();
    EXPECT_TRUE(p.isQuitRequested());
    EXPECT_EQ(p.exitCode(), 0);
    // Frames still run after quit, and running one must not clear the request.
    e.frame(0.02f);
    EXPECT_TRUE(p.isQuitRequested());

    EXPECT_EQ(p.sleepTimeout(), ScreenSleep::SystemSetting);
    p.setSleepTimeout(ScreenSleep::NeverSleep);
    EXPECT_EQ(p.sleepTimeout(), ScreenSleep::NeverSleep);
    EXPECT_EQ(p.targetFrameRate(), -1);
    p.setTargetFrameRate(60);
    EXPECT_EQ(p.targetFrameRate(), 60);
    // A rate of 0 is not kept: it reads back as -1, the value held before any rate was set.
    p.setTargetFrameRate(0);
    EXPECT_EQ(p.targetFrameRate(), -1);
}

}  // namespace
}  // namespace engine
