/*
 * Registers the five implement components, so a scene can name them; RunningGear is not among
 * them, being a plain struct that machines hold as a member.
 */
#include "implements/ImplementsRegistration.h"

#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "implements/Trailer.h"
#include "implements/TrailerNull.h"
#include "implements/Trailer_5.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/RegistryImpl.h"

namespace furrow {

void registerImplementsComponents(ComponentRegistry& registry) {
  registry.add<Shovel>();
  registry.add<LoaderBack>();
  registry.add<TrailerNull>();
  registry.add<Trailer>();
  registry.add<Trailer_5>();
}

}  // namespace furrow
