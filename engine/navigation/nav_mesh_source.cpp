#include "engine/navigation/nav_mesh_source.hpp"

#include <utility>

namespace engine {

// The shape is its corners and triangles: every kind of shape is read back from those two.
const CallTable& NavMeshSource::callTable() const {
    using S = NavMeshSource;
    static const CallTable table = CallTable::of<S>(
        Component::callTable(), {},
        {{"vertices", [](const S& s) { return s.shape().vertices(); },
          [](S& s, std::vector<Vec3> v) {
              s.setShape(NavMeshShape::triangles(std::move(v), s.shape().indices()));
          }},
         {"indices", [](const S& s) { return s.shape().indices(); },
          [](S& s, std::vector<int> i) {
              s.setShape(NavMeshShape::triangles(s.shape().vertices(), std::move(i)));
          }},
         {"walkable", &S::walkable, &S::setWalkable}});
    return table;
}

}  // namespace engine
