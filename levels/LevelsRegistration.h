#pragma once
// Makes the level components known to scene files by their type names.

namespace furrow {

class ComponentRegistry;

void registerLevelsComponents(ComponentRegistry& registry);

}  // namespace furrow
