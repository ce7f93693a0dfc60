#include "platform/storage/Persist.h"

namespace furrow {

void persistCommittedChanges() {
  // SQLite's commit already reached the disk (with the file's synchronous setting).
}

}  // namespace furrow
