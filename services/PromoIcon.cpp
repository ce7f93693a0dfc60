#include "services/PromoIcon.h"

#include <stb_image.h>

#include <climits>
#include <vector>

#include "platform/render/Texture.h"

namespace furrow {

namespace {
// The service sends PNG or JPEG icons. Anything else is not an icon, even where the decoder
// would read it (GIF, BMP, PSD, HDR...): those decoders are no place for bytes from outside.
bool pngOrJpeg(std::string_view bytes) {
  constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  constexpr std::string_view kJpeg("\xff\xd8\xff", 3);
  return bytes.starts_with(kPng) || bytes.starts_with(kJpeg);
}
}  // namespace

DecodedIcon decodeIcon(const std::string& name, std::string_view bytes) {
  DecodedIcon out;
  if (!pngOrJpeg(bytes) || bytes.size() > static_cast<size_t>(INT_MAX)) return out;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return out;
  if (w > kMaxIconSide || h > kMaxIconSide) {
    out.error = "icon " + name + " is " + std::to_string(w) + "x" + std::to_string(h) +
                " texels, more than " + std::to_string(kMaxIconSide) + " a side";
    return out;
  }
  // The header can be fine while the pixels are not (a cut-off download): decode them all once.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    out.error = "icon " + name + " does not decode: " + stbi_failure_reason();
    return out;
  }
  stbi_image_free(pixels);
  std::string error;
  out.texture = Texture::fromEncoded(name, std::vector<unsigned char>(data, data + length), error);
  if (!out.texture) out.error = error;
  return out;
}

}  // namespace furrow
