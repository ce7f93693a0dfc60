// HTTP against real servers on 127.0.0.1: a cpp-httplib server inside the test, a socket that
// accepts connections and never answers, and a port nobody listens on.

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/net/Http.h"
#include "platform/net/HttpGlobal.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

// A listening socket on 127.0.0.1 that never accepts: connections complete in the kernel's
// backlog and then hear nothing.
class SilentPort {
 public:
  SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 8);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentPort() { close(fd_); }
  int port() const { return port_; }
  // Closes the socket: the port then refuses connections.
  void shut() {
    close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

struct HttpTest : ::testing::Test {
  HttpGlobal global;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(registry);
  Http& http = engine->service<Http>();
  httplib::Server server;
  std::thread serverThread;
  int port = 0;
  std::atomic<int> redirectTargetHits{0};

  void SetUp() override {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, farmer", "text/plain");
    });
    server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string("\x89PNG\0\x01\xff", 7), "application/octet-stream");
    });
    // A redirect off to another host: a hostile or hijacked service sending the game elsewhere.
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/hello-elsewhere");
    });
    server.Get("/hello-elsewhere", [this](const httplib::Request&, httplib::Response& res) {
      ++redirectTargetHits;
      res.set_content("followed", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(20000, 'a'), "text/plain");
    });
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 20000) {
          sink.done();
          return true;
        }
        const std::string chunk(1000, 'b');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body + "|" +
                          req.get_param_value("app_id") + "|" + req.get_param_value("odd name"),
                      "text/plain");
    });
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    serverThread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    // The client first, so that no kept-alive connection holds the server's stop.
    engine.reset();
    server.stop();
    serverThread.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
  // Polls as the frame loop would until `request` ends (the bound only stops a broken test).
  void finish(const HttpRequest& request) {
    for (int i = 0; i < 2000 && !request.done(); ++i) {
      http.waitForActivity(10);
      http.poll();
    }
    ASSERT_TRUE(request.done());
  }
};

}  // namespace

TEST_F(HttpTest, GetDeliversStatusTextAndBytesInPoll) {
  int calls = 0;
  HttpResponse seen;
  HttpRequest request = http.get(url("/hello"), [&](const HttpResponse& r) {
    ++calls;
    seen = r;
  });
  EXPECT_EQ(calls, 0);  // never before a poll
  finish(request);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(seen.ok()) << seen.error;
  EXPECT_EQ(seen.status, 200);
  EXPECT_EQ(seen.text(), "hello, farmer");

  HttpRequest bytes = http.get(url("/bytes"));
  finish(bytes);
  const auto b = bytes.response().bytes();
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(b[0], 0x89);
  EXPECT_EQ(b[4], 0x00);
  EXPECT_EQ(b[6], 0xff);
}

// A request is handed to libcurl by the next poll: a run that ends in the frame of its first
// request (the home screen asks for an advert at once) never loads libcurl and its 30 libraries.
TEST_F(HttpTest, LibcurlIsLoadedByThePollThatHandsTheFirstRequestOver) {
  auto curlLoaded = [] {
    void* handle = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
  };
  if (curlLoaded()) GTEST_SKIP() << "an earlier test in this process loaded libcurl";
  HttpRequest request = http.get(url("/hello"));
  EXPECT_EQ(http.running(), 1u);
  EXPECT_FALSE(curlLoaded());
  finish(request);
  EXPECT_EQ(request.response().text(), "hello, farmer");
  EXPECT_TRUE(curlLoaded());
}

TEST_F(HttpTest, RedirectsAreNotFollowed) {
  HttpRequest request = http.get(url("/moved"));
  finish(request);
  EXPECT_EQ(request.response().status, 302);
  EXPECT_NE(
      request.response().error.find("redirect to " + url("/hello-elsewhere") + " not followed"),
      std::string::npos)
      << request.response().error;
  EXPECT_TRUE(request.response().body.empty());
  EXPECT_EQ(redirectTargetHits, 0);
}

TEST_F(HttpTest, ErrorStatusIsAnErrorAndKeepsTheBody) {
  HttpRequest request = http.get(url("/missing"));
  finish(request);
  EXPECT_EQ(request.response().status, 404);
  EXPECT_EQ(request.response().error, "HTTP 404");
  EXPECT_EQ(request.response().text(), "no such page");
}

TEST_F(HttpTest, PostSendsAnEscapedUrlEncodedForm) {
  HttpRequest request =
      http.postForm(url("/form"), {{"app_id", "com.furrow.tractor"}, {"odd name", "a&b=c ş/%"}});
  finish(request);
  ASSERT_TRUE(request.response().ok()) << request.response().error;
  EXPECT_EQ(request.response().text(),
            "application/x-www-form-urlencoded|app_id=com.furrow.tractor&odd%20name=a%26b%3Dc%20"
            "%C5%9F%2F%25|com.furrow.tractor|a&b=c ş/%");
}

TEST_F(HttpTest, FailuresEndWithErrorText) {
  SilentPort silent;
  SilentPort refusing;
  refusing.shut();
  struct Case {
    const char* name;
    std::string url;
    HttpOptions options;
    const char* errorPart;
  };
  const Case cases[] = {
      {"refused", "http://127.0.0.1:" + std::to_string(refusing.port()) + "/", {}, "connect"},
      {"silent server",
       "http://127.0.0.1:" + std::to_string(silent.port()) + "/",
       {.timeoutMs = 300},
       "timed out"},
      {"body over the cap", url("/big"), {.maxBodyBytes = 1000}, "larger than 1000 bytes"},
      {"chunked body over the cap",
       url("/big-chunked"),
       {.maxBodyBytes = 1000},
       "larger than 1000 bytes"},
      {"not a web address", "file:///etc/passwd", {}, "rotocol"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request = http.get(c.url, {}, c.options);
    finish(request);
    EXPECT_NE(request.response().error.find(c.errorPart), std::string::npos)
        << request.response().error;
    EXPECT_LE(request.response().body.size(), c.options.maxBodyBytes);
  }
}

TEST_F(HttpTest, DroppingTheHandleCancelsTheRequest) {
  SilentPort silent;
  int calls = 0;
  {
    HttpRequest request = http.get("http://127.0.0.1:" + std::to_string(silent.port()) + "/",
                                   [&](const HttpResponse&) { ++calls; });
    http.poll();
    EXPECT_EQ(http.running(), 1u);
  }
  EXPECT_EQ(http.running(), 0u);
  // Cancelled before its first poll: it never runs and never calls back.
  HttpRequest early = http.get(url("/hello"), [&](const HttpResponse&) { ++calls; });
  early.cancel();
  for (int i = 0; i < 5; ++i) http.poll();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(early.cancelled());
  EXPECT_FALSE(early.done());
}

TEST_F(HttpTest, CallbackMayStartTheNextRequest) {
  // The cross-promotion client fetches its icon from inside the info reply's handling.
  HttpRequest second;
  HttpRequest first =
      http.get(url("/hello"), [&](const HttpResponse&) { second = http.get(url("/bytes")); });
  finish(first);
  ASSERT_TRUE(second.valid());
  finish(second);
  EXPECT_EQ(second.response().body.size(), 7u);
}
