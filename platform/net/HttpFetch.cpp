// Http in the browser: the same interface as Http.cpp, on emscripten's fetch API (XMLHttpRequest
// underneath). The browser completes requests between frames; their callbacks still run in
// poll(), on the frame loop, as on the desktop. HttpGlobal has nothing to set up here.

#include <emscripten/fetch.h>

#include <cctype>
#include <cstring>
#include <map>

#include "platform/net/Http.h"
#include "platform/net/HttpGlobal.h"

namespace furrow {

HttpGlobal::HttpGlobal() : ok_(true) {}
HttpGlobal::~HttpGlobal() = default;

// One request in flight. Shared by the multi (while running) and the owner's handle.
struct HttpTransfer {
  enum class State { Running, Done, Cancelled };

  emscripten_fetch_t* fetch = nullptr;
  State state = State::Running;
  bool owned = true;  // false once the handle let go: the callback must not run
  size_t maxBody = 0;
  HttpResponse response;
  HttpCallback onDone;
  std::string formBody;  // kept alive while the browser sends it
};

// The requests the browser is running. Handles reach it weakly, so a handle that outlives its
// Http does nothing when dropped.
class HttpMulti {
 public:
  HttpMulti() = default;
  ~HttpMulti() {
    for (auto& [fetch, transfer] : running_) {
      emscripten_fetch_close(fetch);  // aborts it; no callback follows
      transfer->fetch = nullptr;
      transfer->state = HttpTransfer::State::Cancelled;
    }
  }
  HttpMulti(const HttpMulti&) = delete;
  HttpMulti& operator=(const HttpMulti&) = delete;

  void add(std::shared_ptr<HttpTransfer> t) { running_.emplace(t->fetch, std::move(t)); }
  void finishEarly(std::shared_ptr<HttpTransfer> t, std::string error) {
    t->response.error = std::move(error);
    finished_.push_back(std::move(t));
  }
  void cancel(HttpTransfer& t) {
    if (t.state != HttpTransfer::State::Running) return;
    t.state = HttpTransfer::State::Cancelled;
    t.onDone = nullptr;
    if (!t.fetch) return;
    emscripten_fetch_t* fetch = t.fetch;
    t.fetch = nullptr;
    running_.erase(fetch);  // may release the last reference but the caller's
    emscripten_fetch_close(fetch);
  }
  // The browser's completion of `fetch`, successful or not.
  void completed(emscripten_fetch_t* fetch, bool transportOk) {
    auto it = running_.find(fetch);
    if (it == running_.end()) return;
    std::shared_ptr<HttpTransfer> t = std::move(it->second);
    running_.erase(it);
    t->fetch = nullptr;
    finish(*t, fetch, transportOk);
    emscripten_fetch_close(fetch);
    finished_.push_back(std::move(t));
  }
  std::vector<std::shared_ptr<HttpTransfer>> collectFinished() { return std::move(finished_); }
  size_t running() const { return running_.size(); }

 private:
  static void finish(HttpTransfer& t, emscripten_fetch_t* fetch, bool transportOk) {
    t.response.status = fetch->status;
    const size_t size = static_cast<size_t>(fetch->numBytes);
    if (t.response.status == 0) {
      // No reply: refused, timed out, or blocked by the browser (CORS).
      t.response.error = fetch->statusText[0] ? fetch->statusText : "no reply from the server";
    } else if (size > t.maxBody) {
      t.response.error = "reply body larger than " + std::to_string(t.maxBody) + " bytes";
    } else {
      t.response.body.assign(fetch->data ? fetch->data : "", fetch->data ? size : 0);
      if (t.response.status >= 400 || !transportOk)
        t.response.error = "HTTP " + std::to_string(t.response.status);
    }
  }

  std::map<emscripten_fetch_t*, std::shared_ptr<HttpTransfer>> running_;
  std::vector<std::shared_ptr<HttpTransfer>> finished_;
};

namespace {

// Percent-encoding of a form value: everything but the unreserved characters, as curl does.
std::string escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string encodeForm(const std::vector<FormField>& fields) {
  std::string body;
  for (const auto& field : fields) {
    if (!body.empty()) body += '&';
    body += escape(field.name) + "=" + escape(field.value);
  }
  return body;
}

void onSuccess(emscripten_fetch_t* fetch) {
  static_cast<HttpMulti*>(fetch->userData)->completed(fetch, true);
}

void onError(emscripten_fetch_t* fetch) {
  static_cast<HttpMulti*>(fetch->userData)->completed(fetch, false);
}

}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer, std::weak_ptr<HttpMulti> multi)
    : transfer_(std::move(transfer)), multi_(std::move(multi)) {}

HttpRequest::~HttpRequest() {
  cancel();
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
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
  transfer_->owned = false;
  if (auto multi = multi_.lock()) multi->cancel(*transfer_);
}

Http::Http(Engine&) : multi_(std::make_shared<HttpMulti>()) {}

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
  auto t = std::make_shared<HttpTransfer>();
  t->onDone = std::move(onDone);
  t->maxBody = options.maxBodyBytes;
  HttpRequest handle(t, multi_);
  // Only web addresses, as on the desktop.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    multi_->finishEarly(std::move(t), "not a web address: " + url);
    return handle;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, form ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The browser has no separate connect time-out; the whole request gets the total one.
  attr.timeoutMSecs = static_cast<unsigned long>(options.timeoutMs);
  attr.userData = multi_.get();
  attr.onsuccess = onSuccess;
  attr.onerror = onError;
  static const char* kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                       nullptr};
  if (form) {
    t->formBody = encodeForm(*form);
    attr.requestHeaders = kFormHeaders;
    attr.requestData = t->formBody.data();
    attr.requestDataSize = t->formBody.size();
  }
  t->fetch = emscripten_fetch(&attr, url.c_str());
  if (!t->fetch) {
    multi_->finishEarly(std::move(t), "cannot start the request");
    return handle;
  }
  multi_->add(std::move(t));
  return handle;
}

void Http::poll() {
  // Callbacks run after the round is collected, so they may start or drop requests.
  for (auto& t : multi_->collectFinished()) {
    if (t->state != HttpTransfer::State::Running) continue;
    t->state = HttpTransfer::State::Done;
    HttpCallback onDone = std::move(t->onDone);
    t->onDone = nullptr;
    if (t->owned && onDone) onDone(t->response);
  }
}

size_t Http::running() const {
  return multi_->running();
}

void Http::waitForActivity(int) {
  // A page cannot block: the browser delivers replies between frames.
}

}  // namespace furrow
