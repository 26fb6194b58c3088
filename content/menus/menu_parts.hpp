#pragma once
// The components the menu scene files name beyond the front end's own: the generated 3D
// behind the menus (a city's street, the creature on show), the click of the controls,
// showing and hiding a panel, the quality marks, and the main menu with the build's links.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/asset_library.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/image.hpp"
#include "game/screens/menus/main_menu.hpp"

namespace content::menus {

// Which city's street a MenuStreet shows.
enum class StreetView { ToonTown, UrbanCity };
const engine::EnumNames& enumNames(StreetView);

// Builds the models of a city's street below its own object as it starts (unless the object
// holds them already). Made at start, not on waking, so the scene as read from its file is the
// file's nodes alone until it runs.
class MenuStreet : public engine::Behaviour {
  public:
    StreetView view = StreetView::ToonTown;
    void start() override;
    const engine::CallTable& callTable() const override;
};

// The creature the player chose last in this run, built still below its own object as it
// starts (unless it holds one already).
class MenuHero : public engine::Behaviour {
  public:
    void start() override;
};

// The click of a control, played over other sounds on the object's audio source.
class ClickSound : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::AudioClip> clip;
    void click();
    const engine::CallTable& callTable() const override;
};

// Shows and hides its own object: the controls that open and close a panel call it.
class PanelSwitch : public engine::Behaviour {
  public:
    void Show();
    void Hide();
    const engine::CallTable& callTable() const override;
};

// Marks the graphics preset in force among the quality buttons (one per preset, lowest first).
class QualityMarks : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::Image>> buttons;
    engine::Color inForce{0.22f, 0.66f, 0.3f, 1.0f};
    engine::Color other{0.2f, 0.45f, 0.85f, 1.0f};
    void update() override;
    const engine::CallTable& callTable() const override;
};

// The main menu as the game runs it: the link controls open the build's own pages (https
// only), read when the menu wakes.
class MainMenuScript : public game::MainMenu {
  public:
    void awake() override;
};

// The menus' components, under the names their scene files use.
void registerMenuTypes(engine::TypeRegistry& registry);
// The menus' sounds as named assets ("MenuClick", "MenuBrowse").
void addMenuAssets(engine::AssetLibrary& assets);

}  // namespace content::menus
