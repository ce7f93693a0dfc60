#pragma once
// HTTP for the game: GET and URL-encoded form POST through libcurl's multi interface (in the
// browser, its fetch API; HttpBackend.h). Requests run in the background without threads; poll(),
// called once per frame by the loop, moves them on and runs each finished request's callback there,
// on the main thread.
//
// Every request has connect and total time-outs and a cap on the reply body, so a silent or
// endless server can never hold a request forever. A request belongs to the HttpRequest handle
// it returns: dropping the handle cancels it and no callback runs. The app must hold an
// HttpGlobal (HttpGlobal.h) while any Http exists. Reach it with `engine().service<Http>()`.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Engine.h"

namespace furrow {

struct HttpOptions {
  long connectTimeoutMs = 10'000;
  long timeoutMs = 30'000;         // the whole request, connection included
  size_t maxBodyBytes = 8u << 20;  // a longer reply is aborted with an error
};

struct HttpResponse {
  long status = 0;    // HTTP status; 0 when no reply arrived
  std::string error;  // empty when the request succeeded with a status below 400
  std::string body;   // as received; the text of a text reply, the bytes of an image

  bool ok() const { return error.empty(); }
  std::string_view text() const { return body; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
  }
};

struct FormField {
  std::string name;
  std::string value;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpMulti;
struct HttpTransfer;

// The owner's hold on one request. Moving it moves the ownership; destroying it (or cancel())
// stops a request that is still running.
class HttpRequest {
 public:
  HttpRequest() = default;
  ~HttpRequest();
  HttpRequest(HttpRequest&& other) noexcept = default;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool valid() const { return transfer_ != nullptr; }
  bool done() const;  // finished, with or without error (not when cancelled)
  bool cancelled() const;
  // The reply; complete once done().
  const HttpResponse& response() const;
  void cancel();

 private:
  friend class Http;
  HttpRequest(std::shared_ptr<HttpTransfer> transfer, std::weak_ptr<HttpMulti> multi);

  std::shared_ptr<HttpTransfer> transfer_;
  std::weak_ptr<HttpMulti> multi_;
};

class Http : public EngineService {
 public:
  explicit Http(Engine& engine);
  ~Http() override;

  [[nodiscard]] HttpRequest get(const std::string& url, HttpCallback onDone = {},
                                const HttpOptions& options = {});
  // Sends `fields` as application/x-www-form-urlencoded, each name and value escaped.
  [[nodiscard]] HttpRequest postForm(const std::string& url, const std::vector<FormField>& fields,
                                     HttpCallback onDone = {}, const HttpOptions& options = {});

  // The frame loop's call: advances transfers and runs the callbacks of finished ones.
  void poll();
  void beginFrame() override { poll(); }
  size_t running() const;
  // Sleeps until a transfer has something to do or `maxMs` passes (tools and tests that have no
  // frame loop; the game never waits).
  void waitForActivity(int maxMs);

 private:
  HttpRequest start(const std::string& url, const std::vector<FormField>* form, HttpCallback onDone,
                    const HttpOptions& options);

  std::shared_ptr<HttpMulti> multi_;
};

}  // namespace furrow
