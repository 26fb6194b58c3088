/*
 * Ties each UI component type to the name by which scene files ask for it. The strings are
 * therefore part of the scene format: a C++ class can be renamed freely, but its string has to
 * stay.
 */
#include "engine/ui/ui_types.hpp"

#include "engine/ui/button_shortcut.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/key_cap.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "engine/ui/widgets.hpp"

namespace engine {

void registerUiTypes(TypeRegistry& r) {
    r.add<RectTransform>("RectTransform");
    r.add<Canvas>("Canvas");
    r.add<Text>("Text");
    r.add<Image>("Image");
    r.add<Slider>("Slider");
    r.add<Button>("Button");
    r.add<Joystick>("Joystick");
    r.add<JoystickButton>("JoystickButton");
    r.add<KeyCap>("KeyCap");
    r.add<ButtonShortcut>("ButtonShortcut");
    r.add<UiNavigator>("UiNavigator");
    r.add<Minimap>("Minimap");
    r.add<MinimapMarker>("MinimapMarker");
    r.add<EdgeArrow>("EdgeArrow");
}

}  // namespace engine
