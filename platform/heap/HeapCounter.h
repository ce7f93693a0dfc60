#pragma once
// Counts every heap allocation of the process at the C allocator: this object replaces malloc,
// calloc, realloc and the aligned allocators (forwarding to glibc's own), so what Bullet, the C++
// library and the game allocate all counts. Linked only into the benchmarks and the runner
// executable, never under the sanitizers (they bring their own allocator).

#include <cstddef>

namespace furrow::heap {

// Allocations made since the process started (realloc that moves or grows counts as one).
size_t allocationCount();

}  // namespace furrow::heap
