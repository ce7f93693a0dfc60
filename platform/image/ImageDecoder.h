#pragma once
// Decoding PNG and JPEG bytes that come from outside (a download) into RGBA pixels, through
// decoders built for hostile input: libpng and libjpeg-turbo. Every limit is checked from the
// header before a pixel is decoded, and a JPEG with more scans than any real picture has is
// refused, so neither memory nor time can be run up by a crafted file. Safe on any thread.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

struct ImageLimits {
  size_t maxBytes = 1u << 20;  // encoded size
  int maxSide = 1024;          // texels along either side
  int maxJpegScans = 64;       // a progressive JPEG needs about 10; hostile ones send thousands
};

struct DecodedImage {
  int width = 0, height = 0;        // texels
  std::vector<unsigned char> rgba;  // width * height * 4 bytes, top row first; empty on failure
  bool recognised = false;          // the bytes start as a PNG or a JPEG
  std::string error;                // why a PNG or JPEG was refused; empty on success
  bool ok() const { return !rgba.empty(); }
};

// Bytes that are neither PNG nor JPEG give nothing, with `recognised` false and no error.
// `cancel`, when given and set from another thread, stops a JPEG decode early with an error.
DecodedImage decodeImage(std::string_view bytes, const ImageLimits& limits = {},
                         const std::atomic<bool>* cancel = nullptr);

}  // namespace furrow
