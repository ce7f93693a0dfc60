// libsndfile, opened when the first sound file is read (LazyLibrary): each function the game
// calls, forwarded. A missing library is a file that cannot be opened, with the reason.
#include <sndfile.h>

#include "platform/app/LazyLibrary.h"

namespace {

furrow::LazyLibrary& sndfile() {
  static furrow::LazyLibrary library("libsndfile.so.1");  // one per process, like the library
  return library;
}

template <auto Stub>
decltype(Stub) real(const char* name) {
  return furrow::realFunction<Stub>(sndfile(), name);
}

}  // namespace

extern "C" {

SNDFILE* sf_open(const char* path, int mode, SF_INFO* sfinfo) {
  if (!sndfile().available()) return nullptr;
  return real<&sf_open>("sf_open")(path, mode, sfinfo);
}

const char* sf_strerror(SNDFILE* file) {
  if (!sndfile().available()) return sndfile().error().c_str();
  return real<&sf_strerror>("sf_strerror")(file);
}

int sf_close(SNDFILE* file) {
  return real<&sf_close>("sf_close")(file);
}

int sf_command(SNDFILE* file, int command, void* data, int datasize) {
  return real<&sf_command>("sf_command")(file, command, data, datasize);
}

sf_count_t sf_readf_short(SNDFILE* file, short* ptr, sf_count_t frames) {
  return real<&sf_readf_short>("sf_readf_short")(file, ptr, frames);
}

}  // extern "C"
