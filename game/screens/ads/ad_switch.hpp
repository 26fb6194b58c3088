#pragma once
// Which ad network the game uses: the house network (default), none at all ("off": every load
// fails with "no fill"), or, for tests, the house network whose next N loads fail ("fail:N").
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AdSwitch {
    enum class Mode { House, Off };
    Mode mode = Mode::House;
    // Loads that fail before the house network answers again.
    int failLoads = 0;
};

// "house", "off" or "fail:N" (N from 0 to 1000); nullopt with `error` saying why otherwise.
std::optional<AdSwitch> parseAdSwitch(std::string_view text, std::string& error);

}  // namespace game
