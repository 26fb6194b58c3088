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

const CallTable& Component::callTable() const {
    static const CallTable empty;
    return empty;
}

bool Component::callByName(std::string_view method) {
    const CallTable::Method* m = callTable().find(method);
    if (!m) {
        log().error("{} on '{}' has no method '{}' that can be called by name",
                    typeName(typeid(*this)), name(), method);
        return false;
    }
    (*m)(*this);
    return true;
}

}  // namespace engine
