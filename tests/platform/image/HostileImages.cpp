/*
 * Builds PNG and JPEG byte strings in memory from a generated pattern, so the tests need no
 * picture files. Two functions encode well-formed pictures; the other two alter such bytes, one by
 * copying a JPEG's last scan, the other by overwriting PNG header fields and sealing them with a
 * new checksum. No state is kept between calls.
 */
#include "tests/platform/image/HostileImages.h"

#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include <jpeglib.h>

namespace furrow::testing {

namespace {
// Byte i holds i * 7 mod 251: byte 35 is 245 and byte 36 wraps to 1.
std::vector<unsigned char> gradient(int w, int h) {
  std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7 % 251);
  return rgb;
}
}  // namespace

std::string pngBytes(int width, int height) {
  std::string out;
  auto append = [](void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
  };
  const auto rgb = gradient(width, height);
  stbi_write_png_to_func(append, &out, width, height, 3, rgb.data(), width * 3);
  return out;
}

std::string jpegBytes(int width, int height, bool progressive) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Null and zero make jpeg_mem_dest allocate the buffer. jpeg_destroy_compress does not release
  // it, so it is freed by hand once `out` holds a copy.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are derived from in_color_space, so that is set first; quality and progression
  // adjust the defaults and must follow.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  auto rgb = gradient(width, height);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = rgb.data() + static_cast<size_t>(info.next_scanline) * width * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

std::string jpegWithRepeatedScans(int width, int height, int extraScans) {
  const std::string good = jpegBytes(width, height, true);
  // Compressed data puts a zero after each 0xff byte, so this backward search cannot stop inside
  // the last scan's pixels.
  const size_t lastScan = good.rfind("\xff\xda");
  const size_t end = good.rfind("\xff\xd9");
  const std::string scan = good.substr(lastScan, end - lastScan);
  std::string out = good.substr(0, end);
  for (int i = 0; i < extraScans; ++i) out += scan;
  return out + "\xff\xd9";
}

namespace {
void putBigEndian(std::string& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[offset + static_cast<size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

uint32_t crc32(std::string_view data) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : data) {
    crc ^= c;
    // The subtraction gives all ones when the low bit is set and zero otherwise, which applies the
    // polynomial without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}
}  // namespace

std::string pngClaiming(const std::string& png, unsigned width, unsigned height) {
  // Signature (8), IHDR length (4), "IHDR" (4), width, height, 5 more bytes, then the CRC of
  // the chunk's type and data.
  std::string out = png;
  putBigEndian(out, 16, width);
  putBigEndian(out, 20, height);
  // Computed last, because the 17 bytes summed (4 of type, 13 of data) include both sizes just
  // written.
  putBigEndian(out, 29, crc32(std::string_view(out).substr(12, 17)));
  return out;
}

}  // namespace furrow::testing
