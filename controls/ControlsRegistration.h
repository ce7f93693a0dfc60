#pragma once
// Makes the phone's controls and the camera's view modes known to scene files.

namespace furrow {

class ComponentRegistry;

void registerControlsComponents(ComponentRegistry& registry);

}  // namespace furrow
