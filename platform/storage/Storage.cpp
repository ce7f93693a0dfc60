#include "platform/storage/Storage.h"

#include <system_error>

#include "platform/storage/DataFolder.h"

namespace furrow {

Storage::Storage(Engine& engine)
    : engine_(engine), file_([&engine](std::string_view line) { engine.log().write(line); }) {}

bool Storage::openIn(const std::filesystem::path& folder) {
  chosen_ = true;
  folder_ = folder;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) engine_.log().write("data folder " + folder_.string() + ": " + ec.message());
  return file_.open(folder_ / kFileName);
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
