#pragma once
// The browser build's <AL/alext.h>: emscripten's OpenAL (on Web Audio) ships no extension header.
// These are the few OpenAL Soft extension names the audio backend refers to; emscripten reports
// the loopback and HRTF extensions absent, so the backend takes its plain paths there.

#include <AL/al.h>
#include <AL/alc.h>

// ALC_SOFT_loopback
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_FLOAT_SOFT 0x1406
#define ALC_STEREO_SOFT 0x1501
typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar*);
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);

// ALC_SOFT_HRTF
#define ALC_HRTF_SOFT 0x1992
