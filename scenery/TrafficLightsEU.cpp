/*
 * Drives one signal's lamp materials and optional real lights from the shared phase clock. awake()
 * collects the renderer and lights, start() picks the first mode, and frameStep() advances the
 * clock and repaints when the mode has changed. Missing parts are logged and left null, and the
 * later steps skip null pointers, so an incomplete model still keeps time with its crossing.
 */
#include "scenery/TrafficLightsEU.h"

#include <string>

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

namespace {
constexpr Vec4 kLit{1, 1, 1, 1};
constexpr Vec4 kDimmed{0.2f, 0.2f, 0.2f, 1};
// Indexed by lamp like kLightName, so both must keep the order kRed, kYellow, kGreen.
constexpr std::array<float, traffic_lights::kLampCount> kIntensity = {0.5f, 0.4f, 0.3f};
constexpr std::array<const char*, traffic_lights::kLampCount> kLightName = {
    "LightRed", "LightYellow", "LightGreen"};
}  // namespace

void TrafficLightsEU::awake() {
  findRenderer();
  findLights(set1(), '1');
  if (!traffic_light_type_single) findLights(set2(), '2');
  // The lights are looked up even when unwanted, because removeLights can only remove what
  // findLights has stored.
  if (!use_real_lights) {
    removeLights(set1());
    removeLights(set2());
    return;
  }
  setUpLights(set1());
  setUpLights(set2());
}

void TrafficLightsEU::findRenderer() {
  traffic_light_renderer = node().getComponent<MeshRenderer>();
  if (traffic_light_renderer && traffic_light_renderer->materialCount() >= kSlotCount) return;
  // A signal without its lamp slots still runs its clock; it just shows nothing of it.
  scene().log().write("TrafficLightsEU on '" + node().path() + "': needs a MeshRenderer with " +
                      std::to_string(kSlotCount) + " material slots; the lamps stay as they are");
  traffic_light_renderer = nullptr;
}

// Each entry of the set points to one of the signal's light pointers, so writing through it fills
// that pointer. With number '1' and k = 0 the child sought is "LightRed1".
void TrafficLightsEU::findLights(const LightSet& set, char number) {
  for (int k = 0; k < traffic_lights::kLampCount; ++k) {
    std::string name = std::string(kLightName[static_cast<std::size_t>(k)]) + number;
    Node* child = node().findChild(name);
    Light* light = child ? child->getComponent<Light>() : nullptr;
    *set[static_cast<std::size_t>(k)] = light;
    if (!light) {
      scene().log().write("TrafficLightsEU on '" + node().path() + "': no child '" + name +
                          "' with a Light");
      continue;
    }
    light->intensity = kIntensity[static_cast<std::size_t>(k)];
  }
}

void TrafficLightsEU::removeLights(const LightSet& set) {
  for (Light** slot : set) {
    if (!*slot) continue;
    // Removal waits for the end of the frame; dark at once, so no first frame lights up.
    (*slot)->setEnabled(false);
    // Takes away the Light component, not its child node. The pointer is cleared afterwards so
    // that showLamp cannot reach a destroyed light.
    scene().destroy(**slot);
    *slot = nullptr;
  }
}

void TrafficLightsEU::setUpLights(const LightSet& set) {
  for (Light** slot : set) {
    if (!*slot) continue;
    (*slot)->range = real_lights_range;
    // With cast_shadows on, the light keeps the shadow setting it already has.
    if (!cast_shadows) (*slot)->shadows = LightShadows::kNone;
  }
}

void TrafficLightsEU::start() {
  traffic_lights_counter = 0;
  traffic_lights_mode =
      traffic_lights::firstMode(traffic_light_active, traffic_light_out_of_order_mode);
  // No mode is -1, so the first frameStep() always paints the lamps.
  traffic_lights_last_frame_mode = -1;
}

void TrafficLightsEU::frameStep() {
  // With direction_time 10 the green limit is 20 and the counter gains 2 per second, so green
  // lasts 10 s. A long frame may pass through several modes; only the last one is shown.
  traffic_lights::advance(traffic_lights_mode, traffic_lights_counter, scene().time().deltaTime(),
                          direction_time);
  // Materials and lights are touched only when the mode changes.
  if (traffic_lights_mode == traffic_lights_last_frame_mode) return;
  showLamps();
  traffic_lights_last_frame_mode = traffic_lights_mode;
}

void TrafficLightsEU::showLamps() {
  for (int k = 0; k < traffic_lights::kLampCount; ++k)
    showLamp(k, traffic_lights::lampLit(traffic_lights_mode, crossway_direction, k));
}

void TrafficLightsEU::showLamp(int lamp, bool lit) {
  if (traffic_light_renderer) {
    // A slot may hold no material; that lamp is then skipped while its lights still switch.
    if (Material* m = traffic_light_renderer->material(kFirstLampSlot + lamp))
      m->color = lit ? kLit : kDimmed;
  }
  if (!use_real_lights) return;
  // Both sets show this signal's own direction; they differ only in where they stand.
  for (Light* light :
       {*set1()[static_cast<std::size_t>(lamp)], *set2()[static_cast<std::size_t>(lamp)]})
    if (light) light->setEnabled(lit);
}

}  // namespace furrow
