#include "platform/net/Http.h"

#include <curl/curl.h>

#include <map>

namespace furrow {

// One request in flight. Shared by the multi (while running) and the owner's handle.
struct HttpTransfer {
  enum class State { Running, Done, Cancelled };

  CURL* easy = nullptr;
  State state = State::Running;
  bool owned = true;  // false once the handle let go: the callback must not run
  bool overflow = false;
  size_t maxBody = 0;
  HttpResponse response;
  HttpCallback onDone;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// The curl multi handle and the transfers in it. Handles reach it weakly, so a handle that
// outlives its Http does nothing when dropped. The multi handle is made with the first request:
// a run that sends none never loads libcurl (LazyLibrary).
class HttpMulti {
 public:
  HttpMulti() = default;
  ~HttpMulti() {
    for (auto& [easy, transfer] : running_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      transfer->easy = nullptr;
      transfer->state = HttpTransfer::State::Cancelled;
    }
    if (multi_) curl_multi_cleanup(multi_);
  }
  HttpMulti(const HttpMulti&) = delete;
  HttpMulti& operator=(const HttpMulti&) = delete;

  CURLM* get() const { return multi_; }
  void add(std::shared_ptr<HttpTransfer> t) {
    if (!multi_) multi_ = curl_multi_init();
    if (!multi_ || curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
      finishEarly(std::move(t), "cannot start the request");
      return;
    }
    running_.emplace(t->easy, std::move(t));
  }
  // A request that failed before it began still reports through poll(), like any other.
  void finishEarly(std::shared_ptr<HttpTransfer> t, std::string error) {
    if (t->easy) curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    t->response.error = std::move(error);
    early_.push_back(std::move(t));
  }
  void cancel(HttpTransfer& t) {
    if (t.state != HttpTransfer::State::Running) return;
    t.state = HttpTransfer::State::Cancelled;
    t.onDone = nullptr;
    if (!t.easy) return;
    // Removed from the multi before cleanup, as libcurl requires.
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    running_.erase(t.easy);  // may release the last reference but the caller's
    t.easy = nullptr;
  }
  std::vector<std::shared_ptr<HttpTransfer>> collectFinished();
  size_t running() const { return running_.size(); }

 private:
  void finish(HttpTransfer& t, CURLcode result);

  CURLM* multi_ = nullptr;  // null until the first request
  std::map<CURL*, std::shared_ptr<HttpTransfer>> running_;
  std::vector<std::shared_ptr<HttpTransfer>> early_;
};

void HttpMulti::finish(HttpTransfer& t, CURLcode result) {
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

std::vector<std::shared_ptr<HttpTransfer>> HttpMulti::collectFinished() {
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
    std::shared_ptr<HttpTransfer> t = std::move(it->second);
    running_.erase(it);
    finish(*t, msg->data.result);
    finished.push_back(std::move(t));
  }
  return finished;
}

namespace {

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<HttpTransfer*>(user);
  const size_t n = size * count;
  if (t.response.body.size() + n > t.maxBody) {
    t.overflow = true;
    return 0;  // tells curl to abort the transfer
  }
  t.response.body.append(data, n);
  return n;
}

std::string encodeForm(CURL* easy, const std::vector<FormField>& fields) {
  std::string body;
  for (const auto& field : fields) {
    char* name = curl_easy_escape(easy, field.name.data(), static_cast<int>(field.name.size()));
    char* value = curl_easy_escape(easy, field.value.data(), static_cast<int>(field.value.size()));
    if (!body.empty()) body += '&';
    body += std::string(name ? name : "") + "=" + (value ? value : "");
    curl_free(name);
    curl_free(value);
  }
  return body;
}

void configure(CURL* easy, HttpTransfer& t, const std::string& url, const HttpOptions& o) {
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
  t->easy = curl_easy_init();
  HttpRequest handle(t, multi_);
  if (!t->easy) {
    multi_->finishEarly(std::move(t), "cannot create a request");
    return handle;
  }
  configure(t->easy, *t, url, options);
  if (form) {
    const std::string body = encodeForm(t->easy, *form);
    curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(t->easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }
  multi_->add(std::move(t));
  return handle;
}

void Http::poll() {
  // Callbacks run after the multi is done with this round, so they may start or drop requests.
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

void Http::waitForActivity(int maxMs) {
  if (!multi_->get()) return;  // nothing was ever sent, so nothing can arrive
  curl_multi_poll(multi_->get(), nullptr, 0, maxMs, nullptr);
}

}  // namespace furrow
