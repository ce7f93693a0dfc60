#pragma once
// Counts every heap allocation of the process: this executable replaces the global operator new,
// so a benchmark can read the count before and after the part it measures.

#include <cstddef>

namespace furrow::bench {

size_t allocationCount();

}  // namespace furrow::bench
