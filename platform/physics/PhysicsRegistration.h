#pragma once
// Makes the physics components known to scene files by their type names.

namespace furrow {

class ComponentRegistry;

void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace furrow
