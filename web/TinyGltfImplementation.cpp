// Debian ships tinygltf as a compiled library; the browser build compiles it here (stb's image
// functions come from StbImplementation.cpp).

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_USE_CPP14

#include <tiny_gltf.h>
