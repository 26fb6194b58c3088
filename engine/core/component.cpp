/*
 * Forwards a component's common queries to its game object and runs its methods by name through
 * the virtual call table. The forwarders dereference object_, which is still null while a
 * component is being constructed, so they can't be used in a constructor. A call by name looks up
 * the method, fits the argument to its kind, then invokes it.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}
Scene& Component::scene() const {
    return object_->scene();
}
Engine& Component::engine() const {
    return object_->engine();
}
const std::string& Component::name() const {
    return object_->name();
}
const std::string& Component::tag() const {
    return object_->tag();
}
bool Component::compareTag(std::string_view t) const {
    return object_->compareTag(t);
}

// One empty table serves every class that doesn't override this.
const CallTable& Component::callTable() const {
    static const CallTable empty;
    return empty;
}

bool Component::callByName(std::string_view method) {
    return callByName(method, CallArgument{});
}

bool Component::callByName(std::string_view method, const CallArgument& argument) {
    const CallTable::Method* m = callTable().find(method);
    if (!m) {
        log().error("{} on '{}' has no method '{}' that can be called by name",
                    typeName(typeid(*this)), name(), method);
        return false;
    }
    CallArgument arg = argument;
    // An int where a float is taken is the same number.
    if (m->arg == ArgKind::Float && argKindOf(arg) == ArgKind::Int)
        arg = static_cast<float>(std::get<int>(arg));
    // Only int widens to float, so 3 arrives as 3.0f, while 2.5f for an int method is refused.
    if (argKindOf(arg) != m->arg) {
        log().error("{}.{} on '{}' takes {}, not {}", typeName(typeid(*this)), method, name(),
                    argKindName(m->arg), argKindName(argKindOf(argument)));
        return false;
    }
    (*m)(*this, arg);
    return true;
}

}  // namespace engine
