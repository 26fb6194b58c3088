#pragma once
// The headless UI: what the elements show and how they react, without drawing. After a frame
// UiSnapshot reads them (layoutCanvas gives every element's rectangle in draw order) for the
// window client's painter; the client feeds pointers and touches to UiInput.
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/edge_arrow.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/minimap.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_registry.hpp"
