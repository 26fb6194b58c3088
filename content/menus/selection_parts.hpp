#pragma once
// The components the selection and level selection scene files name beyond the front end's
// own: the creatures on show (built when they wake), the shown creature's caption, the marks of
// the chosen city and family, the hand-over of the keys after a pick, and the level selection's
// defaults for a scene opened with nothing chosen.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "engine/ui/widgets.hpp"
#include "game/state/family.hpp"

namespace content::menus {

// A creature of a family held still below its own object, built as it starts (unless the
// object holds one already), so the scene as read from its file is the file's nodes alone until
// it runs. Index -1 shows the one of the family chosen last.
class ShowroomModel : public engine::Behaviour {
  public:
    game::Family family = game::Family::Dino;
    int index = 0;
    void start() override;
    const engine::CallTable& callTable() const override;
};

// Writes the shown creature's name and place in the row.
class ShowroomCaption : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> models;
    engine::Handle<engine::Text> label;
    void update() override;
    const engine::CallTable& callTable() const override;
};

// The way on for a city saved on an earlier visit shows only while one is saved: without it
// the control would do nothing.
class SavedCityOnly : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> control;
    void update() override;
    const engine::CallTable& callTable() const override;
};

// Lights the card of the family chosen now (one frame per family, dinosaurs first).
class FamilyGlow : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> glows;
    void update() override;
    const engine::CallTable& callTable() const override;
};

// Enter on a card picks it and hands the keys to the control that goes on with it: the card
// calls Focus after its pick.
class FocusAfterPick : public engine::Behaviour {
  public:
    engine::Handle<engine::UiNavigator> navigator;
    engine::Handle<engine::Button> target;
    void Focus();
    const engine::CallTable& callTable() const override;
};

// Opened straight from the command line with no family chosen, the level selection would show
// nothing to press: it takes the dinosaurs, as the family screen preselects them. With no city
// saved the toon town stands in rather than an empty sky. Listed first, it wakes first.
class LevelSelectionDefaults : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> toonCity;
    void awake() override;
    const engine::CallTable& callTable() const override;
};

void registerSelectionTypes(engine::TypeRegistry& registry);

}  // namespace content::menus
