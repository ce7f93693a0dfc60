#pragma once
// Registers the on-screen UI components (canvas, image, text, button) with the component
// registry, so scene files can name them.

namespace furrow {

class ComponentRegistry;

void registerUiComponents(ComponentRegistry& registry);

}  // namespace furrow
