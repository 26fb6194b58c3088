/*
 * Passes a link to the platform once a platform exists and, if the caller asks for it, the network
 * is reachable; refusals made here log the link in printable form, and otherwise openURL decides
 * the result.
 */
#include "game/screens/menus/links.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/url_check.hpp"

namespace game {

bool openLink(engine::Engine& engine, std::string_view url, LinkNeeds needs) {
    engine::Platform* platform = engine.service<engine::Platform>();
    if (!platform) {
        engine::log().error("no platform to open '{}'", engine::printableUrl(url));
        return false;
    }
    if (needs == LinkNeeds::Network && !platform->isNetworkReachable()) {
        engine::log().info("no network: '{}' is not opened", engine::printableUrl(url));
        return false;
    }
    return platform->openURL(url);
}

}  // namespace game
