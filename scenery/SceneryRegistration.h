#pragma once
// Makes the scenery components known to scene files by their type names.

namespace furrow {

class ComponentRegistry;

void registerSceneryComponents(ComponentRegistry& registry);

}  // namespace furrow
