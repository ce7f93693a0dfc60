#pragma once
// Placeholder until the JSON scene reader lands.

#include "platform/scene/Fields.h"

namespace furrow {

class FieldReader {
 public:
  template <class T>
  void operator()(const char*, T&, unsigned = kNoFlags) {}
  template <class F>
  void op(const char*, F) {}
};

}  // namespace furrow
