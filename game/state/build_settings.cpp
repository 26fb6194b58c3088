/*
 * Turns the build's macros into strings that are made on first use and then shared by reference,
 * and checks a link before a menu may offer it.
 */
#include "game/state/build_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/url_check.hpp"

#ifndef STOMPTOWN_PRIVACY_URL
#error "the build sets STOMPTOWN_PRIVACY_URL (game/CMakeLists.txt)"
#endif

namespace game {

const BuildLinks& buildLinks() {
    static const BuildLinks links{STOMPTOWN_PRIVACY_URL, STOMPTOWN_STORE_URL,
                                  STOMPTOWN_FEEDBACK_URL};
    return links;
}

const std::string& buildAdNetwork() {
    static const std::string network = STOMPTOWN_AD_NETWORK;
    return network;
}

std::string safeBuildLink(const std::string& link, const char* what) {
    const bool https = link.size() > 8 && link.compare(0, 8, "https://") == 0;
    const engine::UrlVerdict verdict = engine::checkBrowserUrl(link);
    if (https && verdict.ok) return link;
    engine::log().error("the {} link '{}' is not an https link with a host; it is not offered",
                        what, engine::printableUrl(link));
    return {};
}

}  // namespace game
