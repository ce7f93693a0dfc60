// libcurl, opened with the first request (LazyLibrary): each function the game calls, forwarded.
// curl_global_init is kept until then and run first thing after opening, so the process set-up
// that main() asks for costs nothing in a run that sends no request. A missing library makes
// every request fail with an error naming it; shutting down loads nothing.
#define CURL_DISABLE_TYPECHECK  // the checking wrappers are macros named like the functions
#include <curl/curl.h>

#include <cstdarg>
#include <mutex>

#include "platform/app/LazyLibrary.h"

namespace {

furrow::LazyLibrary& curl() {
  static furrow::LazyLibrary library("libcurl.so.4");  // one per process, like the library
  return library;
}

template <auto Stub>
decltype(Stub) real(const char* name) {
  return furrow::realFunction<Stub>(curl(), name);
}

// The set-up main() asked for, run once the library is opened.
struct GlobalInit {
  std::mutex mutex;            // guards the fields below
  bool asked = false;          // curl_global_init was called
  long flags = 0;              // with these flags
  bool done = false;           // and the real one has run
  CURLcode result = CURLE_OK;  // what it returned
};

GlobalInit& globalInit() {
  static GlobalInit init;
  return init;
}

// Whether libcurl is open and set up; false if it cannot be loaded or its set-up failed.
bool ready() {
  if (!curl().available()) return false;
  GlobalInit& g = globalInit();
  std::lock_guard lock(g.mutex);
  if (g.asked && !g.done) {
    g.done = true;
    g.result = real<&curl_global_init>("curl_global_init")(g.flags);
  }
  return g.result == CURLE_OK;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  GlobalInit& g = globalInit();
  std::lock_guard lock(g.mutex);
  g.asked = true;
  g.flags = flags;
  return CURLE_OK;
}

void curl_global_cleanup(void) {
  GlobalInit& g = globalInit();
  std::lock_guard lock(g.mutex);
  if (g.done && g.result == CURLE_OK) real<&curl_global_cleanup>("curl_global_cleanup")();
  g.asked = g.done = false;
}

CURL* curl_easy_init(void) {
  if (!ready()) return nullptr;
  return real<&curl_easy_init>("curl_easy_init")();
}

void curl_easy_cleanup(CURL* handle) {
  real<&curl_easy_cleanup>("curl_easy_cleanup")(handle);
}

// The option's number says the type of its one argument (curl.h's CURLOPTTYPE_ ranges).
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  const auto forward = real<&curl_easy_setopt>("curl_easy_setopt");
  va_list args;
  va_start(args, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = forward(handle, option, va_arg(args, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    result = forward(handle, option, va_arg(args, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    using AnyFunction = void (*)();
    result = forward(handle, option, va_arg(args, AnyFunction));
  } else if (option < CURLOPTTYPE_BLOB) {
    result = forward(handle, option, va_arg(args, curl_off_t));
  } else {
    result = forward(handle, option, va_arg(args, void*));
  }
  va_end(args);
  return result;
}

// Every kind of information is written through one pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  va_list args;
  va_start(args, info);
  void* out = va_arg(args, void*);
  va_end(args);
  return real<&curl_easy_getinfo>("curl_easy_getinfo")(handle, info, out);
}

char* curl_easy_escape(CURL* handle, const char* string, int length) {
  return real<&curl_easy_escape>("curl_easy_escape")(handle, string, length);
}

const char* curl_easy_strerror(CURLcode code) {
  if (!curl().available()) return curl().error().c_str();
  return real<&curl_easy_strerror>("curl_easy_strerror")(code);
}

void curl_free(void* p) {
  real<&curl_free>("curl_free")(p);
}

CURLM* curl_multi_init(void) {
  if (!ready()) return nullptr;
  return real<&curl_multi_init>("curl_multi_init")();
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  return real<&curl_multi_cleanup>("curl_multi_cleanup")(multi);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
  return real<&curl_multi_add_handle>("curl_multi_add_handle")(multi, handle);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
  return real<&curl_multi_remove_handle>("curl_multi_remove_handle")(multi, handle);
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  return real<&curl_multi_perform>("curl_multi_perform")(multi, running);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  return real<&curl_multi_info_read>("curl_multi_info_read")(multi, left);
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra_fds[], unsigned int extra_nfds,
                          int timeout_ms, int* ret) {
  return real<&curl_multi_poll>("curl_multi_poll")(multi, extra_fds, extra_nfds, timeout_ms, ret);
}

}  // extern "C"
