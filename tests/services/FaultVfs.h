/*
 * Wraps each file the default VFS opens in an object whose method table forwards to the default's
 * own, with a check of a flag before reads, writes and syncs. The flags are shared by the whole
 * process and looked at on each call, so a test can start and stop a fault while a database is
 * open, and a flag stays set until it is cleared. install() has to run before a database is opened
 * under kName.
 */
#pragma once
// A SQLite VFS over the default one that can be told to fail: writes as on a full disk, reads
// as on a failing disk. Register it once; SaveFileOptions::vfs = FaultVfs::kName uses it.

#include <sqlite3.h>

#include <atomic>

namespace furrow::testing {

class FaultVfs {
 public:
  static constexpr const char* kName = "furrow-fault";
  static inline std::atomic<bool> fullDisk{false};   // writes and syncs fail with SQLITE_FULL
  static inline std::atomic<bool> readErrors{false};  // reads fail with SQLITE_IOERR_READ

  static void install() {
    static bool done = false;
    if (done) return;
    done = true;
    real() = sqlite3_vfs_find(nullptr);
    // Starts as a copy of the default, so deleting, existence checks, time and randomness stay the
    // default's own functions. It is static because SQLite keeps the pointer after registration.
    static sqlite3_vfs vfs = *real();
    vfs.zName = kName;
    // SQLite allocates szOsFile bytes per open file: here the File header, with the default VFS's
    // own file object right behind it.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
    vfs.xOpen = open;
    // The 0 keeps this from becoming the default, so connections that do not name it see no
    // faults.
    sqlite3_vfs_register(&vfs, 0);
  }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* inner;
  };

  static sqlite3_vfs*& real() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
  }
  static sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    File* file = reinterpret_cast<File*>(f);
    // The first byte past the header, inside the same allocation; nothing is freed separately.
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null
    // until the inner open succeeds.
    file->base.pMethods = nullptr;
    const int rc = real()->xOpen(real(), name, file->inner, flags, out);
    if (rc == SQLITE_OK) file->base.pMethods = methods();
    return rc;
  }

  static const sqlite3_io_methods* methods() {
    // Version 3 tells SQLite that the shared-memory methods (version 2, needed for WAL) and the
    // fetch pair (version 3) are present.
    static const sqlite3_io_methods m = {
        3,
        [](sqlite3_file* f) {
          const int rc = in(f)->pMethods->xClose(in(f));
          return rc;
        },
        [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
          if (readErrors) return SQLITE_IOERR_READ;
          return in(f)->pMethods->xRead(in(f), p, n, o);
        },
        [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
          // Returns before the inner write, so the file keeps its old bytes.
          if (fullDisk) return SQLITE_FULL;
          return in(f)->pMethods->xWrite(in(f), p, n, o);
        },
        [](sqlite3_file* f, sqlite3_int64 s) { return in(f)->pMethods->xTruncate(in(f), s); },
        [](sqlite3_file* f, int flags) {
          if (fullDisk) return SQLITE_FULL;
          return in(f)->pMethods->xSync(in(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* s) { return in(f)->pMethods->xFileSize(in(f), s); },
        [](sqlite3_file* f, int l) { return in(f)->pMethods->xLock(in(f), l); },
        [](sqlite3_file* f, int l) { return in(f)->pMethods->xUnlock(in(f), l); },
        [](sqlite3_file* f, int* r) { return in(f)->pMethods->xCheckReservedLock(in(f), r); },
        [](sqlite3_file* f, int op, void* a) {
          return in(f)->pMethods->xFileControl(in(f), op, a);
        },
        [](sqlite3_file* f) { return in(f)->pMethods->xSectorSize(in(f)); },
        [](sqlite3_file* f) { return in(f)->pMethods->xDeviceCharacteristics(in(f)); },
        [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
          return in(f)->pMethods->xShmMap(in(f), pg, sz, ext, p);
        },
        [](sqlite3_file* f, int o, int n, int fl) {
          return in(f)->pMethods->xShmLock(in(f), o, n, fl);
        },
        [](sqlite3_file* f) { in(f)->pMethods->xShmBarrier(in(f)); },
        [](sqlite3_file* f, int d) { return in(f)->pMethods->xShmUnmap(in(f), d); },
        // No memory-mapped reads: every read goes through xRead, where faults are injected.
        [](sqlite3_file*, sqlite3_int64, int, void** p) {
          *p = nullptr;
          return SQLITE_OK;
        },
        [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
    };
    return &m;
  }
};

}  // namespace furrow::testing
