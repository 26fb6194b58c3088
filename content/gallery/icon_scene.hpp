#pragma once
// The game's icon: the first dinosaur turned towards the viewer, jaws open, against a warm
// backdrop. The package renders it at each icon size (see packaging/render_art.sh).
#include "engine/core/scene.hpp"

namespace content::gallery {

inline constexpr int kIconNumber = 107;
inline constexpr const char* kIconName = "icon";

void buildIcon(engine::Scene& scene);
void registerIcon(engine::SceneList& list);

}  // namespace content::gallery
