/*
 * Gives the debug console its list of saved keys and its frame time; the list is the fixed keys
 * without the bare stems, followed by each stem's numbered keys.
 */
#include "app/console_setup.hpp"

#include <algorithm>

#include "game/state/saved_keys.hpp"

namespace app {

namespace {

// The creatures a family may have; their keys beyond the screens' lists are never written.
constexpr int kCreatureKeys = 11;

}  // namespace

std::vector<std::string> savedKeyNames() {
    namespace keys = game::keys;
    const std::string_view stems[] = {keys::SelectedHorseStem, keys::AnimalStem,
                                      keys::Animal_SnakeStem};
    std::vector<std::string> names;
    for (std::string_view k : keys::fixedKeys())
        if (std::find(std::begin(stems), std::end(stems), k) == std::end(stems))
            names.emplace_back(k);
    // SelectedHorse is numbered from 1 and the other two from 0, so with kCreatureKeys at 11 the
    // loops add 11 + 12 + 12 = 35 names.
    for (int i = 1; i <= kCreatureKeys; ++i) names.push_back(keys::SelectedHorse(i));
    for (int i = 0; i <= kCreatureKeys; ++i) names.push_back(keys::Animal(i));
    for (int i = 0; i <= kCreatureKeys; ++i) names.push_back(keys::Animal_Snake(i));
    return names;
}

engine::ConsoleSettings consoleSettings(std::optional<float> frameTime) {
    engine::ConsoleSettings s;
    s.keys = savedKeyNames();
    s.frameTime = frameTime;
    return s;
}

}  // namespace app
