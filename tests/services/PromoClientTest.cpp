// The promotion panel against a promotion service run inside the test on 127.0.0.1: what the
// game sends, how it reads each kind of reply, which icon it fetches and what it makes of it,
// and what a tap may open.

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <stb_image_write.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/AudioRegistration.h"
#include "platform/loop/Engine.h"
#include "platform/net/Http.h"
#include "platform/net/HttpGlobal.h"
#include "platform/render/RenderRegistration.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "services/CustomAdsSystem.h"
#include "services/NonAscii.h"
#include "services/ServicesRegistration.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::TempDir;

namespace {

enum class Format { Png, Jpeg, Bmp };

// An encoded RGB picture with every channel of every pixel at 200; the tests look at its size and
// format, not at its content.
std::string picture(int w, int h, Format format = Format::Png) {
  std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 3), 200);
  std::string out;
  // stb may hand over the encoded file in several pieces, so each one is appended to the string
  // behind ctx.
  auto append = [](void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
  };
  if (format == Format::Png) stbi_write_png_to_func(append, &out, w, h, 3, pixels.data(), w * 3);
  if (format == Format::Jpeg) stbi_write_jpg_to_func(append, &out, w, h, 3, pixels.data(), 90);
  if (format == Format::Bmp) stbi_write_bmp_to_func(append, &out, w, h, 3, pixels.data());
  return out;
}
std::string png(int w, int h) {
  return picture(w, h);
}

// The promotion service: one reply for every POST, files for GETs, and a record of requests.
class FakeService {
 public:
  FakeService() {
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // Path, content type and body joined by spaces, so one string comparison in a test covers
      // the whole request.
      posts_.push_back(req.path + " " + req.get_header_value("Content-Type") + " " + req.body);
      res.set_content(reply, "text/plain");
    });
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // Recorded before the lookup, so a fetch that ends in 404 is listed too.
      gets_.push_back(req.path);
      auto it = files.find(req.path);
      if (it == files.end()) {
        res.status = 404;
        res.set_content("<html>not here</html>", "text/html");
      } else {
        // Text and BMP bodies also go out as image/png, so a test that sees them refused shows
        // that the bytes were judged, not the declared type.
        res.set_content(it->second, "image/png");
      }
    });
    // Bound before the thread starts, so host() has its port as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~FakeService() {
    // Ends listen_after_bind on the other thread; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // A copy taken under the lock, because the handlers append from the server's threads.
  std::vector<std::string> posts() {
    std::lock_guard lock(mutex_);
    return posts_;
  }
  std::vector<std::string> gets() {
    std::lock_guard lock(mutex_);
    return gets_;
  }

  // Set before the scene starts; read by the server thread afterwards.
  std::string reply;
  std::map<std::string, std::string> files;  // URL path -> body

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> posts_, gets_;
  int port_ = -1;
};

// The path the info request is posted to, and the prefix the icon path from the reply is added to.
const std::string kBase = "/oyunlar/velmarado/";

class PromoClientTest : public ::testing::Test {
 protected:
  // The components are registered before the engine is built on the registry. Storage opens in
  // this test's own temporary folder, so a host saved by one test is not seen by another.
  PromoClientTest() {
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerServicesComponents(registry);
    engine = std::make_unique<Engine>(registry);
    EXPECT_TRUE(engine->service<Storage>().openIn(dir.path()));
  }
  ~PromoClientTest() override { engine.reset(); }

  // The home screen's promotion: the component beside the panel it fills.
  void start(const std::string& host) {
    // Builds new nodes on each call and points the fixture's pointers at them, so a test may call
    // it again after resetScene().
    Scene& s = engine->scene();
    panel = &s.createNode("Promo Panel");
    icon = &s.createNode("Icon", panel).addComponent<Image>();
    description = &s.createNode("Description", panel).addComponent<Text>();
    description->text = "placeholder";
    promo = &s.createNode("Promo").addComponent<CustomAdsSystem>();
    promo->HostingHost = host;
    promo->SystemObject = panel;
    promo->IconImage = icon;
    promo->DescriptionText = description;
    promo->timeoutSeconds = 5;
    // Called by hand once all the fields are wired. The check that follows runs before any frame,
    // so the panel must be hidden without waiting for the reply.
    promo->awake();
    EXPECT_FALSE(panel->activeSelf()) << "hidden from creation";
  }
  // Runs frames until both requests are over (bounded, so a hang fails instead of blocking).
  void finish() {
    Http& http = engine->service<Http>();
    for (int i = 0; i < 3000; ++i) {
      engine->runFrame(0.02f);
      // Zero sequences left on the component means the exchange is over, whether it succeeded or
      // not. The count is read after a frame, so at least one frame runs before that can be
      // concluded.
      if (engine->scene().sequences().countOf(*promo) == 0) return;
      http.waitForActivity(5);
    }
    ADD_FAILURE() << "the promotion exchange never ended";
  }
  // The reply is set before start() because the server thread reads it; tests fill service.files
  // before calling this for the same reason.
  void run(const std::string& reply) {
    service.reply = reply;
    start(service.host());
    finish();
  }
  // Texts only, so a test can compare the whole list and thereby also show that nothing else was
  // logged.
  std::vector<std::string> log() {
    std::vector<std::string> out;
    for (const auto& l : engine->log().lines()) out.push_back(l.text);
    return out;
  }

