#pragma once
// What Http (Http.cpp) and its request handles need of a backend: libcurl's multi interface on
// the desktop (HttpCurl.cpp), the browser's fetch API on the web (HttpFetch.cpp). Only the two
// backends and Http.cpp include this.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace furrow {

// One request in flight, shared by the backend (while it runs) and the owner's handle. Each
// backend adds what its library needs to a type of its own.
struct HttpTransfer {
  enum class State { Running, Done, Cancelled };

  virtual ~HttpTransfer() = default;

  State state = State::Running;
  bool owned = true;   // false once the handle let go: the callback must not run
  size_t maxBody = 0;  // bytes: a longer reply body is an error
  HttpResponse response;
  HttpCallback onDone;  // run by Http::poll once the request is done
};

// The requests a backend runs. Handles reach it weakly, so a handle that outlives its Http does
// nothing when dropped.
class HttpMulti {
 public:
  virtual ~HttpMulti() = default;

  // Starts a GET, or a form POST of `form`. A request that cannot start still comes back, and
  // reports its error through collectFinished() like any other.
  virtual std::shared_ptr<HttpTransfer> start(const std::string& url,
                                              const std::vector<FormField>* form,
                                              const HttpOptions& options) = 0;
  // Stops a running request; no reply follows.
  virtual void cancel(HttpTransfer& transfer) = 0;
  // Moves the requests on and hands over the ones finished since the last call, their
  // responses complete.
  virtual std::vector<std::shared_ptr<HttpTransfer>> collectFinished() = 0;
  virtual size_t running() const = 0;
  // Sleeps until a request has something to do or `maxMs` passes, where the backend can.
  virtual void waitForActivity(int maxMs) = 0;
};

// The backend this build links.
std::shared_ptr<HttpMulti> makeHttpMulti();

// Percent-encoding of form fields as application/x-www-form-urlencoded ("a=1&b=x%20y"): every
// byte but the unreserved characters escaped.
std::string encodeForm(const std::vector<FormField>& fields);

}  // namespace furrow
