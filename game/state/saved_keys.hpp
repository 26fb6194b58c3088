#pragma once
// Every key the game keeps in the saved progress, in one place: no key string is written
// anywhere else in the game. Values are 32-bit integers; an absent key reads as 0 unless the
// reader gives another default.
#include <array>
#include <string>
#include <string_view>

#include "game/state/family.hpp"

namespace game::keys {

// Coins.
inline constexpr std::string_view Score = "Score";

// Choices the menus hand to the game-play scene.
inline constexpr std::string_view ENV1 = "ENV1";
inline constexpr std::string_view ENV2 = "ENV2";
inline constexpr std::string_view dino_Mode = "dino_Mode";
inline constexpr std::string_view gorilla_Mode = "gorilla_Mode";
inline constexpr std::string_view snake_Mode = "snake_Mode";
inline constexpr std::string_view ChallengeMode = "ChallengeMode";
inline constexpr std::string_view FreeMode = "FreeMode";

// Level progress per family: unlocked levels and the level to play.
inline constexpr std::string_view LevelLock = "LevelLock";
inline constexpr std::string_view LevelLock_Two = "LevelLock_Two";
inline constexpr std::string_view LevelLock_Three = "LevelLock_Three";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr std::string_view CurrentLevel_Two = "CurrentLevel_Two";
inline constexpr std::string_view CurrentLevel_Three = "CurrentLevel_Three";

// Creatures owned.
inline constexpr std::string_view checkLocking = "checkLocking";
inline constexpr std::string_view checkLocking_Two = "checkLocking_Two";
// Stems of the per-creature keys; build the keys with the functions below.
inline constexpr std::string_view SelectedHorseStem = "SelectedHorse";
inline constexpr std::string_view AnimalStem = "Animal";
inline constexpr std::string_view Animal_SnakeStem = "Animal_Snake";
// "SelectedHorse" + k: 1 when dinosaur k (1..11) is owned; dinosaur 0 has no key.
std::string SelectedHorse(int k);
// "Animal" + i: the price still to pay for gorilla i, 0 once owned.
std::string Animal(int i);
// "Animal_Snake" + i: the same for snake i.
std::string Animal_Snake(int i);

// Daily reward.
inline constexpr std::string_view MyDailyReward = "MyDailyReward";
inline constexpr std::string_view dayno = "dayno";

// Settings.
inline constexpr std::string_view Sound = "Sound";
// The background music alone (sound effects keep playing): 1 after the player switched it on,
// 2 after switching it off; absent, and so on, until the first switch.
inline constexpr std::string_view Music = "Music";
// The two values of Sound and Music.
inline constexpr int SwitchedOn = 1;
inline constexpr int SwitchedOff = 2;
inline constexpr std::string_view quality_check = "quality_check";
// The graphics quality preset chosen in the settings (0 low, 1 medium, 2 high).
inline constexpr std::string_view QualityLevel = "QualityLevel";
// 1 once the player has seen the controls card of the game-play scenes (it then shows only
// when opened from the pause dialog).
inline constexpr std::string_view ControlsCardSeen = "ControlsCardSeen";

// The keys that differ by family.
struct FamilyKeys {
    std::string_view mode;
    std::string_view levelLock;
    std::string_view currentLevel;
};
const FamilyKeys& forFamily(Family f);

// Every fixed key and stem above, for checks over the whole catalogue.
const std::array<std::string_view, 26>& fixedKeys();

// Names that other components keep in the same store; no key of ours may take one.
const std::array<std::string_view, 13>& reservedKeys();

}  // namespace game::keys
