/*
 * Composes the saved keys that depend on a creature index, maps a family to its keys, and lists
 * the catalogue for checks. Numbered keys are built at run time from the header's stems and come
 * back as owned strings, while fixed names stay views of literals. The family lookup and the two
 * lists return references to function-local statics, built on the first call, so callers may hold
 * on to them. The store itself is not touched here.
 */
#include "game/state/saved_keys.hpp"

namespace game::keys {

namespace {

// The number follows the stem in decimal, with no separator, padding or range check: "Animal" with
// 12 gives "Animal12".
std::string numbered(std::string_view stem, int n) {
    std::string key(stem);
    key += std::to_string(n);
    return key;
}

}  // namespace

std::string SelectedHorse(int k) {
    return numbered(SelectedHorseStem, k);
}
std::string Animal(int i) {
    return numbered(AnimalStem, i);
}
// Cannot clash with a gorilla key: the stem continues with an underscore where Animal(i) has its
// number.
std::string Animal_Snake(int i) {
    return numbered(Animal_SnakeStem, i);
}

const FamilyKeys& forFamily(Family f) {
    static const FamilyKeys dino{dino_Mode, LevelLock, CurrentLevel};
    static const FamilyKeys gorilla{gorilla_Mode, LevelLock_Two, CurrentLevel_Two};
    static const FamilyKeys snake{snake_Mode, LevelLock_Three, CurrentLevel_Three};
    switch (f) {
        case Family::Gorilla:
            return gorilla;
        case Family::Snake:
            return snake;
        // Dino leaves the switch instead of returning, so the final return serves both it and a
        // value outside the enumerators.
        case Family::Dino:
            break;
    }
    return dino;
}

// The size is written here and in the header. An extra name fails to compile, but a missing one
// leaves an empty view at the end, so change both sizes with the list. The last three entries are
// stems, so a stored key such as "Animal3" matches them by prefix only.
const std::array<std::string_view, 26>& fixedKeys() {
    static const std::array<std::string_view, 26> all{Score,
                                                      ENV1,
                                                      ENV2,
                                                      dino_Mode,
                                                      gorilla_Mode,
                                                      snake_Mode,
                                                      ChallengeMode,
                                                      FreeMode,
                                                      LevelLock,
                                                      LevelLock_Two,
                                                      LevelLock_Three,
                                                      CurrentLevel,
                                                      CurrentLevel_Two,
                                                      CurrentLevel_Three,
                                                      checkLocking,
                                                      checkLocking_Two,
                                                      MyDailyReward,
                                                      dayno,
                                                      Sound,
                                                      Music,
                                                      quality_check,
                                                      QualityLevel,
                                                      ControlsCardSeen,
                                                      SelectedHorseStem,
                                                      AnimalStem,
                                                      Animal_SnakeStem};
    return all;
}

// Spellings count exactly, including the space in "Rate Seen".
const std::array<std::string_view, 13>& reservedKeys() {
    static const std::array<std::string_view, 13> all{"Consent",
                                                      "GDPRConsentAd",
                                                      "Rate Seen",
                                                      "ScreenResolutionWidth",
                                                      "ScreenResolutionHeight",
                                                      "ScreenResolutionCounter",
                                                      "OriginalResolutionWidth",
                                                      "OriginalResolutionHeight",
                                                      "GotOriginals",
                                                      "GM_FPS_D",
                                                      "LevelOpen",
                                                      "Cash",
                                                      "InventoryStoredToLoad"};
    return all;
}

}  // namespace game::keys
