// Starts the game: the font is loaded before the first frame, the map is fetched beside
// the menus (a level asked for in the address waits for it), and the page works offline
// once a service worker holds its files.
'use strict';
(function () {
  const status = document.getElementById('wl-status');
  const files = {};
  const query = new URLSearchParams(location.search);

  function fail(what) {
    status.textContent = 'Waar ligt het? kan niet starten: ' + what + '. Laad de pagina opnieuw.';
  }

  const fonts = Promise.all([
    new FontFace('WL Sans', 'url(fonts/wl-sans.woff2) format("woff2")', { weight: '400' }),
    new FontFace('WL Sans', 'url(fonts/wl-sans-bold.woff2) format("woff2")', { weight: '700' }),
  ].map(function (face) {
    return face.load().then(function (loaded) { document.fonts.add(loaded); });
  })).catch(function () {
    // The game still draws its texts in the browser's own face.
  });

  const map = fetch('map/nederland.json').then(function (response) {
    if (!response.ok) throw new Error(String(response.status));
    return response.arrayBuffer();
  }).then(function (buffer) {
    files['map/nederland.json'] = new Uint8Array(buffer);
  }).catch(function () {
    // Asked for again when a level starts.
  });

  window.Module = {
    wlFiles: files,
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    preRun: [function () {
      Module.addRunDependency('wl-page');
      Promise.all([fonts, query.has('level') ? map : null]).then(function () {
        Module.removeRunDependency('wl-page');
      });
    }],
    onAbort: function () { fail('er ging iets mis'); },
  };
  // A long press or a right click is the game's, not the browser's menu.
  document.getElementById('canvas').addEventListener('contextmenu', function (event) {
    event.preventDefault();
  });
  window.addEventListener('error', function (event) {
    if (event.target && event.target.tagName === 'SCRIPT') fail('een bestand ontbreekt');
  }, true);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function () {
      // Plays online only.
    });
  }
})();
