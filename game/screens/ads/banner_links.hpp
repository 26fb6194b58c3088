#pragma once
// A link opener for banner controls: through the platform's link check (http or https with a
// host, never through a shell), whether or not a network is reported.
#include <string_view>

#include "engine/core/behaviour.hpp"

namespace game {

class BannerLinks : public engine::Behaviour {
  public:
    // True when the link was handed to the browser.
    bool gameURL(std::string_view value);
};

}  // namespace game
