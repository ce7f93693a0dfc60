#include "app/Registration.h"

#include "app/Spinner.h"
#include "platform/scene/RegistryImpl.h"

namespace furrow {

void registerAllComponents(ComponentRegistry& registry) {
  registry.add<Spinner>();  // the sandbox's demo piece
}

}  // namespace furrow
