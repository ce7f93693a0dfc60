#pragma once
// The diagnostic log: short lines the game writes about outside failures and milestones. Every
// line is kept with the frame it was written in, so tests can read them and the runner can write
// them to a file; a sink may echo them as they come.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Log {
 public:
  struct Line {
    uint64_t frame;
    std::string text;
  };
  using Sink = std::function<void(const Line&)>;

  void write(std::string_view text);
  void setFrame(uint64_t frame) { frame_ = frame; }
  void setSink(Sink sink) { sink_ = std::move(sink); }
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  uint64_t frame_ = 0;
  std::vector<Line> lines_;
  Sink sink_;
};

}  // namespace furrow
