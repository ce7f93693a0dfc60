// ImageDecodeJob in the browser, where a page has no threads: the image is decoded when the job
// is made, within the same size limits, and the job is done at once. The promotion icons it
// serves are small; the frame that receives one takes the decode.

#include "platform/image/ImageDecodeJob.h"

namespace furrow {

ImageDecodeJob::ImageDecodeJob(std::string bytes, ImageLimits limits)
    : bytes_(std::move(bytes)), limits_(limits) {
  result_ = decodeImage(bytes_, limits_, &cancel_);
  done_.store(true, std::memory_order_release);
}

ImageDecodeJob::~ImageDecodeJob() = default;

void ImageDecodeJob::cancel() {
  cancel_.store(true, std::memory_order_relaxed);
}

DecodedImage ImageDecodeJob::take() {
  return std::move(result_);
}

}  // namespace furrow
