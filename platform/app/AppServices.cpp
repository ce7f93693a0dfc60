#include "platform/app/AppServices.h"

#include <cstdio>

#include "platform/app/Log.h"

namespace furrow {

namespace {

// An address as one readable log line: control bytes (a line break from a server reply, say)
// are written %XX as in a URL, so they cannot start a line of their own.
std::string printable(const std::string& url) {
  std::string out;
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

bool AppServices::openURL(const std::string& url) {
  opened_.push_back(url);
  if (log_) log_->write("open URL " + printable(url));
  return opener_ ? opener_(url) : true;
}

}  // namespace furrow
