#pragma once
// Puts every static field that crosses scenes back to its start-up value, so each test starts
// as a fresh run of the game would. Classes register their statics themselves, beside the
// declaration (engine/core/static_reset.hpp); nothing is listed here.

namespace game::test {

void resetStatics();

}  // namespace game::test
