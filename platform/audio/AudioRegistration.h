#pragma once
// Registers the sound components with the component registry, so scene files can name them.

namespace furrow {

class ComponentRegistry;

void registerAudioComponents(ComponentRegistry& registry);

}  // namespace furrow
