// furrow: the game, in a window or headless (app/Runner.h).

#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Registration.h"
#include "app/Runner.h"
#include "platform/net/HttpGlobal.h"
#ifdef FURROW_COUNTS_HEAP
#include "platform/heap/HeapCounter.h"
#endif
#include "platform/scene/Registry.h"

int main(int argc, char** argv) {
  using namespace furrow;
  ParsedCommandLine cl = parseCommandLine({argv + 1, argv + argc}, FURROW_DEFAULT_ASSETS_DIR);
  if (cl.options.help) {
    std::cout << usageText();
    return 0;
  }
  for (const auto& e : cl.errors) std::cerr << "furrow: " << e << "\n";
  if (!cl.errors.empty()) return 2;
  try {
    HttpGlobal http;  // libcurl's process-wide set-up, before any engine and after all of them
    ComponentRegistry registry;
    registerAllComponents(registry);
    Runner runner(registry, cl.options, std::cout, std::cerr);
#ifdef FURROW_COUNTS_HEAP
    runner.setHeapCounter(&heap::allocationCount);
#endif
    return runner.run();
  } catch (const std::exception& e) {
    // A fault of ours, not of the input; still one line and a failed status.
    std::cerr << "furrow: internal error: " << e.what() << "\n";
    return 1;
  }
}
