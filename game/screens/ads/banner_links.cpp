/*
 * Passes a banner's link to openLink and returns its answer.
 */
#include "game/screens/ads/banner_links.hpp"

#include "game/screens/menus/links.hpp"

namespace game {

bool BannerLinks::gameURL(std::string_view value) {
    return openLink(engine(), value, LinkNeeds::Nothing);
}

}  // namespace game
