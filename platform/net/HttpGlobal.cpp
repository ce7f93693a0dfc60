/*
 * Pairs libcurl's global set-up with its cleanup, which runs only after a set-up that succeeded.
 */
#include "platform/net/HttpGlobal.h"

#include <curl/curl.h>

namespace furrow {

HttpGlobal::HttpGlobal() : ok_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

HttpGlobal::~HttpGlobal() {
  if (ok_) curl_global_cleanup();
}

}  // namespace furrow
