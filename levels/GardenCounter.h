#pragma once
// GardenCounter: the garden's count on screen, "<label> <planted>/<needed>".

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Text;
class bahce;

class GardenCounter : public Component {
 public:
  static constexpr const char* kTypeName = "GardenCounter";

  bahce* garden = nullptr;           // the garden whose plants are counted
  Text* text = nullptr;              // shows the count
  std::string label = "Seedlings:";  // in front of the count

  template <class V>
  void fields(V& v) {
    v("garden", garden);
    v("text", text);
    v("label", label);
  }

  void frameStep() override;
};

}  // namespace furrow
