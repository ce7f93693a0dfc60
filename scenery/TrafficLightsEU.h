#pragma once
// One signal of a two-way crossing, running the European sequence red, red and yellow, green,
// yellow, red, with an all-red second between the directions. Every signal carries its own
// component and knows which direction it serves; signals with the same settings started in the
// same frame share the clock (see TrafficLightPhases.h), so opposite directions complement each
// other. A signal can instead blink yellow (out of order) or stay dark.
//
// Each lamp is drawn twice: as material slot 2, 3 or 4 (red, yellow, green) of the signal's mesh,
// lit or dimmed in the renderer's own copy of that material, and optionally as a point light on
// the child "LightRed1", "LightYellow1", "LightGreen1" (and "...2" for the double form, whose
// second set shows the same as the first).

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "scenery/TrafficLightPhases.h"

namespace furrow {

class MeshRenderer;
class Light;

class TrafficLightsEU : public Component {
 public:
  static constexpr const char* kTypeName = "TrafficLightsEU";
  static constexpr int kFirstLampSlot = 2;  // slots 0 and 1 are the housing
  static constexpr int kSlotCount = 5;      // material slots the signal's mesh needs

  bool traffic_light_active = true;              // false: dark for good
  bool traffic_light_out_of_order_mode = false;  // true: blinks yellow
  Crossway_Direction crossway_direction =
      Crossway_Direction::DIRECTION1;     // which direction this signal serves
  int direction_time = 5;                 // seconds of green per direction
  bool use_real_lights = true;            // false: the lamps glow but cast no light
  bool traffic_light_type_single = true;  // false: a second set of light sources
  float real_lights_range = 10;           // reach of each lamp's light, m
  bool cast_shadows = true;               // false: the lamps' lights cast no shadows

  void awake() override;
  void start() override;
  void frameStep() override;

  int mode() const { return traffic_lights_mode; }

  template <class V>
  void fields(V& v) {
    v("traffic_light_active", traffic_light_active);
    v("traffic_light_out_of_order_mode", traffic_light_out_of_order_mode);
    v("crossway_direction", crossway_direction);
    v("direction_time", direction_time);
    v("use_real_lights", use_real_lights);
    v("traffic_light_type_single", traffic_light_type_single);
    v("real_lights_range", real_lights_range);
    v("cast_shadows", cast_shadows);
    v("traffic_lights_mode", traffic_lights_mode, kState);
    v("traffic_lights_counter", traffic_lights_counter, kState);
    v("traffic_lights_last_frame_mode", traffic_lights_last_frame_mode, kState);
  }

 private:
  using LightSet = std::array<Light**, traffic_lights::kLampCount>;
  LightSet set1() { return {&lightsource_red1, &lightsource_yellow1, &lightsource_green1}; }
  LightSet set2() { return {&lightsource_red2, &lightsource_yellow2, &lightsource_green2}; }
  void findRenderer();
  void findLights(const LightSet& set, char number);
  void removeLights(const LightSet& set);
  void setUpLights(const LightSet& set);
  void showLamps();
  void showLamp(int lamp, bool lit);

  int traffic_lights_mode = traffic_lights::kFirstNormalMode;  // the phase now (see traffic_lights)
  float traffic_lights_counter = 0;         // in the mode's own scale, see traffic_lights::advance
  int traffic_lights_last_frame_mode = -1;  // the mode on display; -1 forces the first update
  MeshRenderer* traffic_light_renderer = nullptr;  // the signal's mesh, found at awake
  Light* lightsource_red1 = nullptr;               // the first set's red light, found at awake
  Light* lightsource_yellow1 = nullptr;            // the first set's yellow light
  Light* lightsource_green1 = nullptr;             // the first set's green light
  Light* lightsource_red2 = nullptr;               // the second set's red light, if any
  Light* lightsource_yellow2 = nullptr;            // the second set's yellow light
  Light* lightsource_green2 = nullptr;             // the second set's green light
};

}  // namespace furrow
