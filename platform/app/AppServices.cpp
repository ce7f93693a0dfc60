/*
 * Records and logs each address before handing it on, so a refused request still appears in both.
 */
#include "platform/app/AppServices.h"

#include <cstdio>

#include "platform/app/Log.h"

namespace furrow {

std::string printableUrl(const std::string& url) {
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

bool AppServices::openURL(const std::string& url) {
  opened_.push_back(url);
  if (log_) log_->write("open URL " + printableUrl(url));
  // Without an opener the request counts as taken.
  return opener_ ? opener_(url) : true;
}

}  // namespace furrow
