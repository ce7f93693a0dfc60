#pragma once
// Makes the tractor controller known to scene files by its type name.

namespace furrow {

class ComponentRegistry;

void registerTractorComponents(ComponentRegistry& registry);

}  // namespace furrow
