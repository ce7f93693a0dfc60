/*
 * Serves a promotion catalogue over HTTP with cpp-httplib. The constructor takes the catalogue and
 * registers the routes; start() binds the port on the caller's thread, then runs the accept loop
 * on its own thread, which stop() ends and joins. The handlers read the catalogue without a lock,
 * so it must not change while the server runs.
 */
#include "tools/promo-server/PromoServer.h"

#include <httplib.h>

#include <chrono>

namespace furrow::promo {

struct PromoServer::Impl {
  // Declared before the server, so it is destroyed after the handlers that refer to it.
  PromoCatalogue catalogue;
  httplib::Server server;
};

PromoServer::PromoServer(PromoCatalogue catalogue) : impl_(std::make_unique<Impl>()) {
  impl_->catalogue = std::move(catalogue);
  const PromoCatalogue& cat = impl_->catalogue;
  impl_->server.Post(kBasePath, [&cat](const httplib::Request& req, httplib::Response& res) {
    const std::string appId = req.has_param("app_id") ? req.get_param_value("app_id") : "";
    res.set_content(cat.replyFor(appId), "text/plain; charset=utf-8");
  });
  impl_->server.Get(std::string(kBasePath) + "(.+)",
                    [&cat](const httplib::Request& req, httplib::Response& res) {
                      // The captured part is the icon's key: a GET of the base path plus
                      // "icons/harvest.png" looks up "icons/harvest.png".
                      auto it = cat.icons.find(req.matches[1].str());
                      if (it == cat.icons.end()) {
                        res.status = 404;
                        res.set_content("not found", "text/plain");
                        return;
                      }
                      const bool jpeg = it->first.ends_with(".jpg") || it->first.ends_with(".jpeg");
                      res.set_content(it->second, jpeg ? "image/jpeg" : "image/png");
                    });
}

void PromoServer::allowOrigin(const std::string& origin) {
  impl_->server.set_default_headers({{"Access-Control-Allow-Origin", origin}});
}

PromoServer::~PromoServer() {
  stop();
}

int PromoServer::start(int port) {
  httplib::Server& server = impl_->server;
  // Loopback only: the service is for this machine's game and tests.
  if (port == 0) {
    port_ = server.bind_to_any_port("127.0.0.1");
  } else {
    port_ = server.bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (port_ < 0) return -1;
  thread_ = std::thread([&server] { server.listen_after_bind(); });
  // listen_after_bind() marks the server running at once; the bound only guards a broken start.
  for (int i = 0; i < 5000 && !server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (server.is_running()) return port_;
  stop();
  return port_ = -1;
}

void PromoServer::stop() {
  // Makes stop() harmless before start() and when repeated, as when the destructor follows an
  // explicit stop().
  if (!thread_.joinable()) return;
  impl_->server.stop();
  thread_.join();
}

std::string PromoServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + kBasePath;
}

}  // namespace furrow::promo
