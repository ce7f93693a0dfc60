#pragma once
// Makes the implement components known to scene files by their type names.

namespace furrow {

class ComponentRegistry;

void registerImplementsComponents(ComponentRegistry& registry);

}  // namespace furrow
