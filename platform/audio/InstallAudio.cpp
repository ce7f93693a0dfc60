/*
 * Swaps the engine's audio backend, and only while no voice is live, since each backend numbers
 * its own voices and an id from one means nothing to another. The OpenAL route opens a device
 * first and then goes through the same swap.
 */
#include "platform/audio/InstallAudio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"

namespace furrow {

bool useAudioBackend(Engine& engine, std::unique_ptr<AudioBackend> backend) {
  AudioSystem& audio = engine.service<AudioSystem>();
  if (!backend || audio.liveVoices() != 0) return false;
  audio.setBackend(std::move(backend));
  engine.service<AudioListener>();
  return true;
}

bool installOpenAlAudio(Engine& engine, const std::string& deviceName) {
  Log& log = engine.log();
  if (engine.service<AudioSystem>().liveVoices() != 0) {
    log.write("sound: sounds already play, staying silent");
    return false;
  }
  std::string error;
  // The logger holds a reference to the engine's log, so the log has to outlive the backend.
  auto backend = OpenAlBackend::openDevice(
      deviceName, [&log](std::string_view line) { log.write(line); }, error);
  if (!backend) {
    log.write("sound: " + error + ", playing silently");
    return false;
  }
  return useAudioBackend(engine, std::move(backend));
}

}  // namespace furrow
