#pragma once
// Registers the rendering components (mesh renderer, light, camera, particles) with the
// component registry, so scene files can name them.

namespace furrow {

class ComponentRegistry;

void registerRenderComponents(ComponentRegistry& registry);

}  // namespace furrow
