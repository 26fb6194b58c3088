#pragma once
// Links opened in the system browser. Every link goes through the platform's check (http or
// https with a host; started without a shell); a refused link is logged and nothing opens.
#include <string_view>

#include "engine/core/engine.hpp"

namespace game {

enum class LinkNeeds { Network, Nothing };

// True when the link was handed to the browser. With LinkNeeds::Network it is refused while the
// device reports no network.
bool openLink(engine::Engine& engine, std::string_view url, LinkNeeds needs);

}  // namespace game
