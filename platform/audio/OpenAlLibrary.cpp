// OpenAL, opened when the game first asks for a sound device (LazyLibrary): each function the
// game calls, forwarded. The device calls that come first (opening a device, asking for an
// extension or an error) report a missing library as a device that cannot be opened, so the game
// goes on in silence as it does without a sound card.
#include <AL/al.h>
#include <AL/alc.h>

#include "platform/app/LazyLibrary.h"

namespace {

// The static is built on the first call, so nothing is constructed at program start, and every
// stub below shares the one instance.
furrow::LazyLibrary& openal() {
  static furrow::LazyLibrary library("libopenal.so.1");  // one per process, like the library
  return library;
}

// The stub's address serves as the template argument so that the result has exactly the type the
// OpenAL header declares, and a call with wrong arguments does not compile. The name is a plain
// string that the compiler cannot compare with the stub, so the two must be kept in step by hand.
template <auto Stub>
decltype(Stub) real(const char* name) {
  return furrow::realFunction<Stub>(openal(), name);
}

}  // namespace

extern "C" {

// The stubs carry OpenAL's own names and C linkage, so the backend calls them like the ordinary
// API. Those named al... do not test for the library: they need a current context, which exists
// only after a device was opened through it.
void alBufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq) {
  real<&alBufferData>("alBufferData")(buffer, format, data, size, freq);
}

void alDeleteBuffers(ALsizei n, const ALuint* buffers) {
  real<&alDeleteBuffers>("alDeleteBuffers")(n, buffers);
}

void alDeleteSources(ALsizei n, const ALuint* sources) {
  real<&alDeleteSources>("alDeleteSources")(n, sources);
}

void alGenBuffers(ALsizei n, ALuint* buffers) {
  real<&alGenBuffers>("alGenBuffers")(n, buffers);
}

void alGenSources(ALsizei n, ALuint* sources) {
  real<&alGenSources>("alGenSources")(n, sources);
}

ALenum alGetError(void) {
  return real<&alGetError>("alGetError")();
}

void alGetSourcef(ALuint source, ALenum param, ALfloat* value) {
  real<&alGetSourcef>("alGetSourcef")(source, param, value);
}

void alGetSourcei(ALuint source, ALenum param, ALint* value) {
  real<&alGetSourcei>("alGetSourcei")(source, param, value);
}

void alListener3f(ALenum param, ALfloat value1, ALfloat value2, ALfloat value3) {
  real<&alListener3f>("alListener3f")(param, value1, value2, value3);
}

void alListenerf(ALenum param, ALfloat value) {
  real<&alListenerf>("alListenerf")(param, value);
}

void alListenerfv(ALenum param, const ALfloat* values) {
  real<&alListenerfv>("alListenerfv")(param, values);
}

void alSource3f(ALuint source, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3) {
  real<&alSource3f>("alSource3f")(source, param, value1, value2, value3);
}

void alSourcePlay(ALuint source) {
  real<&alSourcePlay>("alSourcePlay")(source);
}

void alSourceStop(ALuint source) {
  real<&alSourceStop>("alSourceStop")(source);
}

void alSourcef(ALuint source, ALenum param, ALfloat value) {
  real<&alSourcef>("alSourcef")(source, param, value);
}

void alSourcei(ALuint source, ALenum param, ALint value) {
  real<&alSourcei>("alSourcei")(source, param, value);
}

// Needs no test either, as a device to close can only have come from a successful open.
ALCboolean alcCloseDevice(ALCdevice* device) {
  return real<&alcCloseDevice>("alcCloseDevice")(device);
}

ALCcontext* alcCreateContext(ALCdevice* device, const ALCint* attrlist) {
  return real<&alcCreateContext>("alcCreateContext")(device, attrlist);
}

void alcDestroyContext(ALCcontext* context) {
  real<&alcDestroyContext>("alcDestroyContext")(context);
}

// Asks opened(), where the calls below ask available(): before the library is open no context can
// be current, so null is the correct answer.
ALCcontext* alcGetCurrentContext(void) {
  if (!openal().opened()) return nullptr;
  return real<&alcGetCurrentContext>("alcGetCurrentContext")();
}

// Any code other than ALC_NO_ERROR tells the caller of a failure; this one fits, since without the
// library no device is valid.
ALCenum alcGetError(ALCdevice* device) {
  if (!openal().available()) return ALC_INVALID_DEVICE;
  return real<&alcGetError>("alcGetError")(device);
}

void* alcGetProcAddress(ALCdevice* device, const ALCchar* funcname) {
  if (!openal().available()) return nullptr;
  return real<&alcGetProcAddress>("alcGetProcAddress")(device, funcname);
}

// Whatever string is asked for, the answer is the library's own error, so text built from it, as
// in deviceError(), names the real cause.
const ALCchar* alcGetString(ALCdevice* device, ALCenum param) {
  if (!openal().available()) return openal().error().c_str();
  return real<&alcGetString>("alcGetString")(device, param);
}

// With ALC_FALSE, openLoopback() stops at its first test and reports that there is no loopback
// device.
ALCboolean alcIsExtensionPresent(ALCdevice* device, const ALCchar* extname) {
  if (!openal().available()) return ALC_FALSE;
  return real<&alcIsExtensionPresent>("alcIsExtensionPresent")(device, extname);
}

ALCboolean alcMakeContextCurrent(ALCcontext* context) {
  if (!openal().available()) return ALC_FALSE;
  return real<&alcMakeContextCurrent>("alcMakeContextCurrent")(context);
}

// Null takes openDevice() down its path for a device that does not open: installOpenAlAudio() logs
// one line and the current backend stays.
ALCdevice* alcOpenDevice(const ALCchar* devicename) {
  if (!openal().available()) return nullptr;
  return real<&alcOpenDevice>("alcOpenDevice")(devicename);
}
}  // extern "C"
