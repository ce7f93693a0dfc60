#pragma once
// Makes the advert, launch-counter and cross-promotion components known to scene files.

namespace furrow {

class ComponentRegistry;

void registerServicesComponents(ComponentRegistry& registry);

}  // namespace furrow
