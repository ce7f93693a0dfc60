#pragma once
// Sound on the machine's output device, for the game at start-up (before a scene plays sounds).

#include <memory>
#include <string>

namespace furrow {

class AudioBackend;
class Engine;

// Opens the output device (the system's default for an empty name) and makes it the engine's
// sound, with the ears on the active camera. When no device opens, or sounds already play on
// the headless backend, it writes one log line and returns false: the game then runs silently
// on the headless backend, with every sound still keeping its time.
bool installOpenAlAudio(Engine& engine, const std::string& deviceName = {});

// Makes `backend` the engine's sound and has the ears follow the active camera; false (and the
// backend dropped) while voices are live.
bool useAudioBackend(Engine& engine, std::unique_ptr<AudioBackend> backend);

}  // namespace furrow
