// furrow in the browser: the page's arguments (web/shell.html turns the address's query into
// them; the home screen by default) start the same Runner the desktop uses, in a window that is
// the page's canvas. The browser runs the frames, one per animation frame.

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Registration.h"
#include "app/Runner.h"
#include "platform/scene/Registry.h"
#include "web/GameQuery.h"

namespace furrow {
namespace {

constexpr const char* kHomeScene = "giris";

// Everything the frames need, alive for the page's life: main() returns to the browser.
struct WebGame {
  ComponentRegistry registry;
  std::unique_ptr<Runner> runner;
  int frames = 0;  // frames shown so far
  bool over = false;
  std::string answer;  // the last answer of furrow_query, alive until the next call
};

// Store and "more games" links open in a new tab. Only web and store addresses: a link comes
// from the promotion server's reply, and a javascript: one would run in the game's page.
bool openLink(const std::string& url) {
  bool allowed = false;
  for (const char* scheme : {"https://", "http://", "market://", "itms-apps://"})
    allowed = allowed || url.rfind(scheme, 0) == 0;
  if (!allowed) return false;
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}

void runFrame(void* arg) {
  auto& game = *static_cast<WebGame*>(arg);
  if (game.over) return;
  if (game.runner->windowFrame()) {
    // The page (and its test) sees the frames go by.
    EM_ASM(
        {
          if (Module.onFrame) Module.onFrame($0);
        },
        ++game.frames);
    return;
  }
  game.over = true;
  const bool ok = game.runner->endWindowPlay() && game.runner->finish();
  emscripten_cancel_main_loop();
  EM_ASM(
      {
        if (Module.onGameOver) Module.onGameOver($0);
      },
      ok ? 0 : 1);
}

}  // namespace
}  // namespace furrow

// The page's window.furrow.ui(path), .tractor(), .goal() and .lesson() (web/shell.html): what
// the game shows and where (web/GameQuery.h). `game` is the pointer the page got with
// onGameStarted; the answer lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* furrow_query(void* game, const char* name,
                                                         const char* arg) {
  auto& g = *static_cast<furrow::WebGame*>(game);
  g.answer = furrow::answerQuery(g.runner->engine(), name ? name : "", arg ? arg : "");
  return g.answer.c_str();
}

int main(int argc, char** argv) {
  using namespace furrow;
  std::vector<std::string> args(argv + 1, argv + argc);
  bool sawScene = false;
  for (const auto& a : args) sawScene = sawScene || a == "--scene" || a.rfind("--scene=", 0) == 0;
  if (!sawScene) args.insert(args.begin(), {"--scene", kHomeScene});
  ParsedCommandLine cl = parseCommandLine(args, FURROW_DEFAULT_ASSETS_DIR);
  for (const auto& e : cl.errors) std::cerr << "furrow: " << e << "\n";
  if (!cl.errors.empty()) return 2;
  cl.options.headless = false;
  cl.options.hostPacesFrames = true;
  auto* game = new WebGame;  // never freed: the page ends with it
  registerAllComponents(game->registry);
  game->runner = std::make_unique<Runner>(game->registry, cl.options, std::cout, std::cerr);
  game->runner->engine().app().setOpener(openLink);
  if (!game->runner->prepare() || !game->runner->loadScene()) {
    EM_ASM({
      if (Module.onGameOver) Module.onGameOver(1);
    });
    return 1;
  }
  EM_ASM(
      {
        if (Module.onGameStarted) Module.onGameStarted($0);
      },
      game);
  // 0: the browser's pace (requestAnimationFrame), which also stops while the page is hidden.
  emscripten_set_main_loop_arg(runFrame, game, 0, true);
  return 0;
}
