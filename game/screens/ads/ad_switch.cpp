/*
 * Turns the ad network setting's text into an AdSwitch. The match is exact and case-sensitive, and
 * `error` is written only on failure.
 */
#include "game/screens/ads/ad_switch.hpp"

#include <charconv>

namespace game {

std::optional<AdSwitch> parseAdSwitch(std::string_view text, std::string& error) {
    if (text == "house") return AdSwitch{};
    if (text == "off") return AdSwitch{AdSwitch::Mode::Off, 0};
    constexpr std::string_view kFail = "fail:";
    if (text.starts_with(kFail)) {
        const std::string_view number = text.substr(kFail.size());
        int n = -1;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
        // The whole rest must be a number: "fail:3" gives House with failLoads 3, while "fail:",
        // "fail:3x", "fail:-1" and "fail:1001" are refused.
        if (!number.empty() && ec == std::errc() && end == number.data() + number.size() &&
            n >= 0 && n <= 1000)
            return AdSwitch{AdSwitch::Mode::House, n};
        error = "fail:N needs a whole number N from 0 to 1000";
        return std::nullopt;
    }
    error = "the ad network is 'house', 'off' or 'fail:N', not '" + std::string(text) + "'";
    return std::nullopt;
}

}  // namespace game
