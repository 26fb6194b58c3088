#pragma once
// Finds the way through the menus to a level, screen by screen, as a player taps: the privacy
// prompt, the daily reward, play, the city, the family, a creature the player owns, the
// level's card and its PLAY.
#include <string>

#include "bot/hands.hpp"
#include "bot/screen_view.hpp"

namespace bot {

enum class Family { Dinosaur, Gorilla, Snake };
enum class City { First, Second };

const char* familyName(Family family);
const char* cityName(City city);
// The level scene a city is played in.
const char* citySceneName(City city);

struct LevelWanted {
    Family family = Family::Dinosaur;
    City city = City::First;
    int level = 1;
};

class MenuPilot {
  public:
    // Taps the next thing on the way to `wanted`, if anything is to be tapped now. Returns
    // false with `problem` set when the way is closed (the level is locked, no creature of the
    // family can be had).
    bool act(const ScreenView& screen, Hands& hands, const LevelWanted& wanted,
             std::string& problem);
    // Whether the last call tapped something.
    bool tapped() const { return tapped_; }

  private:
    bool press(const ScreenView& screen, Hands& hands, std::string_view name,
               std::string_view under = {});
    bool selection(const ScreenView& screen, Hands& hands, const LevelWanted& wanted,
                   std::string& problem);
    bool levelSelection(const ScreenView& screen, Hands& hands, const LevelWanted& wanted,
                        std::string& problem);

    bool tapped_ = false;
    bool claimed_ = false;
    // Creatures browsed on a family's screen while looking for one that is owned.
    int browsed_ = 0;
};

}  // namespace bot
