#pragma once
// The promotion icon: downloaded bytes checked and turned into a texture. The service is outside
// our control, so what it sends is capped: the download by the HTTP layer (kMaxIconBytes), the
// picture here (kMaxIconSide texels a side) before any pixel is decoded.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace furrow {

class Texture;

inline constexpr size_t kMaxIconBytes = 1u << 20;
inline constexpr int kMaxIconSide = 1024;

struct DecodedIcon {
  std::unique_ptr<Texture> texture;  // null when the bytes gave no texture
  std::string error;                 // why decoding was refused; empty when it simply gave none
};

// Bytes that are not a PNG or JPEG (other picture formats included) give no texture and no
// error; an image over the size cap, or one whose pixels do not decode, is an error naming the
// reason.
DecodedIcon decodeIcon(const std::string& name, std::string_view bytes);

}  // namespace furrow