  // Declared first and so destroyed last, after the engine and its Http service.
  HttpGlobal global;
  FakeService service;  // outlives the engine and its connections
  TempDir dir;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  // These point into the current scene and are set anew by start(); after resetScene() they must
  // not be used until then.
  Node* panel = nullptr;
  Image* icon = nullptr;
  Text* description = nullptr;
  CustomAdsSystem* promo = nullptr;
};

TEST_F(PromoClientTest, AGoodReplyShowsThePanelWithTheIconAndATapOpensTheLink) {
  service.files[kBase + "icons/harvest.png"] = png(64, 32);
  // The reply splits at '%' into icon path, description and link, each trimmed of spaces, tabs and
  // line ends: "\tHarvest Days \r\n" becomes "Harvest Days".
  run(" icons/harvest.png \n%\tHarvest Days \r\n%  https://example.com/harvest\n");
  EXPECT_EQ(service.posts(), std::vector<std::string>{kBase + " application/x-www-form-urlencoded "
                                                              "app_id=com.furrow.tractor"});
  EXPECT_EQ(service.gets(), std::vector<std::string>{kBase + "icons/harvest.png"});
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(description->text, "Harvest Days");
  ASSERT_NE(icon->sprite, nullptr);
  EXPECT_EQ(icon->sprite->rect().size, Vec2(64, 32)) << "the icon's own size, not 512";
  EXPECT_EQ(icon->sprite->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(icon->sprite->pixelsPerUnit(), 100.0f);
  EXPECT_TRUE(log().empty());
  promo->OnClickAds();
  EXPECT_EQ(engine->app().openedURLs(), std::vector<std::string>{"https://example.com/harvest"});
  EXPECT_EQ(log(), std::vector<std::string>{"open URL https://example.com/harvest"});
}

// The server's link reaches the log as one line whatever bytes it holds.
// Control characters make a link malformed: it is not opened, and the refusal is one log line.
TEST_F(PromoClientTest, AHostileLinkIsRefusedAndLoggedOnOneLine) {
  service.files[kBase + "a.png"] = png(8, 8);
  // The carriage return sits inside the link, where trimming does not reach it. In the log it
  // becomes %0D, the escape byte %1B and the delete byte %7F, while the printable "[2J" stays as
  // it is.
  run("a.png\n%Harvest\n%https://e.com/a\rb\x1b[2J\x7f");
  promo->OnClickAds();
  EXPECT_EQ(log(), std::vector<std::string>{
                       "CustomAdsSystem: not opening 'https://e.com/a%0Db%1B[2J%7F': only "
                       "well-formed http, https, market and itms-apps links are opened"});
  EXPECT_TRUE(engine->app().openedURLs().empty());
}

TEST_F(PromoClientTest, UnicodeWhiteSpaceAroundPiecesIsDroppedToo) {
  // No-break, ideographic and em spaces, as a web editor leaves them; the inner space stays.
  run("\u00a0a.png\u3000%\u00a0Harvest Days\u2003\n%\thttps://example.com/h\u00a0\u202f");
  // No file is served here, so the icon fetch gets a 404; the three pieces read from the reply are
  // kept all the same.
  EXPECT_EQ(promo->iconPath(), "a.png");
  EXPECT_EQ(promo->description(), "Harvest Days");
  EXPECT_EQ(promo->targetAppId(), "https://example.com/h");
  EXPECT_EQ(service.gets(), std::vector<std::string>{kBase + "a.png"});
}

TEST_F(PromoClientTest, RepliesWithNothingToPromoteEndWithHata1AndNoIconRequest) {
  // The last of these has text but no '%', so it yields a single piece and counts as nothing to
  // promote, like the empty reply.
  for (const char* reply : {"unknown", "unknown ", "", "icons/a.png Harvest"}) {
    SCOPED_TRACE(std::string("reply '") + reply + "'");
    engine->resetScene();
    // Each round must log exactly one line, so the line from the round before has to go first.
    engine->log().clear();
    run(reply);
    EXPECT_EQ(log(), std::vector<std::string>{"HATA 1"});
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(description->text, "placeholder");
  }
  // Checked after the loop, so it covers all four replies at once.
  EXPECT_TRUE(service.gets().empty());
}

TEST_F(PromoClientTest, TwoPiecesAreAParsingFailureThatStillWritesTheDescription) {
  // There is a path and a description but no third piece. The description is written although the
  // link is missing, while the icon is not requested and the panel stays hidden.
  run("icons/a.png% Harvest Days ");
  ASSERT_EQ(log().size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix test; the rest of the
  // message is left open.
  EXPECT_EQ(log()[0].rfind("GetInfo [Try/Catch] : ", 0), 0u) << log()[0];
  EXPECT_EQ(description->text, "Harvest Days");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(service.gets().empty());
}

TEST_F(PromoClientTest, PiecesAfterTheThirdAreIgnored) {
  service.files[kBase + "a.png"] = png(16, 16);
  run("a.png%Harvest%market://details?id=com.example.harvest%extra%more");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(promo->targetAppId(), "market://details?id=com.example.harvest");
  promo->OnClickAds();
  EXPECT_EQ(engine->app().openedURLs().size(), 1u);
}

TEST_F(PromoClientTest, TwoSeparatorsFetchTheBaseItselfAndAnEmptyLinkIsNotOpened) {
  service.files[kBase] = png(8, 8);
  // Three empty pieces: the empty path leaves the base URL itself to fetch, the empty description
  // replaces the placeholder, and the empty link is refused only at the tap.
  run("%%");
  EXPECT_EQ(service.gets(), std::vector<std::string>{kBase});
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(description->text, "");
  promo->OnClickAds();
  EXPECT_TRUE(engine->app().openedURLs().empty());
  // The one line comes from the tap, so showing the panel logged nothing.
  ASSERT_EQ(log().size(), 1u);
  EXPECT_NE(log()[0].find("not opening ''"), std::string::npos) << log()[0];
}

TEST_F(PromoClientTest, NonAsciiLettersAreDroppedFromTheIconUrl) {
  service.files[kBase + "apka.png"] = png(8, 8);
  // "şapka.png" is requested as "apka.png", the only name served; with any other path the fetch
  // would get a 404 and the panel would stay hidden.
  run("şapka.png%Şapka Çiftliği%https://example.com/s");
  EXPECT_EQ(service.gets(), std::vector<std::string>{kBase + "apka.png"});
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(description->text, "Şapka Çiftliği") << "only the URL loses them";
}

// Two kinds of failure are told apart by the log. Bodies that are not PNG or JPEG at all give
// "Error 1", while a PNG that is too wide or cut short gives the "[Try/Catch]" line. The first 60
// bytes of a PNG still hold its 8-byte signature and 25-byte header chunk, so the cut-off one
// passes as a PNG until its pixels are needed.
TEST_F(PromoClientTest, IconsThatAreNotPngOrJpegOrTooLargeKeepThePanelHidden) {
  struct Case {
    const char* what;
    std::string body;      // empty: no file, the server answers 404 with a page
    std::string logStart;  // empty: the panel shows
  } cases[] = {{"404 page", "", "DownloadImage Error 1"},
               {"text", "just some text, no picture", "DownloadImage Error 1"},
               {"bmp", picture(32, 32, Format::Bmp), "DownloadImage Error 1"},
               {"too wide", png(1500, 20), "DownloadImage [Try/Catch] : "},
               {"cut-off png", png(64, 64).substr(0, 60), "DownloadImage [Try/Catch] : "},
               {"jpeg", picture(700, 300, Format::Jpeg), ""},
               {"png", png(700, 300), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine->resetScene();
    engine->log().clear();
    // Without this the picture of an earlier case would answer for one that is meant to have no
    // file.
    service.files.clear();
    if (!c.body.empty()) service.files[kBase + "i.png"] = c.body;
    run("i.png%Harvest%https://example.com");
    if (c.logStart.empty()) {
      EXPECT_TRUE(log().empty());
      EXPECT_TRUE(panel->activeSelf());
      ASSERT_NE(icon->sprite, nullptr);
      // Both pictures that pass are 700 by 300, so one check serves them.
      EXPECT_EQ(icon->sprite->rect().size, Vec2(700, 300));
      continue;
    }
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].rfind(c.logStart, 0), 0u) << log()[0];
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(icon->sprite, nullptr);
  }
}

TEST_F(PromoClientTest, AServiceThatNeverAnswersEndsWithHata1) {
  // A socket that listens and never accepts: connections complete, no reply ever comes.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  // The port is left at 0, so the kernel picks a free one, which getsockname reads back below.
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  start("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
  // Shortens the 5 seconds start() has just set. This works because no frame has run yet, so the
  // request is still to be made.
  promo->timeoutSeconds = 0.3f;
  finish();
  // Kept open until the exchange is over; closed earlier, the connection would be refused or reset
  // instead of staying silent.
  close(fd);
  EXPECT_EQ(log(), std::vector<std::string>{"HATA 1"});
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PromoClientTest, AHostInTheSettingsStoreWinsOverTheScenes) {
  service.files[kBase + "a.png"] = png(8, 8);
  service.reply = "a.png%Harvest%https://example.com";
  // Stored with a trailing slash although kBase begins with one; the URL expected below has a
  // single slash at the join.
  ASSERT_TRUE(
      engine->service<Storage>().setString(CustomAdsSystem::kHostKey, service.host() + "/"));
  start("http://127.0.0.1:1");  // nothing listens there
  finish();
  EXPECT_EQ(promo->HostingURL(), service.host() + kBase);
  EXPECT_TRUE(panel->activeSelf());
}

TEST(PromoLinks, OnlyWellFormedWebAndStoreLinksAreOpenable) {
  // Besides the web schemes, the two store schemes pass, as do a port, a query, a fragment and
  // percent-encoded bytes.
  for (const char* yes : {"http://example.com", "https://example.com/x?y=1",
                          "https://play.example.com:8443/store/apps/details?id=a.b&hl=tr#top",
                          "https://example.com/%C3%A7ift%20lik", "market://details?id=a.b",
                          "itms-apps://itunes.apple.com/app/id1"})
    EXPECT_TRUE(CustomAdsSystem::openable(yes)) << yes;
  // Apart from foreign schemes, these break one rule each: an upper-case scheme, a user name
  // before the host, a port above 65535 or left empty, a host label that is empty or starts with a
  // hyphen, a '%' without two hex digits, and raw spaces, quotes, backslashes, control or
  // non-ASCII bytes. The ç refused here as raw bytes is accepted above as %C3%A7.
  for (const char* no : {"",
                         "http://",
                         "file:///etc/passwd",
                         "javascript:alert(1)",
                         "intent://scan/#Intent;end",
                         "/usr/bin/xterm",
                         "HTTPS://EXAMPLE.COM",
                         "https://example.com/a b",
                         "https://example.com/\n--flag",
                         "https://example.com/\x1b[31m",
                         "https://exa mple.com",
                         "https://user@evil.example",
                         "https://example.com:99999/",
                         "https://example.com:/",
                         "https://-bad.example/",
                         "https://a..b/",
                         "https://example.com/%zz",
                         "https://example.com/\"onload=",
                         "https://example.com/\xc3\xa7",
                         "http://example.com\\x",
                         "https://example.com\t/"})
    EXPECT_FALSE(CustomAdsSystem::openable(no)) << no;
}

// A description of ten thousand lines (or megabytes) is cut to what the panel can show.
TEST(PromoDescription, IsCutToAFewShortLinesBetweenCharacters) {
  std::string many;
  for (int i = 0; i < 10000; ++i) many += "line " + std::to_string(i) + "\n";
  // Three lines remain, and the line break after the third is dropped too.
  EXPECT_EQ(CustomAdsSystem::capDescription(many), "line 0\nline 1\nline 2");
  // A single line of 8 MiB, so the line limit does not help and the byte limit has to cut it.
  const std::string wide(8u << 20, 'x');
  EXPECT_EQ(CustomAdsSystem::capDescription(wide).size(), CustomAdsSystem::kMaxDescriptionBytes);
  std::string letters;
  for (int i = 0; i < 200; ++i) letters += "ş";  // two bytes each
  // The leading x puts each ş at an odd offset, so characters end after 1, 3, 5 and so on bytes.
  // An even byte limit then falls inside a ş, and the cut has to step back one byte.
  const std::string cut = CustomAdsSystem::capDescription("x" + letters);
  EXPECT_EQ(cut.size(), CustomAdsSystem::kMaxDescriptionBytes - 1);  // not half an ş
  EXPECT_EQ(CustomAdsSystem::capDescription("Harvest Days"), "Harvest Days");
}

TEST(PromoNonAscii, DropsEveryCharacterAbove127AndKeepsTheRestInOrder) {
  // In UTF-8 every byte of a non-ASCII character is above 127, so ş, ç and the run ğüİö vanish
  // whole and leave no stray bytes behind.
  EXPECT_EQ(NonAscii("şapka_çiftlik-ğüİö.png"), "apka_iftlik-.png");
  EXPECT_EQ(NonAscii("plain/path 1.png"), "plain/path 1.png");
  // Bytes that are not valid UTF-8 go the same way, and a name with nothing else in it ends up
  // empty.
  EXPECT_EQ(NonAscii("日本\xff\xfe"), "");
}

}  // namespace
