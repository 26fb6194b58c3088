#pragma once
// The missions of the ten challenge levels (the same for every family) and the free-mode text.
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::string_view kFreeModeMission = "Go and Destroy the City.";
inline constexpr int kChallengeLevels = 10;

// What a challenge level asks for. Levels 1 to 3 count eaten animals (totalTarget) and
// pedestrians (totalTarget1); levels 4 to 10 destroyed signal buses and signal buildings.
struct MissionRow {
    std::string_view text;
    int totalTarget;
    int totalTarget1;
};

// The row of level 1..10; none for other levels.
std::optional<MissionRow> missionRow(int level);

// The text the mission panel types: the free-mode text outside challenge mode, the level's
// mission in it, none for a challenge level outside 1..10.
std::optional<std::string_view> missionText(bool challenge, int level);

// Levels 1 to 3 are won by eating, the others by destroying mission targets.
inline bool isEatingLevel(int level) {
    return level >= 1 && level <= 3;
}

}  // namespace game
