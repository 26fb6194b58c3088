#include "game/missions/script_holder.hpp"

namespace game {

// Published when created as well as when started, so that components created after the
// holder can read it as they start in the same frame.
ScriptHolder::ScriptHolder() : FamilyContentHolder({Family::Dino, {3, 3.5f, 4, 5}, 11}) {}
void ScriptHolder::publish() {
    instance = Handle<ScriptHolder>(*this);
}

ScriptHolder_Two::ScriptHolder_Two()
    : FamilyContentHolder({Family::Gorilla, {1.3f, 1.6f, 1.8f, 2}, 9}) {}
void ScriptHolder_Two::publish() {
    instance = Handle<ScriptHolder_Two>(*this);
}

ScriptHolder_Three::ScriptHolder_Three()
    : FamilyContentHolder({Family::Snake, {1.3f, 1.6f, 1.8f, 2}, 9}) {}
void ScriptHolder_Three::publish() {
    instance = Handle<ScriptHolder_Three>(*this);
}

}  // namespace game
