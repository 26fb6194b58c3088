#pragma once
// Portraits of the three families from the side against a plain blue backdrop, each under a
// magenta capsule the size of its body's collider: for picture tests (the model must reach
// well beyond the capsule) and screenshots.
#include "engine/core/scene.hpp"

namespace content::gallery {

inline constexpr int kPortraitNumber = 103;
inline constexpr const char* kPortraitName = "portrait";

void buildPortrait(engine::Scene& scene);
void registerPortrait(engine::SceneList& list);

}  // namespace content::gallery
