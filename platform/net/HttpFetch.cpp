// Http's browser backend: emscripten's fetch API (XMLHttpRequest underneath). The browser
// completes requests between frames; their callbacks still run in Http::poll, on the frame
// loop, as on the desktop. HttpGlobal has nothing to set up here.

#include <emscripten/fetch.h>

#include <cstring>
#include <map>

#include "platform/net/HttpBackend.h"
#include "platform/net/HttpGlobal.h"

namespace furrow {

HttpGlobal::HttpGlobal() : ok_(true) {}
HttpGlobal::~HttpGlobal() = default;

namespace {

struct FetchTransfer : HttpTransfer {
  emscripten_fetch_t* fetch = nullptr;  // null once finished or cancelled
  std::string formBody;                 // kept alive while the browser sends it
};

class FetchMulti : public HttpMulti {
 public:
  FetchMulti() = default;
  ~FetchMulti() override {
    for (auto& [fetch, transfer] : running_) {
      emscripten_fetch_close(fetch);  // aborts it; no callback follows
      transfer->fetch = nullptr;
      transfer->state = HttpTransfer::State::Cancelled;
    }
  }
  FetchMulti(const FetchMulti&) = delete;
  FetchMulti& operator=(const FetchMulti&) = delete;

  std::shared_ptr<HttpTransfer> start(const std::string& url, const std::vector<FormField>* form,
                                      const HttpOptions& options) override;

  void cancel(HttpTransfer& transfer) override {
    if (transfer.state != HttpTransfer::State::Running) return;
    transfer.state = HttpTransfer::State::Cancelled;
    transfer.onDone = nullptr;
    // Every transfer this multi is given is one it started.
    auto& t = static_cast<FetchTransfer&>(transfer);
    if (!t.fetch) return;
    emscripten_fetch_t* fetch = t.fetch;
    t.fetch = nullptr;
    running_.erase(fetch);  // may release the last reference but the caller's
    emscripten_fetch_close(fetch);
  }

  std::vector<std::shared_ptr<HttpTransfer>> collectFinished() override {
    std::vector<std::shared_ptr<HttpTransfer>> out;
    out.swap(finished_);
    return out;
  }
  size_t running() const override { return running_.size(); }
  void waitForActivity(int) override {
    // A page cannot block: the browser delivers replies between frames.
  }

 private:
  static void onSuccess(emscripten_fetch_t* fetch) {
    static_cast<FetchMulti*>(fetch->userData)->completed(fetch, true);
  }
  static void onError(emscripten_fetch_t* fetch) {
    static_cast<FetchMulti*>(fetch->userData)->completed(fetch, false);
  }
  // The browser's completion of `fetch`, successful or not.
  void completed(emscripten_fetch_t* fetch, bool transportOk) {
    auto it = running_.find(fetch);
    if (it == running_.end()) return;
    std::shared_ptr<FetchTransfer> t = std::move(it->second);
    running_.erase(it);
    t->fetch = nullptr;
    finish(*t, fetch, transportOk);
    emscripten_fetch_close(fetch);
    finished_.push_back(std::move(t));
  }
  static void finish(FetchTransfer& t, emscripten_fetch_t* fetch, bool transportOk);
  std::shared_ptr<HttpTransfer> finishEarly(std::shared_ptr<FetchTransfer> t, std::string error) {
    t->response.error = std::move(error);
    finished_.push_back(t);
    return t;
  }

  std::map<emscripten_fetch_t*, std::shared_ptr<FetchTransfer>> running_;
  std::vector<std::shared_ptr<HttpTransfer>> finished_;  // not yet collected
};

void FetchMulti::finish(FetchTransfer& t, emscripten_fetch_t* fetch, bool transportOk) {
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

std::shared_ptr<HttpTransfer> FetchMulti::start(const std::string& url,
                                                const std::vector<FormField>* form,
                                                const HttpOptions& options) {
  auto t = std::make_shared<FetchTransfer>();
  t->maxBody = options.maxBodyBytes;
  // Only web addresses, as on the desktop.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    return finishEarly(std::move(t), "not a web address: " + url);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, form ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The browser has no separate connect time-out; the whole request gets the total one.
  attr.timeoutMSecs = static_cast<unsigned long>(options.timeoutMs);
  attr.userData = this;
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
  if (!t->fetch) return finishEarly(std::move(t), "cannot start the request");
  running_.emplace(t->fetch, t);
  return t;
}

}  // namespace

std::shared_ptr<HttpMulti> makeHttpMulti() {
  return std::make_shared<FetchMulti>();
}

}  // namespace furrow
