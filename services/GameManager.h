#pragma once
// GameManager: the launch counter. Each start (one per load of the scene that holds it, the
// home screen) adds one to "gameOpenCounter" in the settings store and hands the new count to
// the rate prompt, whose outcome it routes to AnalyticsManager. It never shows the prompt: a
// launch is no moment to ask for a rating.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class GameManager : public Component {
 public:
  static constexpr const char* kTypeName = "GameManager";
  static constexpr const char* kCounterKey = "gameOpenCounter";  // settings key of the launch count

  template <class V>
  void fields(V& v) {
    v("launches", launches_, kState);
  }

  void start() override { Init(); }
  void Init();

 private:
  int launches_ = 0;  // the count handed to the prompt by this start
};

}  // namespace furrow
