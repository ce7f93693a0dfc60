#pragma once
// Placeholder until the JSON state writer lands.

#include "platform/scene/Fields.h"

namespace furrow {

class FieldWriter {
 public:
  template <class T>
  void operator()(const char*, T&, unsigned = kNoFlags) {}
  template <class F>
  void op(const char*, F) {}
};

}  // namespace furrow
