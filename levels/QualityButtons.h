#pragma once
// QualityButtons: the home screen's three graphics-quality buttons (low, medium, high) show
// which level is in force: the chosen one lit, the others plain. The buttons themselves call
// win's dusuk, orta and yuksek.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Image;

class QualityButtons : public Component {
 public:
  static constexpr const char* kTypeName = "QualityButtons";

  Image* low = nullptr;                      // quality level 0
  Image* medium = nullptr;                   // quality level 2
  Image* high = nullptr;                     // quality level 3
  Vec4 chosenColor{0.36f, 0.58f, 0.22f, 1};  // RGBA, the face of the level in force
  Vec4 plainColor{0.95f, 0.95f, 0.92f, 1};   // RGBA, the others

  template <class V>
  void fields(V& v) {
    v("low", low);
    v("medium", medium);
    v("high", high);
    v("chosenColor", chosenColor);
    v("plainColor", plainColor);
  }

  void frameStep() override;
};

}  // namespace furrow
