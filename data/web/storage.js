// SPDX-License-Identifier: GPL-3.0-or-later
// The game's folders in a browser, set up before the game starts:
//   /data       preferences and photographs, kept in the browser's IndexedDB; every change
//               (a save ends in a rename, an erase in an unlink) is written through to it at
//               once, so that a reload or a closed tab loses nothing;
//   /cache      the rebuildable caches, in memory only;
//   /downloads  photographs kept from the picture book: each file that arrives there is handed
//               to the browser as a download of the JPEG and removed.
// The game finds the first two as its usual XDG folders.

Module.preRun = Module.preRun || [];
Module.preRun.push(function plometStorage() {
  const kept = '/data';
  const downloads = '/downloads';
  ENV.XDG_DATA_HOME = kept;
  ENV.XDG_CACHE_HOME = '/cache';
  FS.mkdir(kept);
  FS.mkdir('/cache');
  FS.mkdir(downloads);
  FS.mount(IDBFS, {}, kept);

  const inside = (path, folder) => {
    const full = PATH_FS.resolve(path);
    return full.startsWith(folder + '/') ? full : null;
  };

  // One write-through at a time; changes made while one runs are written by the next. A write
  // that meets a file the game has just moved (a save's temporary) is tried again; only one
  // that keeps failing is reported. Settled promises let the page (and its tests) wait until
  // everything is in the browser's store.
  let writing = false, again = false, failures = 0, idle = [];
  const kMostTries = 3;
  const persist = () => {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) {
        if (++failures < kMostTries) again = true;
        else err('the game\'s files could not be kept in this browser: ' + error);
      } else {
        failures = 0;
      }
      if (again) {
        again = false;
        setTimeout(persist, error ? 100 : 0);
      } else {
        idle.splice(0).forEach((resolve) => resolve(failures === 0));
      }
    });
  };
  // Reading the kept files back writes them into /data: that is no change to keep.
  let reading = true;
  let queued = false;
  const changed = () => {
    if (reading || queued) return;
    queued = true;
    // Changes of one moment (a photograph and its thumbnail) are written together.
    setTimeout(() => {
      queued = false;
      persist();
    }, 0);
  };
  Module.storageSettled = () => new Promise((resolve) => {
    if (!writing && !queued && !reading) resolve(failures === 0);
    else idle.push(resolve);
  });

  const download = (path) => {
    const bytes = FS.readFile(path);
    FS.unlink(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/jpeg'}));
    link.download = PATH.basename(path);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    if (Module.onDownload) Module.onDownload(link.download, bytes.length);
  };

  const rename = FS.rename;
  FS.rename = function (from, to) {
    const result = rename.apply(this, arguments);
    if (inside(from, kept) || inside(to, kept)) changed();
    const arrived = inside(to, downloads);
    if (arrived && !PATH.basename(arrived).startsWith('.')) setTimeout(() => download(arrived), 0);
    return result;
  };
  for (const name of ['unlink', 'rmdir']) {
    const original = FS[name];
    FS[name] = function (path) {
      const result = original.apply(this, arguments);
      if (inside(path, kept)) changed();
      return result;
    };
  }
  // Files written in place (appended to) are kept once closed.
  const close = FS.close;
  FS.close = function (stream) {
    const written = (stream.flags & 3) !== 0 && stream.path && inside(stream.path, kept);
    const result = close.apply(this, arguments);
    if (written) changed();
    return result;
  };

  // The page may be closed at any moment after it is hidden; whatever is still waiting goes now.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && !reading) persist();
  });

  // The game starts once the kept files are back in /data.
  addRunDependency('plomet-storage');
  FS.syncfs(true, (error) => {
    reading = false;
    if (!writing && !queued) idle.splice(0).forEach((resolve) => resolve(failures === 0));
    if (error) err('the game\'s kept files could not be read from this browser: ' + error);
    removeRunDependency('plomet-storage');
  });
});
