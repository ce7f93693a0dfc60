#include "platform/heap/HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

// glibc's allocator under its own names, so ours can count and forward.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

// Threads (audio, HTTP) may allocate too; the count is read around single-threaded frames.
std::atomic<size_t> gAllocations{0};

void count() {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

namespace furrow::heap {
size_t allocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}
}  // namespace furrow::heap

extern "C" {

void* malloc(size_t size) noexcept {
  count();
  return __libc_malloc(size);
}

void* calloc(size_t n, size_t size) noexcept {
  count();
  return __libc_calloc(n, size);
}

void* realloc(void* p, size_t size) noexcept {
  count();
  return __libc_realloc(p, size);
}

void free(void* p) noexcept {
  __libc_free(p);
}

void* memalign(size_t alignment, size_t size) noexcept {
  count();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
  count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  count();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"
