/*
 * Tells PNG from JPEG by the leading bytes and turns either into tightly packed RGBA. decodeImage
 * refuses input over the byte limit, then hands it to decodePng or decodeJpeg, which both check
 * the sides before allocating the pixel buffer. Each moves its pixels into the result as the last
 * step, so a failure leaves `rgba` empty and a message in `error`. In the JPEG path, library
 * errors, the scan limit and a cancel all leave by a longjmp to one cleanup branch.
 */
#include "platform/image/ImageDecoder.h"

// libjpeg's header needs stdio's FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace furrow {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);

std::string sizeText(int w, int h) {
  return std::to_string(w) + "x" + std::to_string(h);
}

// Refuses a zero or negative side as well as a long one. With maxSide 1024, 1024x1024 passes, so
// the RGBA buffer is at most 4 MiB; 2000x10 is refused.
bool withinSides(int w, int h, const ImageLimits& limits, DecodedImage& out) {
  if (w > 0 && h > 0 && w <= limits.maxSide && h <= limits.maxSide) return true;
  out.error = "the image is " + sizeText(w, h) + " texels; at most " +
              std::to_string(limits.maxSide) + " a side are taken";
  return false;
}

void decodePng(std::string_view bytes, const ImageLimits& limits, DecodedImage& out) {
  png_image image;
  // libpng's simplified API wants the struct zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    out.error = std::string("not a readable PNG: ") + image.message;
    return;
  }
  // PNG sides go up to 2^31 - 1, so they fit an int.
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  if (!withinSides(w, h, limits, out)) {
    png_image_free(&image);
    return;
  }
  // Must come after the header read, which fills in the file's own format, and before
  // PNG_IMAGE_SIZE, which computes the buffer from this one: 4 bytes a texel.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    out.error = std::string("the PNG's pixels do not decode: ") + image.message;
    png_image_free(&image);
    return;
  }
  png_image_free(&image);
  out.width = w;
  out.height = h;
  out.rgba = std::move(pixels);
}

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// decoder with the message kept. Everything the jump passes over is plain C state.
struct JpegDecode {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
  const ImageLimits* limits = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  // Set once jpeg_create_decompress has returned, so the cleanup branch never destroys an object
  // that was not fully made.
  bool created = false;
  std::vector<unsigned char> pixels;  // here, not on the stack: a jump may land mid-resize
};

JpegDecode& decodeOf(j_common_ptr info) {
  return *static_cast<JpegDecode*>(info->client_data);
}

[[noreturn]] void jpegFail(j_common_ptr info) {
  JpegDecode& d = decodeOf(info);
  info->err->format_message(info, d.message);
  std::longjmp(d.jump, 1);
}

// Quiet about warnings (a corrupt stretch of data): the decode goes on, and a picture that is
// broken beyond use fails on its own.
void jpegNoWarnings(j_common_ptr, int) {}

// Called as the decoder works through the data: too many scans, or a caller that gave up, end it.
void jpegProgress(j_common_ptr info) {
  // Scans count from 1, so with a limit of 64 the 65th ends the decode. A cancel is tested second
  // and its message replaces the scan one.
  JpegDecode& d = decodeOf(info);
  const auto* in = reinterpret_cast<j_decompress_ptr>(info);
  const char* why = nullptr;
  if (in->input_scan_number > d.limits->maxJpegScans) why = "too many scans for an icon";
  if (d.cancel && d.cancel->load(std::memory_order_relaxed)) why = "cancelled";
  if (!why) return;
  std::snprintf(d.message, sizeof d.message, "%s", why);
  std::longjmp(d.jump, 1);
}

void decodeJpeg(std::string_view bytes, const ImageLimits& limits, const std::atomic<bool>* cancel,
                DecodedImage& out) {
  auto d = std::make_unique<JpegDecode>();
  d->limits = &limits;
  d->cancel = cancel;
  JpegDecode* const state = d.get();
  // Returns 0 at first and 1 when a longjmp lands here. `state` is not changed after this point,
  // so it still holds its value after a jump, and what the decode modifies lives behind it on the
  // heap.
  if (setjmp(state->jump)) {
    out.error = std::string("the JPEG does not decode: ") + state->message;
    if (state->created) jpeg_destroy_decompress(&state->info);
    return;
  }
  // The error handlers and client_data go in before jpeg_create_decompress, which may already fail
  // and call jpegFail. It keeps these two fields but clears the rest of the struct, so the
  // progress monitor is set after it.
  state->info.err = jpeg_std_error(&state->errors);
  state->errors.error_exit = jpegFail;
  state->errors.emit_message = jpegNoWarnings;
  state->info.client_data = state;
  jpeg_create_decompress(&state->info);
  state->created = true;
  state->progress.progress_monitor = jpegProgress;
  state->info.progress = &state->progress;
  // 64 MiB for libjpeg's own working memory, such as the coefficients of a progressive picture;
  // `pixels` is not part of it. The memory manager exists only after the create call.
  state->info.mem->max_memory_to_use = 64L << 20;
  jpeg_mem_src(&state->info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&state->info, TRUE);
  const int w = static_cast<int>(state->info.image_width);
  const int h = static_cast<int>(state->info.image_height);
  if (!withinSides(w, h, limits, out)) {
    jpeg_destroy_decompress(&state->info);
    return;
  }
  // A libjpeg-turbo extension that writes opaque alpha. It goes between jpeg_read_header, which
  // picks a default colour space, and jpeg_start_decompress, which fixes the output layout.
  state->info.out_color_space = JCS_EXT_RGBA;
  state->pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  jpeg_start_decompress(&state->info);
  // The rows below are written at a stride of w * 4, so any other layout would misplace them or
  // run past the buffer.
  if (static_cast<int>(state->info.output_width) != w ||
      static_cast<int>(state->info.output_height) != h || state->info.output_components != 4) {
    std::snprintf(state->message, sizeof state->message, "unexpected output layout");
    std::longjmp(state->jump, 1);
  }
  while (state->info.output_scanline < state->info.output_height) {
    // jpeg_read_scanlines advances output_scanline, which moves the row on: in a picture 100 wide,
    // row 3 starts at byte 1200.
    JSAMPROW row = state->pixels.data() + static_cast<size_t>(state->info.output_scanline) * w * 4;
    jpeg_read_scanlines(&state->info, &row, 1);
  }
  jpeg_finish_decompress(&state->info);
  jpeg_destroy_decompress(&state->info);
  out.width = w;
  out.height = h;
  out.rgba = std::move(state->pixels);
}

}  // namespace

DecodedImage decodeImage(std::string_view bytes, const ImageLimits& limits,
                         const std::atomic<bool>* cancel) {
  DecodedImage out;
  const bool png = bytes.starts_with(kPngSignature);
  const bool jpeg = bytes.starts_with(kJpegSignature);
  if (!png && !jpeg) return out;
  // Set before the size check, so an oversized PNG or JPEG is still reported as recognised, with
  // an error.
  out.recognised = true;
  if (bytes.size() > limits.maxBytes) {
    out.error = "the image is " + std::to_string(bytes.size()) + " bytes; at most " +
                std::to_string(limits.maxBytes) + " are taken";
    return out;
  }
  if (png)
    decodePng(bytes, limits, out);
  else
    decodeJpeg(bytes, limits, cancel, out);
  return out;
}

}  // namespace furrow
