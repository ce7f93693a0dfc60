/*
 * Keeps lines in order and hands each stored one to the sink, if set.
 */
#include "platform/app/Log.h"

namespace furrow {

void Log::write(std::string_view text) {
  lines_.push_back({frame_, std::string(text)});
  if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.text == text) return true;
  return false;
}

}  // namespace furrow
