/*
 * Holds the challenge missions in a fixed table and looks them up by level, returning none outside
 * the range instead of reading past the table.
 */
#include "game/rules/mission_table.hpp"

#include <array>

namespace game {

namespace {

// Row order is level order, and the numbers must agree with the text, as nothing derives one from
// the other.
constexpr std::array<MissionRow, kChallengeLevels> kRows{{
    {"EAT 2 ANIMALS.", 2, 0},
    {"EAT 2 PEOPLE.", 0, 2},
    {"EAT 2 PEOPLE AND ANIMALS.", 2, 2},
    {"FIND AND DESTROY THE RADIATION SIGNAL BUS.", 1, 0},
    {"FIND AND DESTROY ANOTHER 2 RADIATION SIGNAL BUSES.", 2, 0},
    {"FIND AND DESTROY RADIATION SIGNAL BUILDING.", 0, 1},
    {"FIND AND DESTROY ANOTHER 2 RADIATION SIGNAL BUILDINGS.", 0, 2},
    {"DESTROY 1 RADIATION SIGNAL BUILDING AND 1 RADIATION SIGNAL BUS.", 1, 1},
    {"DESTROY 2 RADIATION SIGNAL BUILDINGS AND 1 RADIATION SIGNAL BUS.", 1, 2},
    {"DESTROY 2 RADIATION SIGNAL BUILDINGS AND 2 RADIATION SIGNAL BUSES.", 2, 2},
}};

}  // namespace

std::optional<MissionRow> missionRow(int level) {
    if (level < 1 || level > kChallengeLevels) return std::nullopt;
    // Levels count from 1: level 5 reads index 4, two buses and no buildings.
    return kRows[static_cast<std::size_t>(level - 1)];
}

std::optional<std::string_view> missionText(bool challenge, int level) {
    if (!challenge) return kFreeModeMission;
    if (auto row = missionRow(level)) return row->text;
    return std::nullopt;
}

}  // namespace game
