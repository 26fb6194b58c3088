#pragma once
// The run's choices: the city, the family, the creature of each family, challenge or free play
// and the level of each family. The menus set them; everything else reads them here.
//
// The saved choices live in the saved keys themselves (ENV1/ENV2, the three family modes,
// ChallengeMode/FreeMode, CurrentLevel*), read and written with the values the game has
// always stored: a run that starts straight in a level (`--scene N`) or after a restart sees
// the choices made before, and no second copy can drift from the store. The creatures picked
// on the selection screens are kept only for the run, as they always were.
//
// Without a saved store (a few tool scenes) every choice reads as unset and changes are
// dropped.
#include <array>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/family.hpp"

namespace game {

enum class City { None, First, Second };
enum class PlayMode { None, Challenge, Free };

class Session {
  public:
    explicit Session(engine::Engine& engine) : engine_(engine) {}

    // The first city when its key is set, else the second when its key is set.
    City city() const;
    // Each city's key on its own: a hand-edited store may set both.
    bool firstCity() const;
    bool secondCity() const;
    // ENV1 1 and ENV2 0 for the first city, the other way round for the second; both 0 for none.
    void setCity(City city);
    // Sets the key of `city` (First or Second) alone, leaving the other city's key unwritten:
    // a level opened with no city chosen stores only what it chose.
    void markCity(City city);

    // True when the family's mode key holds 1. Old stores may mark more than one family; the
    // code that acts per family asks each.
    bool chosen(Family f) const;
    // The chosen family (the last marked one, as the level screen shows it), if any.
    std::optional<Family> family() const;
    // Marks `f` alone as the chosen family (its mode key 1, the others 0); none clears all.
    void setFamily(std::optional<Family> f);
    // Marks or clears one family's mode key and leaves the others.
    void setChosen(Family f, bool chosen);

    PlayMode mode() const;
    bool challenge() const { return mode() == PlayMode::Challenge; }
    bool freePlay() const;
    // Challenge: ChallengeMode 1, FreeMode 0; free: the other way round; none: both 0.
    void setMode(PlayMode mode);

    // The family's level to play (its CurrentLevel key, 0 when never set).
    int level(Family f) const;
    void setLevel(Family f, int level);

    // The creature the family plays and the one its selection screen opens on (indices
    // within the family), kept for the run only.
    int& creature(Family f) { return creature_[index(f)]; }
    int creature(Family f) const { return creature_[index(f)]; }
    int& shownCreature(Family f) { return shown_[index(f)]; }

    engine::PrefsStore* store() const { return engine_.service<engine::PrefsStore>(); }

  private:
    static std::size_t index(Family f) { return static_cast<std::size_t>(f); }
    int read(std::string_view key) const;
    void write(std::string_view key, int value);

    engine::Engine& engine_;
    std::array<int, 3> creature_{};
    std::array<int, 3> shown_{};
};

// The Session of the engine `from` belongs to (installed at start-up; missing throws).
Session& session(const engine::Component& from);

}  // namespace game
