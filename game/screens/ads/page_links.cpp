/*
 * Passes a control's address to openLink, requiring a network, and returns its answer.
 */
#include "game/screens/ads/page_links.hpp"

#include "game/screens/menus/links.hpp"

namespace game {

bool PageLinks::gameURL(std::string_view value) {
    return openLink(engine(), value, LinkNeeds::Network);
}

}  // namespace game
