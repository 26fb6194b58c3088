#include "game/rules/family_level_content.hpp"

namespace game {

// Published when created as well as when started, so that components created after the
// holder can read it as they start in the same frame.
DinosaurLevelContent::DinosaurLevelContent() : LevelContent({Family::Dino, {3, 3.5f, 4, 5}, 11}) {}
void DinosaurLevelContent::publish() {
    instance = Handle<DinosaurLevelContent>(*this);
}

GorillaLevelContent::GorillaLevelContent()
    : LevelContent({Family::Gorilla, {1.3f, 1.6f, 1.8f, 2}, 9}) {}
void GorillaLevelContent::publish() {
    instance = Handle<GorillaLevelContent>(*this);
}

SnakeLevelContent::SnakeLevelContent() : LevelContent({Family::Snake, {1.3f, 1.6f, 1.8f, 2}, 9}) {}
void SnakeLevelContent::publish() {
    instance = Handle<SnakeLevelContent>(*this);
}

GameObject* chosenCreature(Family family) {
    switch (family) {
        case Family::Dino:
            if (auto* h = DinosaurLevelContent::instance.get()) return h->activeCreature();
            break;
        case Family::Gorilla:
            if (auto* h = GorillaLevelContent::instance.get()) return h->activeCreature();
            break;
        case Family::Snake:
            if (auto* h = SnakeLevelContent::instance.get()) return h->activeCreature();
            break;
    }
    return nullptr;
}

}  // namespace game
