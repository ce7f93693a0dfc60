#pragma once
// One image decoded on a thread of its own, so a slow or hostile picture never holds up a frame.
// The owner polls done() once a frame and takes the result; dropping the job (or cancel()) asks
// the decoder to stop and waits for its thread, which a cancelled JPEG leaves within
// milliseconds and a PNG (bounded by the size limits) soon after.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/image/ImageDecoder.h"

namespace furrow {

class ImageDecodeJob {
 public:
  ImageDecodeJob(std::string bytes, ImageLimits limits = {});
  ~ImageDecodeJob();
  ImageDecodeJob(const ImageDecodeJob&) = delete;
  ImageDecodeJob& operator=(const ImageDecodeJob&) = delete;

  bool done() const { return done_.load(std::memory_order_acquire); }
  // The decoded image; call once done() is true.
  DecodedImage take();
  void cancel();

 private:
  std::string bytes_;
  ImageLimits limits_;
  DecodedImage result_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace furrow
