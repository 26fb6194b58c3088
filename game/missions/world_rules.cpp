#include "game/missions/world_rules.hpp"

#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/edge_arrow.hpp"
#include "game/frontend/dino_selection_zr.hpp"
#include "game/frontend/gorilla_selection_zr.hpp"
#include "game/frontend/snake_selection_zr.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/missions/game_handler.hpp"
#include "game/missions/level_ending.hpp"
#include "game/missions/screen_pointer.hpp"
#include "game/missions/script_holder.hpp"
#include "game/state/saved_keys.hpp"
#include "game/state/world_events.hpp"

namespace game {

namespace {

// The chosen family's creature: the families are tested in the order dinosaur, gorilla, snake
// and a later match overrides an earlier one.
engine::GameObject* creatureOfChosenFamily(const engine::PrefsStore& store) {
    bool chosen = false;
    Family family = Family::Dino;
    for (Family f : kFamilies)
        if (store.getInt(keys::forFamily(f).mode) == 1) {
            chosen = true;
            family = f;
        }
    if (!chosen) return nullptr;
    return chosenCreature(family);
}

// The attack button of the family being played, or null (logged) when the scene has none.
engine::GameObject* attackButtonOfChosenFamily(const engine::PrefsStore& store) {
    struct Choice {
        std::string_view modeKey;
        const std::vector<Handle<GameObject>>* buttons;
        int index;
        const char* family;
    };
    ScriptHolder* dino = ScriptHolder::instance.get();
    ScriptHolder_Two* gorilla = ScriptHolder_Two::instance.get();
    ScriptHolder_Three* snake = ScriptHolder_Three::instance.get();
    const Choice choices[] = {
        {keys::dino_Mode, dino ? &dino->Attack : nullptr, Dino_Selection_ZR::playerSelectionIndex,
         "dinosaur"},
        {keys::gorilla_Mode, gorilla ? &gorilla->Attack : nullptr,
         Gorilla_Selection_ZR::playerSelectionIndex, "gorilla"},
        {keys::snake_Mode, snake ? &snake->Attack : nullptr,
         Snake_Selection_ZR::playerSelectionIndex, "snake"},
    };
    GameObject* found = nullptr;
    // The families are tested independently, as the mode keys are; the last match wins.
    for (const Choice& c : choices) {
        if (store.getInt(c.modeKey) != 1 || !c.buttons) continue;
        if (c.index < 0 || c.index >= static_cast<int>(c.buttons->size())) {
            engine::log().error("no {} attack button {} (the scene has {}); left as it is",
                                c.family, c.index, c.buttons->size());
            continue;
        }
        if (GameObject* b = (*c.buttons)[static_cast<std::size_t>(c.index)].get()) found = b;
    }
    return found;
}

}  // namespace

WorldEvents& installWorldEvents(engine::Engine& engine) {
    WorldEvents& events = engine.addService<WorldEvents>();
    engine::Engine* e = &engine;
    const auto store = [e] { return e->service<engine::PrefsStore>(); };

    events.chosenCreatureAsked.addRule([store](ChosenCreatureAsked& ask) {
        if (const engine::PrefsStore* s = store()) ask.creature = creatureOfChosenFamily(*s);
    });
    events.attackButtonAsked.addRule([store](AttackButtonAsked& ask) {
        if (const engine::PrefsStore* s = store()) ask.button = attackButtonOfChosenFamily(*s);
    });
    // One ending per level: a catch after the level was won (or, in a challenge level, its
    // eating target met, the success about to follow) ends nothing. In free play a met target
    // ends nothing, so a catch always does.
    events.creatureCaught.addRule([store](CreatureCaught& caught) {
        const engine::PrefsStore* s = store();
        if (s && GameHandler::successDue(*s)) return;
        if (!LevelEnding::tryEnd(LevelOutcome::Failed, "an enemy's catch")) return;
        LevelEnding::explain(caught.line);
        caught.endsLevel = true;
    });
    events.eatingTargetMet.addRule([](EatingTargetMet& met) {
        if (LevelEnding::ended()) return;
        Game_Dailogue::checkTarget = true;
        met.accepted = true;
    });
    events.levelEndedAsked.addRule([](LevelEndedAsked& ask) { ask.ended = LevelEnding::ended(); });
    events.alertArrowAsked.addRule([e](AlertArrowAsked& ask) {
        if (!ask.arrow || !ask.camera) return;
        const engine::Vec2 screen = screenSizeOf(*e);
        if (pointToward(*ask.arrow, *ask.camera, screen, ask.world,
                        ask.margin * screen.y / 1080.0f)) {
            const ScreenPlace p = screenPlaceOf(*ask.camera, screen, ask.world, 0.0f);
            ask.arrow->show(p.point, {0, 1});
        }
    });
    return events;
}

}  // namespace game
