#pragma once
// Held keys for tests: TestInput's hold() names exactly the keys down from the next frame on.

#include "tests/support/TestInput.h"

namespace furrow::test {

using HeldKeys = TestInput;

}  // namespace furrow::test
