/*
 * Replaces the global operator new and delete so that heap allocations can be counted. The forms
 * of new defined here go through two helpers, which raise one shared atomic counter and then take
 * memory from the C heap. The deletes free it without touching the counter, so a caller measures a
 * stretch of work by subtracting two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Benchmark threads may allocate too; the count is only read around single-threaded frames.
std::atomic<size_t> gAllocations{0};

void* allocate(size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhaustion here, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // For example, 40 bytes aligned to 32 become (40 + 31) / 32 * 32 = 64.
  const size_t a = static_cast<size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace furrow::bench {
size_t allocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}
}  // namespace furrow::bench

void* operator new(size_t size) {
  return allocate(size);
}
void* operator new[](size_t size) {
  return allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    // The throw must end here, since leaving a noexcept function would terminate the process.
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& t) noexcept {
  return operator new(size, t);
}
void* operator new(size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}
void* operator new[](size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}

// free accepts pointers from both malloc and aligned_alloc, so the deletes below can ignore size
// and alignment.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
  std::free(p);
}
