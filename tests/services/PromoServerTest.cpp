// The cross-promotion server with the sample catalogue, asked through our own HTTP client the
// way the game asks: a form POST of app_id, then a GET of the icon below the base URL.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stb_image.h>

#include <fstream>

#include "platform/net/Http.h"
#include "platform/net/HttpGlobal.h"
#include "platform/scene/Registry.h"
#include "tests/services/TempDir.h"
#include "tools/promo-server/PromoServer.h"

using namespace furrow;
using namespace furrow::promo;
using furrow::testing::TempDir;

namespace {

// Checks the promo server and its catalogue loader from outside. The fixture tests load the sample
// catalogue, start a server on it and send requests through the engine's Http service, pumping it
// by hand until each request is done. The catalogue tests skip the network: they write small
// catalogues to a temp folder and look at what loadCatalogue returns or reports. The origin test
// talks to the server with a plain httplib client, because it needs a response header.
const char* kSample = FURROW_SOURCE_DIR "/tools/promo-server/sample/catalogue.json";

struct PromoServerTest : ::testing::Test {
  HttpGlobal global;
  // Declared before the client, so the client and its kept-alive connections go first.
  std::unique_ptr<PromoServer> server;
  ComponentRegistry registry;
  Engine engine{registry};
  // Bound from the engine, so it has to stay declared after it: members are initialised in
  // declaration order.
  Http& http = engine.service<Http>();

  // A failed ASSERT here keeps the test body from running, so the tests may use `server` without
  // checking it. Port 0 lets the system pick a free one.
  void SetUp() override {
    std::string error;
    auto catalogue = loadCatalogue(kSample, error);
    ASSERT_TRUE(catalogue) << error;
    server = std::make_unique<PromoServer>(std::move(*catalogue));
    ASSERT_GT(server->start(0), 0);
  }

  // Nothing else polls the client, so the request advances only in this loop. The 2000 rounds
  // bound the wait: a request that never finishes fails the test instead of hanging it. EXPECT is
  // used because ASSERT cannot return from a function with a result.
  HttpResponse run(HttpRequest request) {
    for (int i = 0; i < 2000 && !request.done(); ++i) {
      http.waitForActivity(10);
      http.poll();
    }
    EXPECT_TRUE(request.done());
    return request.response();
  }
  HttpResponse ask(const std::vector<FormField>& form) {
    return run(http.postForm(server->baseUrl(), form));
  }
};

}  // namespace

TEST_F(PromoServerTest, KnownAppGetsThreePiecesAndItsIconDecodes) {
  const HttpResponse reply = ask({{"app_id", "com.furrow.tractor"}});
  ASSERT_TRUE(reply.ok()) << reply.error;
  const std::string text(reply.text());
  // The reply is icon%description%link. If there is no '%' at all, `first` is npos and `first + 1`
  // wraps to 0, so the second search fails too and the one ASSERT below covers both. Here `first`
  // is 17, the length of "icons/harvest.png".
  const size_t first = text.find('%');
  const size_t second = text.find('%', first + 1);
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_EQ(text.find('%', second + 1), std::string::npos);
  EXPECT_EQ(text.substr(0, first), "icons/harvest.png");
  EXPECT_EQ(text.substr(second + 1),
            "https://play.google.com/store/apps/details?id=com.furrow.harvest");

  const HttpResponse icon = run(http.get(server->baseUrl() + text.substr(0, first)));
  ASSERT_TRUE(icon.ok()) << icon.error;
  int w = 0, h = 0, channels = 0;
  const auto bytes = icon.bytes();
  // The final 0 keeps the image's own channel count. Only the size is checked, so the pixels can
  // be freed before the comparisons.
  stbi_uc* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 0);
  ASSERT_NE(pixels, nullptr);
  stbi_image_free(pixels);
  EXPECT_EQ(w, 512);
  EXPECT_EQ(h, 512);
}

TEST_F(PromoServerTest, UnknownOrMissingIdentifierGetsUnknown) {
  EXPECT_EQ(ask({{"app_id", "com.example.other"}}).text(), "unknown");
  // An empty form sends no app_id field at all.
  EXPECT_EQ(ask({}).text(), "unknown");
}

TEST_F(PromoServerTest, OnlyCatalogueIconsAreServed) {
  // The first and last paths both lead to the catalogue file, which does exist beside the icons
  // folder; existing on disk is not enough to be served.
  for (const char* path : {"catalogue.json", "icons/nothing.png", "../sample/catalogue.json"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(run(http.get(server->baseUrl() + path)).status, 404);
  }
}

TEST(PromoCatalogue, BadEntriesAreRefusedNamingTheEntry) {
  TempDir dir;
  // Present so that the cases below fail only for the fault they name, not for a missing icon.
  std::ofstream(dir / "icon.png") << "png";
  struct Case {
    const char* name;
    const char* json;
    const char* errorPart;
  };
  const Case cases[] = {
      {"not json", "{ apps", "expected an object"},
      {"percent in a piece",
       R"({"apps":{"a.b":{"icon":"icon.png","description":"50% off","link":"x"}}})",
       "/apps/a.b: \"description\" must not contain '%'"},
      {"missing link", R"({"apps":{"a.b":{"icon":"icon.png","description":"d"}}})",
       "/apps/a.b: \"link\" must be a string"},
      {"climbing path", R"({"apps":{"a.b":{"icon":"../icon.png","description":"d","link":"x"}}})",
       "plain relative path"},
      {"missing icon file", R"({"apps":{"a.b":{"icon":"gone.png","description":"d","link":"x"}}})",
       "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // loadCatalogue reads it.
    std::ofstream(dir / "catalogue.json", std::ios::trunc) << c.json;
    std::string error;
    EXPECT_FALSE(loadCatalogue(dir / "catalogue.json", error));
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    EXPECT_NE(error.find("catalogue.json"), std::string::npos) << error;
  }
}

TEST(PromoCatalogue, NonAsciiIconNameIsServedUnderItsAsciiPath) {
  // The game strips non-ASCII letters from the icon path before asking for it.
  TempDir dir;
  // Three bytes that are no real image: loading needs the icon file to be readable, not decodable.
  std::ofstream(dir / "başak.png") << "png";
  std::ofstream(dir / "catalogue.json")
      << R"({"apps":{"a.b":{"icon":"başak.png","description":"d","link":"x"}}})";
  std::string error;
  auto catalogue = loadCatalogue(dir / "catalogue.json", error);
  ASSERT_TRUE(catalogue) << error;
  // The reply keeps the name as written, while `icons` is keyed by the stripped one: "başak.png"
  // loses its "ş" and becomes "baak.png".
  EXPECT_EQ(catalogue->replyFor("a.b"), "başak.png%d%x");
  EXPECT_TRUE(catalogue->icons.count("baak.png"));
}

TEST(PromoServerOrigin, OnlyTheAllowedPageOriginMayReadReplies) {
  // The browser build reads the replies only if the server names the page's origin; by default
  // no page may.
  for (const std::string origin : {"", "http://127.0.0.1:8000"}) {
    std::string error;
    auto catalogue = loadCatalogue(kSample, error);
    ASSERT_TRUE(catalogue) << error;
    PromoServer server(std::move(*catalogue));
    if (!origin.empty()) server.allowOrigin(origin);
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    auto reply = client.Post(PromoServer::kBasePath, "app_id=com.furrow.tractor",
                             "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply) << origin;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Origin"), origin);
  }
}
