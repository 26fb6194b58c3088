/*
 * Exposes the shared tint and pointer flag by name, with 0 to 1 given as the colour's range.
 */
#include "engine/ui/graphic.hpp"

namespace engine {

const CallTable& Graphic::callTable() const {
    static const CallTable table = CallTable::of<Graphic>(
        Behaviour::callTable(), {},
        {{"color", &Graphic::color, {0, 1}}, {"raycastTarget", &Graphic::raycastTarget}});
    return table;
}

}  // namespace engine
