#pragma once
// Where a committed SQLite transaction is not yet durable by itself. On the desktop the file is
// on disk once SQLite commits; in the browser the save folder is a copy in memory of the page's
// IndexedDB, and each commit is written back there (PersistWeb.cpp).

namespace furrow {

// Called after every committed change to the save folder.
void persistCommittedChanges();

}  // namespace furrow
