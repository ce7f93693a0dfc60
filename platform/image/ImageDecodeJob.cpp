#include "platform/image/ImageDecodeJob.h"

namespace furrow {

ImageDecodeJob::ImageDecodeJob(std::string bytes, ImageLimits limits)
    : bytes_(std::move(bytes)), limits_(limits) {
  // The thread starts last, once every member it reads is in place.
  thread_ = std::thread([this] {
    result_ = decodeImage(bytes_, limits_, &cancel_);
    done_.store(true, std::memory_order_release);
  });
}

ImageDecodeJob::~ImageDecodeJob() {
  cancel();
  if (thread_.joinable()) thread_.join();
}

void ImageDecodeJob::cancel() {
  cancel_.store(true, std::memory_order_relaxed);
}

DecodedImage ImageDecodeJob::take() {
  if (thread_.joinable()) thread_.join();
  return std::move(result_);
}

}  // namespace furrow
