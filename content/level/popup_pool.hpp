#pragma once
// The score pop-up pool of a level: a few hidden "+" labels near the top of the screen and the
// ScorePopups that hands them out.
#include "engine/core/scene.hpp"

namespace content {

inline constexpr int kPopupLabels = 6;

void addPopupPool(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace content
