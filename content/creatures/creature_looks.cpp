/*
 * Holds the built-in looks of the three creature families as constant tables and turns one row
 * into a CreatureLook. defaultLook picks the table by family and the row by index, copies the
 * row's colours and features, and adds the two values that do not come from the table: the name
 * and the body length. The tables are never changed, so calls do not affect each other.
 */
#include <array>

#include "content/creatures/creature_rig.hpp"

namespace content {

namespace {

using engine::Color;

// One row of a table. Rows are filled by position, so the order of these fields is the order of
// the values below, and a new field in the middle would shift those after it.
struct Entry {
    const char* name;
    // Head and body are separate so that they can contrast: Coral has a near-black head on a red
    // body. The channels run from 0 to 1, and the fourth is 1 in every row.
    Color body, head, belly, accent;
    // Differs from row to row, from 0.95 up to 1.25. It is kept apart from the length, which
    // defaultLook sets per family.
    float size;
    // A count, with 0 for a creature that has none.
    int spikes;
    // Two flags side by side, horns first. Swapping them in a row still compiles, so check the
    // order when editing.
    bool horns, crest;
    SkinPattern pattern;
};

// Dinosaurs: the first one is the classic green.
constexpr std::array<Entry, kLooksPerFamily> kDinos{{
    {"Rex", {0.30f, 0.58f, 0.24f, 1}, {0.32f, 0.62f, 0.26f, 1}, {0.90f, 0.84f, 0.58f, 1},
     {0.90f, 0.46f, 0.16f, 1}, 1.0f, 5, false, false, SkinPattern::Plain},
    {"Ember", {0.80f, 0.30f, 0.14f, 1}, {0.84f, 0.34f, 0.16f, 1}, {0.98f, 0.80f, 0.40f, 1},
     {0.15f, 0.10f, 0.08f, 1}, 1.0f, 6, true, false, SkinPattern::Plain},
    {"Frost", {0.58f, 0.76f, 0.88f, 1}, {0.62f, 0.80f, 0.92f, 1}, {0.96f, 0.97f, 0.98f, 1},
     {0.24f, 0.42f, 0.80f, 1}, 0.95f, 0, false, true, SkinPattern::Plain},
    {"Dune", {0.84f, 0.68f, 0.38f, 1}, {0.86f, 0.70f, 0.40f, 1}, {0.96f, 0.90f, 0.72f, 1},
     {0.48f, 0.30f, 0.16f, 1}, 1.0f, 3, false, false, SkinPattern::Stripes},
    {"Nightfang", {0.30f, 0.22f, 0.40f, 1}, {0.34f, 0.24f, 0.44f, 1}, {0.56f, 0.50f, 0.62f, 1},
     {0.50f, 1.00f, 0.40f, 1}, 1.05f, 8, false, false, SkinPattern::Plain},
    {"Jade", {0.20f, 0.56f, 0.52f, 1}, {0.22f, 0.60f, 0.56f, 1}, {0.86f, 0.92f, 0.74f, 1},
     {0.96f, 0.84f, 0.26f, 1}, 1.0f, 0, true, true, SkinPattern::Spots},
    {"Tigris", {0.94f, 0.56f, 0.16f, 1}, {0.96f, 0.60f, 0.18f, 1}, {0.98f, 0.92f, 0.80f, 1},
     {0.12f, 0.10f, 0.08f, 1}, 1.05f, 0, false, false, SkinPattern::Stripes},
    {"Bonecrown", {0.86f, 0.84f, 0.78f, 1}, {0.90f, 0.88f, 0.82f, 1}, {0.70f, 0.66f, 0.60f, 1},
     {0.80f, 0.16f, 0.14f, 1}, 1.1f, 4, true, false, SkinPattern::Plain},
    {"Magma", {0.16f, 0.14f, 0.14f, 1}, {0.20f, 0.17f, 0.16f, 1}, {0.98f, 0.50f, 0.12f, 1},
     {1.00f, 0.36f, 0.08f, 1}, 1.1f, 7, false, false, SkinPattern::Bands},
    {"Sovereign", {0.86f, 0.70f, 0.22f, 1}, {0.90f, 0.74f, 0.24f, 1}, {0.98f, 0.94f, 0.76f, 1},
     {0.52f, 0.20f, 0.62f, 1}, 1.2f, 5, true, true, SkinPattern::Plain},
}};

// A row's place is its index, so a row put in the middle gives every later index another look. The
// array length is fixed by kLooksPerFamily: too many rows fail to compile, while too few leave
// entries at the end with a null name and size 0.
constexpr std::array<Entry, kLooksPerFamily> kGorillas{{
    {"Silverback", {0.22f, 0.21f, 0.22f, 1}, {0.20f, 0.19f, 0.20f, 1}, {0.48f, 0.40f, 0.36f, 1},
     {0.72f, 0.72f, 0.74f, 1}, 1.0f, 0, false, false, SkinPattern::Plain},
    {"Cocoa", {0.46f, 0.30f, 0.20f, 1}, {0.42f, 0.28f, 0.18f, 1}, {0.80f, 0.64f, 0.50f, 1},
     {0.30f, 0.18f, 0.10f, 1}, 1.0f, 0, false, true, SkinPattern::Plain},
    {"Goldmane", {0.86f, 0.64f, 0.28f, 1}, {0.82f, 0.60f, 0.26f, 1}, {0.96f, 0.86f, 0.66f, 1},
     {0.98f, 0.92f, 0.60f, 1}, 1.05f, 0, false, true, SkinPattern::Plain},
    {"Yeti", {0.92f, 0.93f, 0.95f, 1}, {0.90f, 0.92f, 0.95f, 1}, {0.56f, 0.66f, 0.78f, 1},
     {0.46f, 0.62f, 0.82f, 1}, 1.1f, 0, true, false, SkinPattern::Plain},
    {"Rust", {0.72f, 0.32f, 0.16f, 1}, {0.70f, 0.30f, 0.14f, 1}, {0.90f, 0.66f, 0.48f, 1},
     {0.40f, 0.16f, 0.08f, 1}, 0.95f, 0, false, false, SkinPattern::Stripes},
    {"Stormhide", {0.34f, 0.40f, 0.52f, 1}, {0.32f, 0.38f, 0.50f, 1}, {0.66f, 0.72f, 0.82f, 1},
     {0.96f, 0.90f, 0.30f, 1}, 1.05f, 0, false, false, SkinPattern::Bands},
    {"Ironback", {0.30f, 0.28f, 0.26f, 1}, {0.28f, 0.26f, 0.24f, 1}, {0.56f, 0.48f, 0.42f, 1},
     {0.62f, 0.64f, 0.68f, 1}, 1.1f, 6, false, false, SkinPattern::Plain},
    {"Demon", {0.50f, 0.12f, 0.12f, 1}, {0.48f, 0.10f, 0.10f, 1}, {0.20f, 0.08f, 0.08f, 1},
     {0.98f, 0.76f, 0.20f, 1}, 1.1f, 0, true, false, SkinPattern::Plain},
    {"Moss", {0.32f, 0.44f, 0.24f, 1}, {0.30f, 0.42f, 0.22f, 1}, {0.62f, 0.56f, 0.40f, 1},
     {0.84f, 0.50f, 0.66f, 1}, 1.0f, 4, false, false, SkinPattern::Spots},
    {"Titan", {0.12f, 0.12f, 0.14f, 1}, {0.10f, 0.10f, 0.12f, 1}, {0.36f, 0.30f, 0.28f, 1},
     {0.98f, 0.34f, 0.12f, 1}, 1.25f, 5, true, true, SkinPattern::Plain},
}};

// Thornback is the only snake with spikes. Cobra uses one colour for both belly and accent, so a
// change to its belly needs the same change there if they are to stay alike.
constexpr std::array<Entry, kLooksPerFamily> kSnakes{{
    {"Viper", {0.34f, 0.62f, 0.22f, 1}, {0.36f, 0.66f, 0.24f, 1}, {0.92f, 0.86f, 0.40f, 1},
     {0.18f, 0.36f, 0.12f, 1}, 1.0f, 0, false, false, SkinPattern::Spots},
    {"Python", {0.72f, 0.58f, 0.32f, 1}, {0.70f, 0.56f, 0.30f, 1}, {0.94f, 0.88f, 0.66f, 1},
     {0.36f, 0.24f, 0.14f, 1}, 1.1f, 0, false, false, SkinPattern::Spots},
    {"Cobra", {0.36f, 0.30f, 0.22f, 1}, {0.38f, 0.32f, 0.24f, 1}, {0.90f, 0.80f, 0.56f, 1},
     {0.90f, 0.80f, 0.56f, 1}, 1.0f, 0, false, true, SkinPattern::Plain},
    {"Coral", {0.86f, 0.20f, 0.16f, 1}, {0.14f, 0.12f, 0.12f, 1}, {0.96f, 0.84f, 0.24f, 1},
     {0.12f, 0.10f, 0.10f, 1}, 0.95f, 0, false, false, SkinPattern::Bands},
    {"Horned Adder", {0.34f, 0.52f, 0.80f, 1}, {0.36f, 0.56f, 0.84f, 1}, {0.86f, 0.92f, 0.98f, 1},
     {0.96f, 0.92f, 0.80f, 1}, 1.0f, 0, true, false, SkinPattern::Plain},
    {"Mamba", {0.14f, 0.15f, 0.16f, 1}, {0.16f, 0.17f, 0.18f, 1}, {0.50f, 0.52f, 0.50f, 1},
     {0.60f, 0.95f, 0.40f, 1}, 1.05f, 0, false, false, SkinPattern::Plain},
    {"Albino", {0.96f, 0.92f, 0.88f, 1}, {0.98f, 0.94f, 0.90f, 1}, {0.98f, 0.80f, 0.82f, 1},
     {0.96f, 0.62f, 0.66f, 1}, 1.0f, 0, false, false, SkinPattern::Stripes},
    {"Reef", {0.20f, 0.62f, 0.70f, 1}, {0.22f, 0.66f, 0.74f, 1}, {0.90f, 0.96f, 0.94f, 1},
     {0.10f, 0.20f, 0.30f, 1}, 1.0f, 0, false, false, SkinPattern::Bands},
    {"Thornback", {0.62f, 0.46f, 0.28f, 1}, {0.64f, 0.48f, 0.30f, 1}, {0.86f, 0.76f, 0.54f, 1},
     {0.30f, 0.20f, 0.12f, 1}, 1.1f, 8, true, false, SkinPattern::Plain},
    {"Emperor", {0.88f, 0.72f, 0.18f, 1}, {0.92f, 0.76f, 0.20f, 1}, {0.98f, 0.94f, 0.70f, 1},
     {0.20f, 0.14f, 0.40f, 1}, 1.25f, 0, true, true, SkinPattern::Stripes},
}};

}  // namespace

// Accepts any index, including negative ones and those past the end of the table. The family is
// tested three times below, for table, length and name prefix, so a new family needs a branch in
// each; without one it is treated as a dinosaur.
CreatureLook defaultLook(game::Family family, int index) {
    // The remainder of a negative number is negative or zero in C++, so the count is added and the
    // remainder taken again. With ten looks, -1 becomes -1, then 9, which is the last row; 12
    // becomes 2.
    const int i = ((index % kLooksPerFamily) + kLooksPerFamily) % kLooksPerFamily;
    // The three tables have the same type, so this refers to the chosen table itself and copies
    // nothing.
    const auto& table = family == game::Family::Gorilla ? kGorillas
                        : family == game::Family::Snake ? kSnakes
                                                        : kDinos;
    // Set by family alone: every snake gets 2.4, whichever row it uses. Individual differences
    // come from size.
    const float length = family == game::Family::Gorilla ? 1.2f
                         : family == game::Family::Snake ? 2.4f
                                                         : 1.6f;
    const Entry& e = table[static_cast<std::size_t>(i)];
    const char* prefix = family == game::Family::Gorilla ? "Gorilla"
                         : family == game::Family::Snake ? "Snake"
                                                         : "Dino";
    CreatureLook look;
    // Uses the index as given, not the wrapped one, so names stay different when looks repeat.
    // Dinosaur 12 is called "Dino12" but has the title and colours of row 2, Frost.
    look.name = prefix + std::to_string(index);
    look.title = e.name;
    look.body = e.body;
    look.head = e.head;
    look.length = length;
    look.belly = e.belly;
    look.accent = e.accent;
    look.size = e.size;
    look.spikes = e.spikes;
    look.horns = e.horns;
    look.crest = e.crest;
    look.pattern = e.pattern;
    return look;
}

}  // namespace content
