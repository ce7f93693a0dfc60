#pragma once
// Reading sound files, by target: libsndfile on the desktop (WAV, OGG, FLAC: SoundFileSndfile.cpp),
// our WAV reader in the browser (SoundFileWav.cpp).

#include <string>

#include "platform/audio/ClipSamples.h"

namespace furrow {

// The playing time of the file at `path`, in seconds; false with `error` naming the file.
bool soundFileLength(const std::string& path, double& seconds, std::string& error);

}  // namespace furrow
