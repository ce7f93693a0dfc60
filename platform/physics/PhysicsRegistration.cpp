/*
 * Adds the concrete physics components to the registry it is given. The add<T>() templates are
 * instantiated here, where the component headers supply complete types. Collider is left out: it
 * is only a base, with a protected constructor.
 */
#include "platform/physics/PhysicsRegistration.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HeightfieldCollider.h"
#include "platform/physics/Hitch.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/RegistryImpl.h"

namespace furrow {

void registerPhysicsComponents(ComponentRegistry& registry) {
  registry.add<RigidBody>();
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<PlaneCollider>();
  registry.add<HeightfieldCollider>();
  registry.add<WheelCollider>();
  registry.add<Hitch>();
}

}  // namespace furrow
