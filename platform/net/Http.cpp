/*
 * Hands requests to the backend and gives the caller a handle that shares each transfer with it.
 * The backend moves transfers on; poll() collects the finished ones, marks them Done and runs
 * their callbacks. Handle and poll() meet in the transfer's state and owned flag, so a request
 * dropped between its collection and its turn in poll() stays silent.
 */
#include "platform/net/Http.h"

#include "platform/net/HttpBackend.h"

namespace furrow {

std::string encodeForm(const std::vector<FormField>& fields) {
  static const char* hex = "0123456789ABCDEF";
  const auto escape = [](const std::string& text, std::string& out) {
    for (unsigned char c : text) {
      const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                              c == '~';
      if (unreserved) {
        out += static_cast<char>(c);
      } else {
        out += '%';
        // High four bits, then low four: '/' is 0x2F and becomes %2F.
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    }
  };
  std::string body;
  for (const auto& field : fields) {
    // Each field adds at least its '=', so an empty body means the first field, even one with an
    // empty name.
    if (!body.empty()) body += '&';
    escape(field.name, body);
    body += '=';
    escape(field.value, body);
  }
  return body;
}

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer, std::weak_ptr<HttpMulti> multi)
    : transfer_(std::move(transfer)), multi_(std::move(multi)) {}

HttpRequest::~HttpRequest() {
  cancel();
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    // Without this the request held so far would run on and its callback would still fire.
    cancel();
    transfer_ = std::move(other.transfer_);
    multi_ = std::move(other.multi_);
  }
  return *this;
}

bool HttpRequest::done() const {
  return transfer_ && transfer_->state == HttpTransfer::State::Done;
}

bool HttpRequest::cancelled() const {
  return transfer_ && transfer_->state == HttpTransfer::State::Cancelled;
}

const HttpResponse& HttpRequest::response() const {
  static const HttpResponse kNone{0, "no request", {}};
  return transfer_ ? transfer_->response : kNone;
}

void HttpRequest::cancel() {
  if (!transfer_) return;
  // Cleared even if the backend is gone or the request has finished. transfer_ is kept, so
  // cancelled() and response() still answer afterwards.
  transfer_->owned = false;
  if (auto multi = multi_.lock()) multi->cancel(*transfer_);
}

Http::Http(Engine&) : multi_(makeHttpMulti()) {}

Http::~Http() = default;

HttpRequest Http::get(const std::string& url, HttpCallback onDone, const HttpOptions& options) {
  return start(url, nullptr, std::move(onDone), options);
}

HttpRequest Http::postForm(const std::string& url, const std::vector<FormField>& fields,
                           HttpCallback onDone, const HttpOptions& options) {
  return start(url, &fields, std::move(onDone), options);
}

HttpRequest Http::start(const std::string& url, const std::vector<FormField>* form,
                        HttpCallback onDone, const HttpOptions& options) {
  std::shared_ptr<HttpTransfer> t = multi_->start(url, form, options);
  // Replies are handed over in poll() only, so the callback is in place before any can run.
  t->onDone = std::move(onDone);
  return HttpRequest(std::move(t), multi_);
}

void Http::poll() {
  // Callbacks run after the backend is done with this round, so they may start or drop requests.
  for (auto& t : multi_->collectFinished()) {
    // A callback earlier in this round may have cancelled this transfer, which was still Running
    // when collected.
    if (t->state != HttpTransfer::State::Running) continue;
    t->state = HttpTransfer::State::Done;
    // Moved to a local, so what the callback captured is released after its turn even if the
    // handle keeps the transfer longer.
    HttpCallback onDone = std::move(t->onDone);
    t->onDone = nullptr;
    if (t->owned && onDone) onDone(t->response);
  }
}

size_t Http::running() const {
  return multi_->running();
}

void Http::waitForActivity(int maxMs) {
  multi_->waitForActivity(maxMs);
}

}  // namespace furrow
