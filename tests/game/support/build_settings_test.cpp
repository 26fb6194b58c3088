/*
 * Checks the values the build supplies: its links must pass the link check unchanged, and its ad
 * placements and network switch must be filled in.
 */
#include <gtest/gtest.h>

#include "game/screens/ads/ad_ids.hpp"
#include "game/screens/ads/ad_switch.hpp"
#include "game/state/build_settings.hpp"

namespace game {
namespace {

TEST(BuildSettings, TheBuildsLinksAreHttpsAndOtherValuesAreNotOffered) {
    for (const std::string* link :
         {&buildLinks().privacyPolicy, &buildLinks().storePage, &buildLinks().feedback})
        EXPECT_EQ(safeBuildLink(*link, "test"), *link);
    // In order: no TLS, no host, an empty host before a path, another scheme, and a user part that
    // hides the real host. Each must come back as an empty string.
    for (const char* bad : {"http://stomptown.example/privacy", "https://", "https:///x",
                            "file:///etc/passwd", "https://a.example@b.example/"})
        EXPECT_EQ(safeBuildLink(bad, "test"), "") << bad;
}

TEST(BuildSettings, ThePlacementsAndTheNetworkSwitchAreSet) {
    const AdIDs& ids = AdIDs::fromBuild();
    for (const std::string* id :
         {&ids.FB_InterId, &ids.FB_2InterId, &ids.FB_3InterId, &ids.FB_VideoId})
        EXPECT_FALSE(id->empty());
    EXPECT_NE(ids.FB_InterId, ids.FB_2InterId);
    std::string why;
    EXPECT_TRUE(parseAdSwitch(buildAdNetwork(), why)) << why;
}

}  // namespace
}  // namespace game
