/*
 * Behaviours that tie the menu objects of a scene file to the choices held in game::Session. The
 * start and awake methods act once, building a creature or filling in defaults; the update methods
 * poll the session or the objects' active flags and write the result through handles. Those
 * handles and settings are fields published by name in the call tables, on top of Behaviour's own
 * entries. An unset handle or a missing session is tolerated throughout.
 */
#include "content/menus/selection_parts.hpp"

#include <algorithm>
#include <string>

#include "content/menus/showroom_models.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/screens/ads/rewarded_video_caller.hpp"
#include "game/screens/menus/city_screen.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/screens/menus/family_screen.hpp"
#include "game/screens/menus/gorilla_screen.hpp"
#include "game/screens/menus/level_selection.hpp"
#include "game/screens/menus/snake_screen.hpp"
#include "game/state/session.hpp"

namespace content::menus {

using engine::GameObject;

namespace {

// Any child counts, whether or not it is a creature.
bool holdsModels(const engine::GameObject& o) {
    return !o.transform().children().empty();
}

bool citySaved(const game::Session& run) {
    return run.firstCity() || run.secondCity();
}

}  // namespace

void ShowroomModel::start() {
    if (holdsModels(gameObject())) return;
    const auto* run = engine().service<game::Session>();
    // A fixed index wins; a negative one asks the session for the family's saved creature, or
    // takes 0 without a session.
    const int shown = index >= 0 ? index : (run ? run->creature(family) : 0);
    // The clamp guards against a saved number outside the row: 12 becomes 9, the last of ten.
    GameObject& model =
        showroomModel(scene(), family, std::clamp(shown, 0, kCreaturesPerFamily - 1));
    model.transform().setParent(&transform(), false);
    model.setActive(true);
}

const engine::CallTable& ShowroomModel::callTable() const {
    // Built on the first call and shared by all instances, as it holds member pointers and no
    // values. The bounds of index run from -1, the saved creature, to 9.
    static const engine::CallTable table = engine::CallTable::of<ShowroomModel>(
        Behaviour::callTable(), {},
        {{"family", &ShowroomModel::family},
         {"index", &ShowroomModel::index, {-1, kCreaturesPerFamily - 1}}});
    return table;
}

// The first active model in list order wins, so the third of ten reads "3 / 10" after its name.
// With none active the last caption stays.
void ShowroomCaption::update() {
    engine::Text* t = label.get();
    if (!t) return;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (GameObject* m = models[i].get(); m && m->activeSelf()) {
            t->text =
                m->name() + "  " + std::to_string(i + 1) + " / " + std::to_string(models.size());
            return;
        }
}

const engine::CallTable& ShowroomCaption::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<ShowroomCaption>(
        Behaviour::callTable(), {},
        {{"models", &ShowroomCaption::models}, {"label", &ShowroomCaption::label}});
    return table;
}

void SavedCityOnly::update() {
    const auto* run = engine().service<game::Session>();
    GameObject* c = control.get();
    // Without a session or a control nothing is known to be right, so the control keeps its state.
    if (!run || !c) return;
    const bool saved = citySaved(*run);
    if (c->activeSelf() != saved) c->setActive(saved);
}

const engine::CallTable& SavedCityOnly::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<SavedCityOnly>(
        Behaviour::callTable(), {}, {{"control", &SavedCityOnly::control}});
    return table;
}

void FamilyGlow::update() {
    const auto* run = engine().service<game::Session>();
    if (!run) return;
    // Frames and families pair up by position, so the list must follow the order of kFamilies;
    // surplus frames are left alone.
    for (std::size_t i = 0; i < glows.size() && i < game::kFamilies.size(); ++i)
        if (GameObject* g = glows[i].get()) g->setActive(run->chosen(game::kFamilies[i]));
}

const engine::CallTable& FamilyGlow::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<FamilyGlow>(
        Behaviour::callTable(), {}, {{"glows", &FamilyGlow::glows}});
    return table;
}

void FocusAfterPick::Focus() {
    if (engine::UiNavigator* n = navigator.get())
        if (engine::Button* b = target.get()) n->focus(*b);
}

const engine::CallTable& FocusAfterPick::callTable() const {
    // Focus is listed as a method here, which lets a button reach it by name.
    static const engine::CallTable table = engine::CallTable::of<FocusAfterPick>(
        Behaviour::callTable(), {{"Focus", &FocusAfterPick::Focus}},
        {{"navigator", &FocusAfterPick::navigator}, {"target", &FocusAfterPick::target}});
    return table;
}

void LevelSelectionDefaults::awake() {
    auto* run = engine().service<game::Session>();
    if (run && !run->family()) run->setChosen(game::Family::Dino, true);
    // Comes after the default above, so a family filled in there is remembered too.
    rememberChosenFamily(scene());
    // With no session at all the toon city shows as well.
    if (GameObject* toon = toonCity.get()) toon->setActive(!run || !citySaved(*run));
}

const engine::CallTable& LevelSelectionDefaults::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<LevelSelectionDefaults>(
        Behaviour::callTable(), {}, {{"toonCity", &LevelSelectionDefaults::toonCity}});
    return table;
}

// The strings are the names scene files use for these types, so a renamed string needs the same
// change in those files, while a class can be renamed freely.
void registerSelectionTypes(engine::TypeRegistry& r) {
    r.add<game::CityScreen>("Env_Selection_ZR");
    r.add<game::FamilyScreen>("selectionMode");
    r.add<game::SelectionPanels>("selectionPanels");
    r.add<game::DinosaurScreen>("Dino_Selection_ZR");
    r.add<game::GorillaScreen>("Gorilla_Selection_ZR");
    r.add<game::SnakeScreen>("Snake_Selection_ZR");
    r.add<game::DinosaurLevels>("Level_Selection_Dino_ZR");
    r.add<game::GorillaLevels>("Level_Selection_Gorrila_ZR");
    r.add<game::SnakeLevels>("Level_Selection_Snake_ZR");
    r.add<game::LevelModeScreen>("Level_Selection_Mode_ZR");
    r.add<ShowroomModel>("ShowroomModel");
    r.add<ShowroomCaption>("ShowroomCaption");
    r.add<SavedCityOnly>("SavedCityOnly");
    r.add<FamilyGlow>("FamilyGlow");
    r.add<FocusAfterPick>("FocusAfterPick");
    r.add<LevelSelectionDefaults>("LevelSelectionDefaults");
    r.add<game::RewardedVideoCaller>("RewardedVideoCaller");
}

}  // namespace content::menus
