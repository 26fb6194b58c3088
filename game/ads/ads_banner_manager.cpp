/*
 * Passes a link to openLink without asking for a network.
 */
#include "game/ads/ads_banner_manager.hpp"

#include "game/support/links.hpp"

namespace game {

bool adsBannerManager::gameURL(std::string_view value) {
    return openLink(engine(), value, LinkNeeds::Nothing);
}

}  // namespace game
