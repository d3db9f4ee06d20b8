// Starts the game: the store's lock and the font before the first frame, the game's code
// fetched at once, the map beside the menus (a level asked for in the address waits for it).
// A download that fails says which, with a button that tries again. Once the game has drawn
// its first frame and has its map, a service worker keeps the files for offline play, taking
// them from the browser's cache instead of downloading them again, and says when a newer
// version is ready.
'use strict';
(function () {
  const status = document.getElementById('wl-status');
  const files = {};
  const query = new URLSearchParams(location.search);
  let failed = false;

  // What could not be had, in place of the loading line, and a button that loads the page again.
  function fail(what, canRetry) {
    if (failed) return;
    failed = true;
    document.body.dataset.loadFailed = what;
    status.textContent = '';
    const line = document.createElement('p');
    line.textContent = 'Waar ligt het? kan niet starten: ' + what + '.';
    status.appendChild(line);
    if (!canRetry) return;
    const retry = document.createElement('button');
    retry.id = 'wl-retry';
    retry.textContent = 'Opnieuw proberen';
    retry.addEventListener('click', function () { location.reload(); });
    status.appendChild(retry);
    retry.focus();
  }
  function downloadFailed(file, response) {
    const why = response ? 'de server gaf ' + response.status + (response.statusText ? ' ' + response.statusText : '')
                         : 'controleer de internetverbinding';
    fail('het bestand ' + file + ' kwam niet binnen (' + why + ')', true);
  }

  // One tab of the site writes the stores (see TabStorageGuard): the page asks for the lock
  // before the game starts; a tab that waits gets it when the owner goes.
  const store = { owned: true, granted: null, channel: null };
  const claimed = new Promise(function (resolve) {
    if (!navigator.locks || typeof BroadcastChannel !== 'function') return resolve();
    store.channel = new BroadcastChannel('waarligt-store');
    navigator.locks.request('waarligt-store', { ifAvailable: true }, function (lock) {
      store.owned = !!lock;
      if (!lock) {
        store.granted = new Promise(function (gained) {
          navigator.locks.request('waarligt-store', function () {
            gained();
            return new Promise(function () {});  // held while the page lives
          });
        });
      }
      resolve();
      return lock ? new Promise(function () {}) : undefined;  // held while the page lives
    }).catch(function () { resolve(); });
  });

  const fonts = Promise.all([
    new FontFace('WL Sans', 'url(fonts/wl-sans.woff2) format("woff2")', { weight: '400' }),
    new FontFace('WL Sans', 'url(fonts/wl-sans-bold.woff2) format("woff2")', { weight: '700' }),
  ].map(function (face) {
    return face.load().then(function (loaded) { document.fonts.add(loaded); });
  })).catch(function () {
    // The game still draws its texts in the browser's own face.
  });

  // The game's code, fetched while the script loads; compiled as it arrives.
  const wasm = fetch('waarligt.wasm').then(function (response) {
    if (!response.ok) {
      downloadFailed('waarligt.wasm', response);
      throw new Error('waarligt.wasm: ' + response.status);
    }
    return response;
  }, function (error) {
    downloadFailed('waarligt.wasm', null);
    throw error;
  });

  const map = fetch('map/nederland.map').then(function (response) {
    if (!response.ok) throw new Error(String(response.status));
    return response.arrayBuffer();
  }).then(function (buffer) {
    files['map/nederland.map'] = new Uint8Array(buffer);
  }).catch(function () {
    // Asked for again when a level starts; the level says so when it cannot be had.
  });

  let firstFrame;
  const drawn = new Promise(function (resolve) { firstFrame = resolve; });

  window.Module = {
    wlFiles: files,
    wlStore: store,
    wlFirstFrame: function () { firstFrame(); },
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    preRun: [function () {
      Module.addRunDependency('wl-page');
      Promise.all([fonts, claimed, query.has('level') ? map : null]).then(function () {
        Module.removeRunDependency('wl-page');
      });
    }],
    instantiateWasm: function (imports, receive) {
      wasm.then(function (response) {
        const instantiate = function (bytes) { return WebAssembly.instantiate(bytes, imports); };
        if (typeof WebAssembly.instantiateStreaming !== 'function') return response.arrayBuffer().then(instantiate);
        // A server that sends another type than application/wasm: compiled from the bytes.
        const copy = response.clone();
        return WebAssembly.instantiateStreaming(response, imports).catch(function () {
          return copy.arrayBuffer().then(instantiate);
        });
      }).then(function (result) {
        receive(result.instance, result.module);
      }, function () {
        // Unless the download failed (said already): this browser cannot run it.
        fail('deze browser kan het spel niet uitvoeren', false);
      });
      return {};
    },
    onAbort: function () { fail('er ging iets mis', true); },
  };
  // A long press or a right click is the game's, not the browser's menu.
  document.getElementById('canvas').addEventListener('contextmenu', function (event) {
    event.preventDefault();
  });
  window.addEventListener('error', function (event) {
    if (event.target && event.target.tagName === 'SCRIPT') downloadFailed(event.target.getAttribute('src'), null);
  }, true);

  // The service worker, once the page has what it needs: its cache is then filled from the
  // browser's cache, so a first visit downloads every file once.
  function offerUpdate(worker) {
    if (document.getElementById('wl-update')) return;
    const button = document.createElement('button');
    button.id = 'wl-update';
    button.textContent = 'Er is een nieuwe versie: tik om te vernieuwen.';
    button.addEventListener('click', function () {
      button.disabled = true;
      worker.postMessage('activate');
    });
    document.body.appendChild(button);
  }
  function watchUpdates(registration) {
    // A worker waiting beside the one in charge is a newer version.
    const waiting = function (worker) {
      if (worker && navigator.serviceWorker.controller) offerUpdate(worker);
    };
    waiting(registration.waiting);
    registration.addEventListener('updatefound', function () {
      const worker = registration.installing;
      if (!worker) return;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed') waiting(worker);
      });
    });
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      // The first worker takes a page that had none: no new version, nothing to reload.
      if (reloading || !document.getElementById('wl-update')) return;
      reloading = true;
      location.reload();
    });
    // A tab kept open asks again whenever it is shown.
    document.addEventListener('visibilitychange', function () {
      if (!document.hidden) registration.update().catch(function () {});
    });
  }
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    Promise.all([drawn, map]).then(function () {
      // Without the map (a level fetches it itself later) the worker still installs.
      return navigator.serviceWorker.register('sw.js');
    }).then(watchUpdates).catch(function () {
      // Plays online only.
    });
  }
})();
