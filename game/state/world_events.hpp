#pragma once
// What the world (creature, city, inhabitants) tells the level's rules and screens, as typed
// events on one engine service, so that world code never reaches a screen or a rule itself.
//
// A channel has two kinds of listener. Rules (added once at start-up, for the whole run) hear an
// event first and may answer it: an event with answer fields is a question ("does this catch end
// the level?") and the raiser reads the answer after raise() returns. Listeners owned by a
// component (a screen) hear it next, with the rules' answer filled in, for as long as their
// component exists.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Camera;
class EdgeArrow;
class GameObject;
}  // namespace engine

namespace game {

template <class E>
class WorldChannel {
  public:
    using Listener = std::function<void(E&)>;

    void addRule(Listener rule) { rules_.push_back(std::move(rule)); }
    void listen(engine::Component& owner, Listener listener) {
        listeners_.push_back({engine::Handle<engine::Component>(owner), std::move(listener)});
    }

    // Runs the rules, then the listeners whose component is still there; how many heard it.
    // Listeners added meanwhile hear the next event.
    std::size_t raise(E& event) {
        std::size_t heard = 0;
        const std::size_t rules = rules_.size();
        for (std::size_t i = 0; i < rules; ++i, ++heard) {
            // A copy: a rule may add another and move the list.
            Listener rule = rules_[i];
            rule(event);
        }
        // Listeners of gone components leave only outside a raise, so that one raised from a
        // listener keeps the outer pass's places.
        if (depth_ == 0) std::erase_if(listeners_, [](const Owned& l) { return !l.owner; });
        struct Depth {
            int& d;
            explicit Depth(int& depth) : d(++depth) {}
            ~Depth() { --d; }
        } inside(depth_);
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!listeners_[i].owner) continue;
            Listener listener = listeners_[i].listener;
            listener(event);
            ++heard;
        }
        return heard;
    }
    std::size_t raise(E&& event) { return raise(event); }

    std::size_t listenerCount() const { return listeners_.size(); }
    std::size_t ruleCount() const { return rules_.size(); }

  private:
    struct Owned {
        engine::Handle<engine::Component> owner;
        Listener listener;
    };
    std::vector<Listener> rules_;
    std::vector<Owned> listeners_;
    int depth_ = 0;
};

// ---------------------------------------------------------------- the events

// A building came down; the mission points after it, already kept within their total.
struct BuildingCollapsed {
    int points = 0;
    int totalPoints = 0;
};

// An attack asks for `amount` of the creature's energy. The screen's energy bar answers:
// `gauge` when there is a bar, `granted` when it holds more than `amount` (taken from it when
// `take`).
struct EnergyAsked {
    float amount = 0.0f;
    bool take = false;
    bool gauge = false;
    bool granted = false;
};

// A meal gave the creature energy.
struct EnergyGained {
    float amount = 0.0f;
};

// The "not enough energy" line: shown when an attack was refused, hidden when it is over.
struct LowEnergyNotice {
    bool shown = false;
};

// The creature died; the failure is shown a few seconds later.
struct CreatureDied {
    float failureAfter = 5.0f;
};

enum class MealKind { Animal, Pedestrian };

// A meal counted for the mission: the new count of its kind.
struct MealCounted {
    MealKind kind = MealKind::Animal;
    int count = 0;
};

// The eating objective of a challenge level is met. `accepted` once the rules took it (not after
// the level has ended).
struct EatingTargetMet {
    bool accepted = false;
};

// An enemy caught the creature. The rules answer whether that ends the level (in failure);
// `line` says who caught it.
struct CreatureCaught {
    std::string line;
    bool endsLevel = false;
};

// The catch's slow motion is over: time for the failure dialog.
struct FailureDue {};

// Which creature the player steers in this level, if any (answered by the level's content).
struct ChosenCreatureAsked {
    engine::GameObject* creature = nullptr;
};

// The attack button of the creature being played, if the scene has one.
struct AttackButtonAsked {
    engine::GameObject* button = nullptr;
};

// Whether the level has ended (completed or failed).
struct LevelEndedAsked {
    bool ended = false;
};

// The patrol alert's arrow, to be put over (or at the screen's edge toward) `world` as seen by
// `camera`, `margin` reference pixels in from the edge.
struct AlertArrowAsked {
    engine::EdgeArrow* arrow = nullptr;
    const engine::Camera* camera = nullptr;
    engine::Vec3 world{0.0f};
    float margin = 0.0f;
};

class WorldEvents {
  public:
    WorldChannel<BuildingCollapsed> buildingCollapsed;
    WorldChannel<EnergyAsked> energyAsked;
    WorldChannel<EnergyGained> energyGained;
    WorldChannel<LowEnergyNotice> lowEnergyNotice;
    WorldChannel<CreatureDied> creatureDied;
    WorldChannel<MealCounted> mealCounted;
    WorldChannel<EatingTargetMet> eatingTargetMet;
    WorldChannel<CreatureCaught> creatureCaught;
    WorldChannel<FailureDue> failureDue;
    WorldChannel<ChosenCreatureAsked> chosenCreatureAsked;
    WorldChannel<AttackButtonAsked> attackButtonAsked;
    WorldChannel<LevelEndedAsked> levelEndedAsked;
    WorldChannel<AlertArrowAsked> alertArrowAsked;
};

// The engine's world events; null (and an error naming the caller) when the game set none up.
WorldEvents* worldEvents(const engine::Component& from);

}  // namespace game
