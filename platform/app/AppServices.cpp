#include "platform/app/AppServices.h"

namespace furrow {

bool AppServices::openURL(const std::string& url) {
  opened_.push_back(url);
  return opener_ ? opener_(url) : true;
}

}  // namespace furrow
