/*
 * Plays voices through OpenAL sources, with clips decoded into buffers that are kept until the
 * backend is destroyed. A voice id leads through voices_ to a source, and setClip() attaches the
 * buffer that bufferFor() finds or makes. Source 0 and buffer 0 both stand for silence: a voice
 * without a source ignores every call, and a clip that failed to load is not tried again. OpenAL
 * acts on whichever context is current, so makeCurrent() has to run before any al call.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSamples.h"

namespace furrow {

namespace {

// Spatial voices are at full volume within this many metres, half at twice it: the orbit camera
// sits about 6 m behind the tractor, where its engine should still sound close.
constexpr float kReferenceDistance = 5;

// Left-handed game space to OpenAL's right-handed space.
Vec3 toAl(Vec3 v) {
  return {v.x, v.y, -v.z};
}

// Reading the error also clears it on the device, so the code is fetched once and then turned into
// text.
std::string deviceError(ALCdevice* device) {
  ALCenum e = alcGetError(device);
  const ALCchar* text = alcGetString(device, e);
  return text ? text : "unknown error";
}

// An OpenAL source as a fresh voice finds it: silent, centred at the listener.
void resetSource(ALuint s) {
  alSourceStop(s);
  // OpenAL refuses a buffer change on a playing source, hence the stop first. Detaching the buffer
  // also means a pooled source holds on to no clip.
  alSourcei(s, AL_BUFFER, 0);
  alSourcef(s, AL_GAIN, 1);
  alSourcef(s, AL_PITCH, 1);
  alSourcei(s, AL_LOOPING, AL_FALSE);
  // Position zero relative to the listener stays at the ears wherever the listener moves, so the
  // voice has no panning or distance loss until setPlacement() makes it spatial.
  alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s, AL_POSITION, 0, 0, 0);
  alSourcef(s, AL_REFERENCE_DISTANCE, kReferenceDistance);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::openDevice(const std::string& name, Logger log,
                                                         std::string& error) {
  ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!device) {
    error = name.empty() ? "no default output device" : "no output device '" + name + "'";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    error = "cannot start sound on the device: " + deviceError(device);
    // No backend exists yet to own the device, so it is closed here. From the constructor on, the
    // destructor closes it.
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(
      new OpenAlBackend(device, context, nullptr, std::move(log)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int sampleRate, Logger log,
                                                           std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback device";
    return nullptr;
  }
  // The loopback calls belong to an extension, so they are looked up by name at run time instead
  // of being called directly.
  auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoop ? openLoop(nullptr) : nullptr;
  if (!device || !render) {
    error = "cannot open the loopback device";
    return nullptr;
  }
  // No HRTF: plain panning keeps what a test measures simple.
  const ALCint attrs[] = {ALC_FREQUENCY,
                          sampleRate,
                          ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_HRTF_SOFT,
                          ALC_FALSE,
                          0};
  ALCcontext* context = alcCreateContext(device, attrs);
  if (!context) {
    error = "loopback device refuses stereo float at " + std::to_string(sampleRate) +
            " Hz: " + deviceError(device);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, render, std::move(log)));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, RenderFn render, Logger log)
    : device_(device), context_(context), render_(render), log_(std::move(log)) {
  makeCurrent();
}

OpenAlBackend::~OpenAlBackend() {
  makeCurrent();
  // Sources first: a buffer still attached to one cannot be deleted.
  for (auto& [id, source] : voices_)
    if (source) alDeleteSources(1, &source);
  for (ALuint s : pool_) alDeleteSources(1, &s);
  for (auto& [key, buffer] : buffers_)
    if (buffer) alDeleteBuffers(1, &buffer);
  // A context should not be current when it is destroyed, and the device can close only once its
  // contexts are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Several backends may live at once (tests); each call speaks to its own context.
void OpenAlBackend::makeCurrent() const {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// Gives 0 both for an unknown id and for a voice that got no source, so callers need one test. For
// a known voice it also makes the context current, which lets callers go straight on to al calls.
ALuint OpenAlBackend::sourceOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  makeCurrent();
  return it->second;
}

// Prefers a pooled source, which returnSource() has already reset, and asks the device for a new
// one only when the pool is empty. Expects the context to be current.
ALuint OpenAlBackend::takeSource() {
  if (!pool_.empty()) {
    ALuint s = pool_.back();
    pool_.pop_back();
    return s;
  }
  // Clears any error left by an earlier call, so that the check below sees only the result of
  // alGenSources.
  alGetError();
  ALuint s = 0;
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) {
    // The device has no more voices: this sound stays silent, the game goes on.
    if (!warnedNoSources_ && log_) log_("sound: out of voices on the sound device");
    warnedNoSources_ = true;
    return 0;
  }
  ++sourceCount_;
  resetSource(s);
  return s;
}

void OpenAlBackend::returnSource(ALuint source) {
  resetSource(source);
  pool_.push_back(source);
}

ALuint OpenAlBackend::bufferFor(const AudioClip& clip) {
  // Clips with the same path share one buffer even when they are different AudioClip objects.
  // Clips without a file share by length instead.
  std::string key = clip.path().empty() ? "silence:" + std::to_string(clip.length()) : clip.path();
  auto found = buffers_.find(key);
  if (found != buffers_.end()) return found->second;

  ClipSamples samples;
  std::string error;
  if (clip.path().empty()) {
    samples = silence(clip.length());
  } else if (!decodeClip(clip.path(), samples, error)) {
    if (log_) log_("sound '" + clip.name() + "': " + error);
    return buffers_[key] = 0;  // logged once; the clip stays silent
  }
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // The size is in bytes, two for each 16-bit sample: one second of stereo at 44100 Hz is 88200
  // samples, or 176400 bytes. OpenAL copies the data, so the local samples may go afterwards.
  alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               samples.samples.data(), static_cast<ALsizei>(samples.samples.size() * 2),
               samples.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    if (buffer) alDeleteBuffers(1, &buffer);
    if (log_) log_("sound '" + clip.name() + "': the sound device refuses its samples");
    buffer = 0;
  }
  // A refused buffer is stored as 0 too, so the next voice with this clip neither decodes nor logs
  // again.
  return buffers_[key] = buffer;
}

VoiceId OpenAlBackend::createVoice() {
  makeCurrent();
  VoiceId id = next_++;
  // The voice is recorded even when takeSource() gives 0, so its id stays valid and later calls on
  // it do nothing.
  voices_[id] = takeSource();
  return id;
}

void OpenAlBackend::destroyVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  makeCurrent();
  if (it->second) returnSource(it->second);
  voices_.erase(it);
}

// Looks up the buffer here, so a clip's first use pays for its decoding at this call and not in
// play(). A null clip detaches the buffer, after which play() does nothing.
void OpenAlBackend::setClip(VoiceId voice, const AudioClip* clip) {
  ALuint s = sourceOf(voice);
  if (!s) return;
  alSourceStop(s);
  ALuint buffer = clip ? bufferFor(*clip) : 0;
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenAlBackend::setVolume(VoiceId voice, float gain) {
  if (ALuint s = sourceOf(voice)) alSourcef(s, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

// OpenAL takes no negative pitch; 0 holds the sound where it is, as headless does.
void OpenAlBackend::setPitch(VoiceId voice, float pitch) {
  if (ALuint s = sourceOf(voice)) alSourcef(s, AL_PITCH, std::max(pitch, 0.0f));
}

void OpenAlBackend::setLoop(VoiceId voice, bool loop) {
  if (ALuint s = sourceOf(voice)) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::play(VoiceId voice) {
  ALuint s = sourceOf(voice);
  if (!s) return;
  ALint buffer = 0;
  alGetSourcei(s, AL_BUFFER, &buffer);
  if (!buffer) return;  // no clip, or one that did not decode
  // Stopping first makes a playing voice start over from the beginning.
  alSourceStop(s);
  alSourcePlay(s);
}

void OpenAlBackend::stop(VoiceId voice) {
  if (ALuint s = sourceOf(voice)) alSourceStop(s);
}

bool OpenAlBackend::isPlaying(VoiceId voice) const {
  ALuint s = sourceOf(voice);
  if (!s) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// isPlaying() is false for a voice without a source, so the second lookup cannot give 0.
float OpenAlBackend::playbackTime(VoiceId voice) const {
  if (!isPlaying(voice)) return 0;
  ALfloat seconds = 0;
  alGetSourcef(sourceOf(voice), AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlBackend::setPlacement(VoiceId voice, bool spatial, Vec3 worldPosition) {
  ALuint s = sourceOf(voice);
  if (!s) return;
  // The world position is ignored for a voice that is not spatial. A spatial one at (1, 2, 3) goes
  // to OpenAL as (1, 2, -3).
  Vec3 p = spatial ? toAl(worldPosition) : Vec3(0);
  alSourcei(s, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  alSource3f(s, AL_POSITION, p.x, p.y, p.z);
}

void OpenAlBackend::setListener(Vec3 worldPosition, Quat worldRotation) {
  makeCurrent();
  Vec3 p = toAl(worldPosition);
  // OpenAL takes the forward direction and then the up direction in one array of six. With no
  // rotation they are (0, 0, -1) and (0, 1, 0).
  Vec3 at = toAl(worldRotation * Vec3(0, 0, 1));
  Vec3 up = toAl(worldRotation * Vec3(0, 1, 0));
  const ALfloat orientation[] = {at.x, at.y, at.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

// Leaves master_ alone, so unmuting brings back the last volume asked for, including one set while
// muted.
void OpenAlBackend::setMuted(bool muted) {
  muted_ = muted;
  makeCurrent();
  alListenerf(AL_GAIN, muted_ ? 0.0f : master_);
}

void OpenAlBackend::setMasterVolume(float volume) {
  master_ = volume;
  makeCurrent();
  alListenerf(AL_GAIN, muted_ ? 0.0f : master_);
}

// Counts frames, not floats: 512 frames fill 1024 floats of `out`. On a real device, or for a
// count of zero or less, `out` is left untouched.
void OpenAlBackend::renderSamples(float* out, int frames) {
  if (!render_ || frames <= 0) return;
  makeCurrent();
  render_(device_, out, frames);
}

}  // namespace furrow
