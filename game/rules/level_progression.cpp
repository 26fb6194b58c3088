#include "game/rules/level_progression.hpp"

#include <array>
#include <string>

#include "game/state/saved_keys.hpp"

namespace game {

namespace {

// A band of balances, both ends included; no upper end when `max` is none.
struct Band {
    int creature;
    int min;
    std::optional<int> max;
};

// The dinosaur bands leave one balance out between rows (3000, 8000, ...); the others 10000.
constexpr std::array<Band, 7> kDinoBands{{{1, 501, 2999},
                                          {2, 3001, 7999},
                                          {3, 8001, 11999},
                                          {4, 12001, 17999},
                                          {5, 18001, 23999},
                                          {6, 24001, 29999},
                                          {7, 30001, std::nullopt}}};
constexpr std::array<Band, 2> kPricedBands{{{1, 1001, 9999}, {2, 10001, std::nullopt}}};

bool inBand(const Band& b, int balance) {
    return balance >= b.min && (!b.max || balance <= *b.max);
}

}  // namespace

int unlockedAfterCompleting(int current, int unlocked) {
    if (current == unlocked && unlocked <= 9) return unlocked + 1;
    return unlocked;
}

int nextLevel(int current, engine::Random& random) {
    if (current == 10) return random.range(1, 10);
    return current + 1;
}

std::optional<int> suggestedCreature(Family family, const engine::PrefsStore& store, int balance) {
    if (family == Family::Dino) {
        // A dinosaur is owned when its key is 1.
        for (const Band& b : kDinoBands)
            if (store.getInt(keys::SelectedHorse(b.creature)) != 1 && inBand(b, balance))
                return b.creature;
        return std::nullopt;
    }
    // A gorilla or snake key holds the price still to pay: 0 once owned.
    for (const Band& b : kPricedBands) {
        const std::string key =
            family == Family::Gorilla ? keys::Animal(b.creature) : keys::Animal_Snake(b.creature);
        if (store.getInt(key) != 0 && inBand(b, balance)) return b.creature;
    }
    return std::nullopt;
}

}  // namespace game
