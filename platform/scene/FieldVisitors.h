#pragma once
// Placeholder visitors until the JSON reader and writer land.

#include "platform/scene/Fields.h"

namespace furrow {

class FieldReader {
 public:
  template <class T>
  void operator()(const char*, T&, unsigned = kNoFlags) {}
  template <class F>
  void op(const char*, F) {}
};

class FieldWriter {
 public:
  template <class T>
  void operator()(const char*, T&, unsigned = kNoFlags) {}
  template <class F>
  void op(const char*, F) {}
};

}  // namespace furrow
