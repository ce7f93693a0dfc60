// Runs inside the game's module before main(): the save folder lives in IndexedDB.
// The folder is where the game looks by default (the XDG data folder under emscripten's home);
// its contents are read back from IndexedDB before the game starts, and every committed change
// is written back (platform/storage/PersistWeb.cpp).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const folder = '/home/web_user/.local/share/furrow';
  let path = '';
  for (const part of folder.split('/').filter(Boolean)) {
    path += '/' + part;
    try { FS.mkdir(path); } catch (e) { /* already there */ }
  }
  FS.mount(IDBFS, {}, folder);
  addRunDependency('furrow-saves');
  FS.syncfs(true, function (err) {
    // A browser without IndexedDB (some private modes) plays on with progress kept in memory.
    if (err) console.error('furrow: cannot read saved progress: ' + err);
    Module.savesLoaded = !err;
    removeRunDependency('furrow-saves');
  });
});
