#pragma once
// Registers the sound, rendering and on-screen UI components with the component registry, so
// scene files can name them.

namespace furrow {

class ComponentRegistry;

void registerMediaComponents(ComponentRegistry& registry);

}  // namespace furrow
