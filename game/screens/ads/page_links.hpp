#pragma once
// A link opener bound to controls that open a web page: through the platform's link check
// (http or https with a host, never through a shell), and only when a network is reported.
#include <string_view>

#include "engine/core/behaviour.hpp"

namespace game {

class PageLinks : public engine::Behaviour {
  public:
    // Opens `value` in the system browser when the device reports a network; true when opened.
    bool gameURL(std::string_view value);
};

}  // namespace game
