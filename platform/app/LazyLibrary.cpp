/*
 * Opens a shared library at most once and looks up its functions by name. Both symbol() and
 * error() go through available(), which keeps the first outcome, good or bad.
 */
#include "platform/app/LazyLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace furrow {

bool LazyLibrary::available() {
  std::lock_guard lock(mutex_);
  if (tried_) return handle_ != nullptr;
  // Set before the attempt, so a failed load is not tried again.
  tried_ = true;
  // Local: the library's symbols stay out of the lookups of everything loaded later.
  handle_ = dlopen(file_, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = std::string("cannot load ") + file_ + ": " + (why ? why : "unknown error");
  }
  return handle_ != nullptr;
}

bool LazyLibrary::opened() {
  std::lock_guard lock(mutex_);
  return handle_ != nullptr;
}

const std::string& LazyLibrary::error() {
  // Forces the attempt, so an empty text means the library opened.
  available();
  return error_;
}

void* LazyLibrary::symbol(const char* name) {
  void* found = available() ? dlsym(handle_, name) : nullptr;
  if (!found) {
    std::fprintf(stderr, "furrow: %s has no function %s (%s)\n", file_, name,
                 error_.empty() ? "another version than the game was built with" : error_.c_str());
    std::abort();
  }
  return found;
}

}  // namespace furrow
