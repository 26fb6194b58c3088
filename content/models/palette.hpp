/*
 * Defines named compile-time colours as red, green, blue and alpha, with channels from 0 to 1 and
 * alpha 1 throughout. Being inline constexpr, they can be included from many source files without
 * clashing. The plant models take them as base tones and vary them with shade, so changing one
 * value moves a whole family of facets, and some are borrowed outside the group they are listed
 * under.
 */
#pragma once
// The game's colours: warm, slightly dusty tones that sit together under the sun. Models take
// their colours from here so the town, its people and the creatures look like one world.
#include "engine/ui/color.hpp"

namespace content::models::palette {

using engine::Color;

// Building walls.
inline constexpr Color kCream{0.93f, 0.86f, 0.70f, 1};
inline constexpr Color kPeach{0.95f, 0.72f, 0.55f, 1};
inline constexpr Color kBrick{0.72f, 0.34f, 0.24f, 1};
inline constexpr Color kSand{0.86f, 0.74f, 0.52f, 1};
inline constexpr Color kSky{0.55f, 0.72f, 0.82f, 1};
inline constexpr Color kMint{0.62f, 0.80f, 0.66f, 1};
// TowerStyle in city_models.hpp repeats these numbers as its default wall instead of using this
// name, so a change here does not reach it.
inline constexpr Color kConcrete{0.66f, 0.64f, 0.62f, 1};
inline constexpr Color kSteelBlue{0.42f, 0.52f, 0.62f, 1};
// Roofs.
inline constexpr Color kRoofRed{0.70f, 0.26f, 0.20f, 1};
inline constexpr Color kRoofBrown{0.48f, 0.30f, 0.22f, 1};
inline constexpr Color kRoofSlate{0.34f, 0.36f, 0.42f, 1};
// Details.
inline constexpr Color kWindow{0.36f, 0.55f, 0.70f, 1};
inline constexpr Color kWindowLit{0.98f, 0.86f, 0.52f, 1};
inline constexpr Color kDoor{0.45f, 0.28f, 0.18f, 1};
inline constexpr Color kWood{0.62f, 0.44f, 0.28f, 1};
inline constexpr Color kDarkWood{0.40f, 0.27f, 0.17f, 1};
inline constexpr Color kMetal{0.60f, 0.62f, 0.65f, 1};
inline constexpr Color kDarkMetal{0.25f, 0.26f, 0.28f, 1};
inline constexpr Color kRubber{0.13f, 0.13f, 0.14f, 1};
inline constexpr Color kGlass{0.55f, 0.75f, 0.85f, 1};
// Also the base colour of birch trunks and of some berries on bushes.
inline constexpr Color kWhite{0.95f, 0.94f, 0.90f, 1};
inline constexpr Color kLamp{1.00f, 0.93f, 0.65f, 1};
// Plants.
inline constexpr Color kLeaf{0.42f, 0.62f, 0.26f, 1};
inline constexpr Color kLeafDark{0.26f, 0.46f, 0.22f, 1};
// Used for odd variants of the autumn tree; the even ones have a redder colour written out in
// tree().
inline constexpr Color kLeafAutumn{0.86f, 0.54f, 0.20f, 1};
// The pine's three tiers use this at factors 1.0, 1.08 and 1.16, from the bottom up.
inline constexpr Color kPine{0.20f, 0.42f, 0.28f, 1};
inline constexpr Color kBark{0.46f, 0.33f, 0.22f, 1};
inline constexpr Color kCorn{0.92f, 0.78f, 0.30f, 1};
inline constexpr Color kStalk{0.55f, 0.66f, 0.28f, 1};
// Vehicles.
inline constexpr Color kCarRed{0.82f, 0.22f, 0.18f, 1};
inline constexpr Color kCarYellow{0.95f, 0.76f, 0.20f, 1};
inline constexpr Color kCarBlue{0.24f, 0.45f, 0.74f, 1};
inline constexpr Color kCarGreen{0.30f, 0.60f, 0.42f, 1};
inline constexpr Color kCarWhite{0.90f, 0.90f, 0.88f, 1};
// People.
inline constexpr Color kSkinLight{0.96f, 0.80f, 0.66f, 1};
inline constexpr Color kSkinMid{0.80f, 0.58f, 0.42f, 1};
inline constexpr Color kSkinDark{0.50f, 0.34f, 0.24f, 1};
inline constexpr Color kHairDark{0.20f, 0.14f, 0.10f, 1};
inline constexpr Color kHairBlond{0.88f, 0.72f, 0.40f, 1};
inline constexpr Color kDenim{0.26f, 0.36f, 0.56f, 1};
// Danger.
inline constexpr Color kRadiation{0.55f, 1.00f, 0.25f, 1};
inline constexpr Color kHazard{0.98f, 0.74f, 0.10f, 1};
inline constexpr Color kRobotArmour{0.30f, 0.32f, 0.36f, 1};
// Also colours berries on bushes, so retuning the robots changes those too.
inline constexpr Color kRobotRed{0.90f, 0.16f, 0.12f, 1};
// Creature teeth, eyes and mouths.
inline constexpr Color kTooth{0.98f, 0.96f, 0.86f, 1};
// Also the dark bark of the birch.
inline constexpr Color kEye{0.10f, 0.08f, 0.06f, 1};
inline constexpr Color kMouth{0.62f, 0.18f, 0.20f, 1};

}  // namespace content::models::palette
