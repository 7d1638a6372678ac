// SPDX-License-Identifier: GPL-3.0-or-later
// The page's file system, filled before the game starts: the art and sound under assets/, made here by the
// asset generator in a few workers, and the player's files under assets/data/, kept in the browser's
// IndexedDB across reloads and restarts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('korvaxe-files');
  const page = Module.korvaxePage || { progress() {} };
  let waiting = 2;
  const settled = () => {
    if (--waiting === 0) removeRunDependency('korvaxe-files');
  };

  FS.mkdirTree('/assets/data');
  FS.mount(IDBFS, {}, '/assets/data');
  FS.syncfs(true, (error) => {
    if (error) console.error('Korvaxe: player files not restored: ' + error);
    settled();
  });

  const started = performance.now();
  const store = (file) => {
    FS.mkdirTree(file.path.substring(0, file.path.lastIndexOf('/')));
    FS.writeFile(file.path, file.bytes, { canOwn: true });
  };
  const workerCount = Math.max(1, Math.min(navigator.hardwareConcurrency || 1, 8));
  const workers = Array.from({ length: workerCount }, () => new Worker('assetgen-worker.js'));
  workers[0].onmessage = (listing) => {
    const groups = listing.data.groups;
    let next = 0;
    let done = 0;
    page.progress(0, groups.length);
    const give = (worker) => {
      if (next < groups.length) worker.postMessage({ group: groups[next++] });
      else worker.terminate();
    };
    for (const worker of workers) {
      worker.onmessage = (made) => {
        if (made.data.status !== 0) console.error('Korvaxe: asset group ' + made.data.group + ' failed');
        made.data.files.forEach(store);
        page.progress(++done, groups.length);
        if (done === groups.length) {
          page.generationMs = performance.now() - started;
          settled();
        }
        give(worker);
      };
      give(worker);
    }
  };
  workers[0].postMessage({});
});
