#pragma once
// A shared library opened on first use. The window, sound and network libraries pull in about 80
// more (X11, Wayland, PulseAudio, TLS, Kerberos, codecs), and loading them is most of the start-up
// of a run that never opens a window, a sound device or a connection; so the game does not link
// them but opens each here when its first real call comes.
//
// The calls themselves stay as written against the library's own header: a small file per
// library defines each function the game uses with the header's exact signature and forwards it
// to the real one (SdlLibrary.cpp, OpenAlLibrary.cpp, SndfileLibrary.cpp, CurlLibrary.cpp).

#include <mutex>
#include <string>

namespace furrow {

class LazyLibrary {
 public:
  // `file` is the library's run-time name, e.g. "libSDL2-2.0.so.0".
  explicit LazyLibrary(const char* file) : file_(file) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // Opens the library on the first call; false (with error()) if it cannot be opened.
  bool available();
  // Whether an earlier call opened it (opens nothing): shut-down calls need not load a library.
  bool opened();
  // What went wrong opening it, or empty.
  const std::string& error();

  // The library's function `name`, typed. The library must be available(): a function it does
  // not have means the installed library does not match the one the game was built against, and
  // that stops the game with a message naming both.
  template <class Fn>
  Fn function(const char* name) {
    return reinterpret_cast<Fn>(symbol(name));
  }

 private:
  void* symbol(const char* name);

  const char* file_;        // run-time name of the library
  std::mutex mutex_;        // guards the one attempt to open it (sound runs on its own thread)
  bool tried_ = false;      // whether that attempt was made
  void* handle_ = nullptr;  // dlopen's handle, null until opened (or if it failed)
  std::string error_;       // why it could not be opened
};

// The real function behind the stand-in `Stub` (the address of the game's own definition of it,
// whose type is the header's), looked up in `lib` on its first call and kept.
template <auto Stub>
decltype(Stub) realFunction(LazyLibrary& lib, const char* name) {
  static const auto fn = lib.function<decltype(Stub)>(name);
  return fn;
}

}  // namespace furrow
