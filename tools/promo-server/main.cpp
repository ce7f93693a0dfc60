// promo-server --catalogue FILE [--port N] [--allow-origin ORIGIN]
// Serves the cross-promotion exchange on 127.0.0.1 until SIGINT or SIGTERM. Prints the port it
// listens on (useful with --port 0, the default, which picks a free one). --allow-origin lets
// the browser build, served from that origin (make web-serve), read the replies.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/promo-server/PromoServer.h"

using namespace furrow::promo;

namespace {

int usage(const char* why) {
  std::fprintf(
      stderr,
      "promo-server: %s\nusage: promo-server --catalogue FILE [--port N] [--allow-origin ORIGIN]\n",
      why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string cataloguePath;
  int port = 0;
  std::string origin;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
    if (arg == "--catalogue") {
      cataloguePath = argv[++i];
    } else if (arg == "--allow-origin") {
      origin = argv[++i];
    } else if (arg == "--port") {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || value < 0 || value > 65535) return usage("--port takes 0 to 65535");
      port = static_cast<int>(value);
    } else {
      return usage(("unknown option " + arg).c_str());
    }
  }
  if (cataloguePath.empty()) return usage("--catalogue is required");

  std::string error;
  auto catalogue = loadCatalogue(cataloguePath, error);
  if (!catalogue) {
    std::fprintf(stderr, "promo-server: %s\n", error.c_str());
    return 1;
  }
  // Signals are taken by sigwait below, not by a handler, so stopping runs as ordinary code.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  PromoServer server(std::move(*catalogue));
  if (!origin.empty()) server.allowOrigin(origin);
  const int bound = server.start(port);
  if (bound < 0) {
    std::fprintf(stderr, "promo-server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("promo-server listening on %s (port %d)\n", server.baseUrl().c_str(), bound);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.stop();
  return 0;
}
