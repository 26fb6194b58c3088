/*
 * Gives the menu scene files the components and assets they refer to by name. registerMenuTypes
 * and addMenuAssets supply those names, and the call tables expose the fields and methods that can
 * be set or called by string. The street and the creature are generated in start() below their own
 * object, and are skipped when it already holds them. The rest are small reactions to controls,
 * apart from QualityMarks, which checks the preset on every update.
 */
#include "content/menus/menu_parts.hpp"

#include "content/menus/coin_sprite.hpp"
#include "content/menus/menu_backdrop.hpp"
#include "content/menus/showroom_models.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/state/build_settings.hpp"

namespace content::menus {

// The unnamed parameter only selects the overload for this enum; its value is not used.
const engine::EnumNames& enumNames(StreetView) {
    static const engine::EnumNames names{{"ToonTown", static_cast<int>(StreetView::ToonTown)},
                                         {"UrbanCity", static_cast<int>(StreetView::UrbanCity)}};
    return names;
}

// One direct child with a renderer is enough to count the street as built; children without one,
// such as a camera, do not stop the building.
void MenuStreet::start() {
    // A card's camera may stand below the street: its models are what shows it built.
    for (const engine::Transform* child : transform().children())
        if (child->gameObject().getComponent<engine::MeshRenderer>()) return;
    addStreetModels(scene(), gameObject(), view == StreetView::ToonTown);
}

const engine::CallTable& MenuStreet::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<MenuStreet>(
        Behaviour::callTable(), {}, {{"view", &MenuStreet::view}});
    return table;
}

void MenuHero::start() {
    // Stricter than MenuStreet: a child of any sort counts as the creature, so nothing else may be
    // placed below this object.
    if (!transform().children().empty()) return;
    const ChosenCreature chosen = lastChosenCreature(scene());
    engine::GameObject& model = showroomModel(scene(), chosen.family, chosen.index);
    model.transform().setParent(&transform(), false);
    model.setActive(true);
}

// Stays silent when the clip or the audio source is missing, so a control works without either.
void ClickSound::click() {
    if (!clip) return;
    auto* source = getComponent<engine::AudioSource>();
    if (source) source->playOneShot(clip);
}

const engine::CallTable& ClickSound::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<ClickSound>(
        Behaviour::callTable(), {{"click", &ClickSound::click}}, {{"clip", &ClickSound::clip}});
    return table;
}

// Must be called from another object's control, since a hidden panel cannot be pressed to show
// itself.
void PanelSwitch::Show() {
    gameObject().setActive(true);
}

void PanelSwitch::Hide() {
    gameObject().setActive(false);
}

const engine::CallTable& PanelSwitch::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<PanelSwitch>(
        Behaviour::callTable(), {{"Show", &PanelSwitch::Show}, {"Hide", &PanelSwitch::Hide}});
    return table;
}

void QualityMarks::update() {
    const auto* platform = engine().service<engine::Platform>();
    if (!platform) return;
    const int level = platform->quality().qualityLevel();
    // The index is the preset, so the list must run from the lowest up. Empty handles are skipped
    // but keep their place, and the buttons after them still match.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (engine::Image* img = buttons[i].get())
            img->color = static_cast<int>(i) == level ? inForce : other;
}

const engine::CallTable& QualityMarks::callTable() const {
    static const engine::CallTable table =
        engine::CallTable::of<QualityMarks>(Behaviour::callTable(), {},
                                            {{"buttons", &QualityMarks::buttons},
                                             {"inForce", &QualityMarks::inForce},
                                             {"other", &QualityMarks::other}});
    return table;
}

void MainMenuScript::awake() {
    // The links are filled in before the base class wakes, so its awake() already finds them set.
    const game::BuildLinks& links = game::buildLinks();
    privacyPolicyLink = game::safeBuildLink(links.privacyPolicy, "privacy policy");
    moreGamesLink = game::safeBuildLink(links.storePage, "store page");
    feedBackLink = game::safeBuildLink(links.feedback, "feedback");
    MainMenu::awake();
}

// These strings are the contract with the scene files. The first differs from its class:
// "MainScript_ZR" creates a MainMenuScript, which adds the build's links to the plain menu.
void registerMenuTypes(engine::TypeRegistry& r) {
    r.add<MainMenuScript>("MainScript_ZR");
    r.add<MenuStreet>("MenuStreet");
    r.add<MenuHero>("MenuHero");
    r.add<ClickSound>("ClickSound");
    r.add<PanelSwitch>("PanelSwitch");
    r.add<QualityMarks>("QualityMarks");
    r.add<ChosenCityInView>("ChosenCityInView");
    r.add<KeepSceneWidth>("KeepSceneWidth");
    r.add<LiveView>("LiveView");
}

void addMenuAssets(engine::AssetLibrary& assets) {
    // The tones use the same arguments as addMenuSounds, so menus built from files and from code
    // sound alike; change both together.
    assets.add<engine::AudioClip>("MenuClick",
                                  engine::toneClip("click", 880.0f, 0.06f, 0.35f, 0.03f));
    assets.add<engine::AudioClip>("MenuBrowse",
                                  engine::toneClip("browse", 660.0f, 0.05f, 0.3f, 0.03f));
    assets.add<engine::Sprite>("Coin", coinSprite());
}

}  // namespace content::menus
