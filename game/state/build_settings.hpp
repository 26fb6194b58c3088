#pragma once
// Values the build sets (CMake cache variables, see game/CMakeLists.txt): the ad
// placements, the ad network the game uses, and the links the menus open.
#include <string>

namespace game {

struct BuildLinks {
    std::string privacyPolicy;
    std::string storePage;
    std::string feedback;
};

// The links as built; CMake refuses a value that is not https with a host, and so does
// safeBuildLink at run time (a value edited into the binary another way).
const BuildLinks& buildLinks();
// The ad network switch the game starts with unless the command line says otherwise:
// "house", "off" or "fail:N".
const std::string& buildAdNetwork();

// `link` when it is an https link with a host, else empty (and a log line).
std::string safeBuildLink(const std::string& link, const char* what);

}  // namespace game
