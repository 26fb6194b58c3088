/*
 * Ties each navigation component class to the string name under which the registry, and so a scene
 * file, finds it.
 */
#include "engine/navigation/navigation_types.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/path_mover.hpp"

namespace engine {

void registerNavigationTypes(TypeRegistry& r) {
    r.add<NavMeshAgent>("NavMeshAgent");
    r.add<NavMeshSource>("NavMeshSource");
    r.add<PathMover>("PathMover");
}

}  // namespace engine
