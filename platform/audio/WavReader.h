#pragma once
// A reader for WAV files (RIFF/WAVE with PCM 8, 16, 24 or 32-bit integers, or 32-bit floats,
// plain or WAVE_FORMAT_EXTENSIBLE): the browser build's way to read the game's sound files,
// where libsndfile is not available. Every size and offset is checked against the bytes given.

#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/ClipSamples.h"

namespace furrow {

// Decodes `bytes` into 16-bit samples (more than two channels mixed down to mono); false with
// `error` saying what is wrong with the file.
bool decodeWav(std::span<const uint8_t> bytes, ClipSamples& out, std::string& error);

// The playing time of the WAV file at `path` from its headers alone (the samples are not read);
// false with `error` saying what is wrong. A data chunk cut short counts what is there.
bool wavLength(const std::string& path, double& seconds, std::string& error);

}  // namespace furrow
