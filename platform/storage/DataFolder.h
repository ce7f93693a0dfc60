#pragma once
// Where the player's data lives: $XDG_DATA_HOME/furrow, or ~/.local/share/furrow when that is
// unset, as the XDG base-directory convention asks.

#include <filesystem>

namespace furrow {

std::filesystem::path defaultDataFolder();

}  // namespace furrow
