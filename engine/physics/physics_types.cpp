/*
 * Registers the concrete physics components, each under a string equal to its class name.
 */
#include "engine/physics/physics_types.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace engine {

// Joint itself is abstract and cannot be created, so only its two concrete kinds are listed.
void registerPhysicsTypes(TypeRegistry& r) {
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<MeshCollider>("MeshCollider");
    r.add<HingeJoint>("HingeJoint");
    r.add<ConeTwistJoint>("ConeTwistJoint");
    r.add<Rigidbody>("Rigidbody");
}

}  // namespace engine
