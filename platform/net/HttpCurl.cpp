// Http's desktop backend: libcurl's multi interface, moved on by Http::poll on the main thread,
// without threads of its own. A request is handed to libcurl at the next poll, where its first
// bytes would go out anyway; the multi handle is made then. A run that sends none, or one that
// ends in the frame its first request is made (the home screen asks for an advert in its first
// frame), never loads libcurl and the 30 libraries it brings (CurlLibrary.cpp).

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/net/HttpBackend.h"

namespace furrow {

namespace {

struct CurlTransfer : HttpTransfer {
  CURL* easy = nullptr;             // null until handed to libcurl, and once finished or cancelled
  std::string url;                  // what to ask for, kept until handed over
  std::optional<std::string> form;  // the encoded form of a POST, kept until handed over
  HttpOptions options;              // kept until handed over
  bool overflow = false;            // the body went past maxBody and the transfer was aborted
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<CurlTransfer*>(user);
  const size_t n = size * count;
  if (t.response.body.size() + n > t.maxBody) {
    t.overflow = true;
    return 0;  // tells curl to abort the transfer
  }
  t.response.body.append(data, n);
  return n;
}

void configure(CurlTransfer& t, const std::string& url, const HttpOptions& o) {
  CURL* easy = t.easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, o.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  // Only web addresses, and no redirects: the services we talk to answer where they are asked,
  // and a reply must not send us to another host (or, through one, to the local network).
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
}

class CurlMulti : public HttpMulti {
 public:
  CurlMulti() = default;
  ~CurlMulti() override {
    for (auto& transfer : waiting_) transfer->state = HttpTransfer::State::Cancelled;
    for (auto& [easy, transfer] : running_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      transfer->easy = nullptr;
      transfer->state = HttpTransfer::State::Cancelled;
    }
    if (multi_) curl_multi_cleanup(multi_);
  }
  CurlMulti(const CurlMulti&) = delete;
  CurlMulti& operator=(const CurlMulti&) = delete;

  std::shared_ptr<HttpTransfer> start(const std::string& url, const std::vector<FormField>* form,
                                      const HttpOptions& options) override {
    auto t = std::make_shared<CurlTransfer>();
    t->maxBody = options.maxBodyBytes;
    t->url = url;
    if (form) t->form = encodeForm(*form);
    t->options = options;
    waiting_.push_back(t);
    return t;
  }

  void cancel(HttpTransfer& transfer) override {
    if (transfer.state != HttpTransfer::State::Running) return;
    transfer.state = HttpTransfer::State::Cancelled;
    transfer.onDone = nullptr;
    // Every transfer this multi is given is one it started.
    auto& t = static_cast<CurlTransfer&>(transfer);
    auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                [&t](const auto& w) { return w.get() == &t; });
    if (waiting != waiting_.end()) {
      waiting_.erase(waiting);  // may release the last reference but the caller's
      return;
    }
    if (!t.easy) return;
    // Removed from the multi before cleanup, as libcurl requires.
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    running_.erase(t.easy);  // may release the last reference but the caller's
    t.easy = nullptr;
  }

  std::vector<std::shared_ptr<HttpTransfer>> collectFinished() override;
  size_t running() const override { return waiting_.size() + running_.size(); }
  void waitForActivity(int maxMs) override {
    if (!waiting_.empty()) return;  // the next poll hands them over
    if (!multi_) return;            // nothing was ever sent, so nothing can arrive
    curl_multi_poll(multi_, nullptr, 0, maxMs, nullptr);
  }

 private:
  // A request that failed before it began still reports through collectFinished().
  std::shared_ptr<HttpTransfer> finishEarly(std::shared_ptr<CurlTransfer> t, std::string error) {
    if (t->easy) curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    t->response.error = std::move(error);
    early_.push_back(t);
    return t;
  }
  void finish(CurlTransfer& t, CURLcode result);
  void handOver(std::shared_ptr<CurlTransfer> t);

  std::vector<std::shared_ptr<CurlTransfer>> waiting_;  // started, not yet handed to libcurl
  CURLM* multi_ = nullptr;  // null until the first request is handed over
  std::map<CURL*, std::shared_ptr<CurlTransfer>> running_;
  std::vector<std::shared_ptr<HttpTransfer>> early_;  // failed to start, not yet collected
};

void CurlMulti::finish(CurlTransfer& t, CURLcode result) {
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
  if (t.overflow || result == CURLE_FILESIZE_EXCEEDED) {
    t.response.error = "reply body larger than " + std::to_string(t.maxBody) + " bytes";
  } else if (result != CURLE_OK) {
    t.response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
  } else if (t.response.status >= 400) {
    t.response.error = "HTTP " + std::to_string(t.response.status);
  } else if (t.response.status >= 300) {
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    t.response.error = "HTTP " + std::to_string(t.response.status) + ": redirect" +
                       (location ? std::string(" to ") + location : std::string()) +
                       " not followed";
    t.response.body.clear();
  }
  curl_multi_remove_handle(multi_, t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
}

void CurlMulti::handOver(std::shared_ptr<CurlTransfer> t) {
  t->easy = curl_easy_init();
  if (!t->easy) return (void)finishEarly(std::move(t), "cannot create a request");
  configure(*t, t->url, t->options);
  if (t->form) {
    curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->form->size()));
    curl_easy_setopt(t->easy, CURLOPT_COPYPOSTFIELDS, t->form->c_str());
    t->form.reset();
  }
  if (!multi_) multi_ = curl_multi_init();
  if (!multi_ || curl_multi_add_handle(multi_, t->easy) != CURLM_OK)
    return (void)finishEarly(std::move(t), "cannot start the request");
  running_.emplace(t->easy, std::move(t));
}

std::vector<std::shared_ptr<HttpTransfer>> CurlMulti::collectFinished() {
  for (auto& t : std::exchange(waiting_, {})) handOver(std::move(t));
  std::vector<std::shared_ptr<HttpTransfer>> finished = std::move(early_);
  early_.clear();
  if (!multi_) return finished;
  int active = 0;
  curl_multi_perform(multi_, &active);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = running_.find(msg->easy_handle);
    if (it == running_.end()) continue;
    std::shared_ptr<CurlTransfer> t = std::move(it->second);
    running_.erase(it);
    finish(*t, msg->data.result);
    finished.push_back(std::move(t));
  }
  return finished;
}

}  // namespace

std::shared_ptr<HttpMulti> makeHttpMulti() {
  return std::make_shared<CurlMulti>();
}

}  // namespace furrow
