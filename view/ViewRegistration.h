#pragma once
// Makes the cockpit components (gauges, control panel, paint, orbit camera) known to scene files
// by their type names.

namespace furrow {

class ComponentRegistry;

void registerViewComponents(ComponentRegistry& registry);

}  // namespace furrow
