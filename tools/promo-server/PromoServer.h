#pragma once
// The cross-promotion service on 127.0.0.1. A POST of the form field app_id to the base path
// answers "icon%description%link" for a known application and "unknown" otherwise; a GET below
// the base path serves the catalogue's icons (and nothing else). Runs on its own thread.

#include <memory>
#include <string>
#include <thread>

#include "tools/promo-server/PromoCatalogue.h"

namespace furrow::promo {

class PromoServer {
 public:
  static constexpr const char* kBasePath = "/oyunlar/velmarado/";

  explicit PromoServer(PromoCatalogue catalogue);
  ~PromoServer();
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  // Lets pages from `origin` ("http://127.0.0.1:8000": the browser build's) read the replies;
  // other origins' pages get none (the browser enforces it). Call before start().
  void allowOrigin(const std::string& origin);
  // Binds 127.0.0.1:`port` (0: any free port) and serves; returns the port, or -1.
  int start(int port);
  void stop();
  std::string baseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  int port_ = -1;
};

}  // namespace furrow::promo
