/*
 * Opens the save file on first use and keeps retrying it while it is unusable or has changes
 * waiting in memory. The accessors go through ensureOpen(), while the per-frame check and the
 * player notice do nothing until a folder has been chosen.
 */
#include "platform/storage/Storage.h"

#include <system_error>

#include "platform/storage/DataFolder.h"

namespace furrow {

Storage::Storage(Engine& engine)
    : engine_(engine), file_([&engine](std::string_view line) { engine.log().write(line); }) {}

bool Storage::openIn(const std::filesystem::path& folder) {
  // Set before the open, so a failure is not repeated on each access; beginFrame() retries it at
  // intervals instead.
  chosen_ = true;
  folder_ = folder;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) engine_.log().write("data folder " + folder_.string() + ": " + ec.message());
  openFailed_ = !file_.open(folder_ / kFileName);
  return !openFailed_;
}

void Storage::beginFrame() {
  if (!chosen_ || !(openFailed_ || file_.hasUnsaved())) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastRetry_ < kRetryInterval) return;
  lastRetry_ = now;
  if (file_.retry()) {
    openFailed_ = false;
    engine_.log().write("save file " + file_.path().string() + " works again; progress saved");
  }
}

std::string Storage::playerNotice() {
  const auto now = std::chrono::steady_clock::now();
  // noticeGiven_ is never cleared, so a later failure cannot restart the notice.
  if (!noticeGiven_ && chosen_ && (openFailed_ || file_.hasUnsaved())) {
    noticeGiven_ = true;
    noticeUntil_ = now + kNoticeTime;
  }
  return noticeGiven_ && now < noticeUntil_ ? kUnsavedNotice : "";
}

void Storage::ensureOpen() {
  if (!chosen_) openIn(defaultDataFolder());
}

const std::filesystem::path& Storage::folder() {
  ensureOpen();
  return folder_;
}

SaveFile& Storage::file() {
  ensureOpen();
  return file_;
}

}  // namespace furrow
