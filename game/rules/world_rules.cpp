#include "game/rules/world_rules.hpp"

#include <optional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/rules/level_ending.hpp"
#include "game/state/level_events.hpp"
#include "game/state/level_state.hpp"
#include "game/state/session.hpp"
#include "game/state/world_events.hpp"
#include "game/world/city/level_cues.hpp"

namespace game {

namespace {

// The attack button of the family being played, or null (logged) when the scene has none.
engine::GameObject* attackButtonOfChosenFamily(engine::Engine& engine, const Session& run) {
    struct Choice {
        Family family;
        const std::vector<Handle<GameObject>>* buttons;
        int index;
        const char* name;
    };
    LevelContent* dino = levelContent(engine, Family::Dino);
    LevelContent* gorilla = levelContent(engine, Family::Gorilla);
    LevelContent* snake = levelContent(engine, Family::Snake);
    const Choice choices[] = {
        {Family::Dino, dino ? &dino->Attack : nullptr, run.creature(Family::Dino), "dinosaur"},
        {Family::Gorilla, gorilla ? &gorilla->Attack : nullptr, run.creature(Family::Gorilla),
         "gorilla"},
        {Family::Snake, snake ? &snake->Attack : nullptr, run.creature(Family::Snake), "snake"},
    };
    GameObject* found = nullptr;
    // The families are tested independently, as the mode keys are; the last match wins.
    for (const Choice& c : choices) {
        if (!run.chosen(c.family) || !c.buttons) continue;
        if (c.index < 0 || c.index >= static_cast<int>(c.buttons->size())) {
            engine::log().error("no {} attack button {} (the scene has {}); left as it is", c.name,
                                c.index, c.buttons->size());
            continue;
        }
        if (GameObject* b = (*c.buttons)[static_cast<std::size_t>(c.index)].get()) found = b;
    }
    return found;
}

}  // namespace

bool eatingSuccessDue(const LevelState& level, const Session& run) {
    return level.checkTarget && run.challenge();
}

WorldEvents& installWorldEvents(engine::Engine& engine) {
    // The tests' fixture installs them before a test adds the engine services as well.
    if (WorldEvents* present = engine.service<WorldEvents>()) return *present;
    WorldEvents& events = engine.addService<WorldEvents>();
    if (!engine.service<LevelEvents>()) engine.addService<LevelEvents>();
    if (!engine.service<LevelContents>()) engine.addService<LevelContents>();
    if (!engine.service<LevelCues>()) engine.addService<LevelCues>();
    engine::Engine* e = &engine;
    // Looked up when asked: the run's services may be added after these rules.
    const auto run = [e] { return e->service<Session>(); };
    const auto level = [e] { return e->service<LevelState>(); };

    events.chosenCreatureAsked.addRule([run, e](ChosenCreatureAsked& ask) {
        if (const Session* s = run())
            if (const std::optional<Family> family = s->family())
                ask.creature = chosenCreature(*e, *family);
    });
    events.attackButtonAsked.addRule([run, e](AttackButtonAsked& ask) {
        if (const Session* s = run()) ask.button = attackButtonOfChosenFamily(*e, *s);
    });
    // One ending per level: a catch after the level was won (or, in a challenge level, its
    // eating target met, the success about to follow) ends nothing. In free play a met target
    // ends nothing, so a catch always does.
    events.creatureCaught.addRule([run, level](CreatureCaught& caught) {
        const Session* s = run();
        const LevelState* l = level();
        if (s && l && eatingSuccessDue(*l, *s)) return;
        if (!LevelEnding::tryEnd(LevelOutcome::Failed, "an enemy's catch")) return;
        LevelEnding::explain(caught.line);
        caught.endsLevel = true;
    });
    events.eatingTargetMet.addRule([level](EatingTargetMet& met) {
        LevelState* l = level();
        if (LevelEnding::ended() || !l) return;
        l->checkTarget = true;
        met.accepted = true;
    });
    events.levelEndedAsked.addRule([](LevelEndedAsked& ask) { ask.ended = LevelEnding::ended(); });
    return events;
}

}  // namespace game
