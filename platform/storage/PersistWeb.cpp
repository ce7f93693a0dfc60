#include <emscripten.h>

#include "platform/storage/Persist.h"

namespace furrow {

void persistCommittedChanges() {
  // The page mounted the save folder on IndexedDB before the game started (web/pre.js). A
  // write-back runs in the background; one asked for while another runs follows it, so the
  // last commit always reaches IndexedDB and two never overlap.
  EM_ASM({
    const s = Module.furrowSaveSync || (Module.furrowSaveSync = {running : false, again : false});
    if (s.running) {
      s.again = true;
      return;
    }
    const run = function() {
      s.running = true;
      s.again = false;
      FS.syncfs(
          false, function(err) {
            s.running = false;
            if (err) console.error('furrow: saving to IndexedDB failed: ' + err);
            if (s.again)
              run();
            else if (Module.onSaved)
              Module.onSaved();
          });
    };
    run();
  });
}

}  // namespace furrow
