#pragma once
// Every component type the game's scenes may name.

namespace furrow {

class ComponentRegistry;

void registerAllComponents(ComponentRegistry& registry);

}  // namespace furrow
