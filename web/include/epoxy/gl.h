#pragma once
// The browser build's stand-in for libepoxy's header: WebGL 2 is GLES 3.0, whose functions
// emscripten links directly, so the renderer's GL calls need no loader there.

#include <GLES3/gl3.h>
