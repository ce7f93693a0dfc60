#include "platform/storage/DataFolder.h"

#include <cstdlib>

namespace furrow {

std::filesystem::path defaultDataFolder() {
  // The convention says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "furrow";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "furrow";
  return std::filesystem::current_path() / "furrow-data";
}

}  // namespace furrow
