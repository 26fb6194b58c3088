#pragma once
// The ad configuration: the placements of the ad network, settings of the build.
#include <string>

namespace game {

struct AdIDs {
    // Interstitial placements: the first choice and two fall-backs.
    std::string FB_InterId;
    std::string FB_2InterId;
    std::string FB_3InterId;
    // The rewarded-video placement.
    std::string FB_VideoId;

    // The placements the build was made with.
    static const AdIDs& fromBuild();
};

}  // namespace game
