/*
 * Passes a link to openLink, asking for a network.
 */
#include "game/ads/ads_manager.hpp"

#include "game/support/links.hpp"

namespace game {

bool adsManager::gameURL(std::string_view value) {
    return openLink(engine(), value, LinkNeeds::Network);
}

}  // namespace game
