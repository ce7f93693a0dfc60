#pragma once
// Makes tractor switching known to scene files. It is a library of its own because it reaches
// into the tractor controller, which itself links the cockpit: kept apart, nothing links in a
// circle.

namespace furrow {

class ComponentRegistry;

void registerSwitchingComponents(ComponentRegistry& registry);

}  // namespace furrow
