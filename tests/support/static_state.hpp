#pragma once
// Puts every static field that crosses scenes back to its initial value, so each test starts
// as a fresh run of the game would. Add each new cross-scene static here.

namespace game::test {

void resetStatics();

}  // namespace game::test
