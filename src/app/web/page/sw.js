// Keeps the page's files for offline play and answers from its cache first. It is installed
// once the page has fetched what it needs, and takes each file from the browser's cache when
// that holds this version of it (checked by its digest), so a first visit downloads every file
// once. A new build has a new version (tools/web/stamp_worker.mjs writes it and the files'
// digests): it waits until the page's player taps the notice, then replaces the old cache.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'waarligt-' + VERSION;

async function digest(response) {
  const bytes = await response.clone().arrayBuffer();
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash.slice(0, 8), (b) => b.toString(16).padStart(2, '0')).join('');
}

// The page itself was fetched under its own address (with its options): asked for there first.
async function candidates(file) {
  if (file !== './') return [file];
  const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const root = new URL('./', self.location).href;
  const own = pages.map((page) => page.url).filter((url) => url.split(/[?#]/)[0] === root);
  return [...own, file];
}

// This version of `file`: from the browser's cache when it holds it, else from the network.
async function fetchOnce(file) {
  for (const address of await candidates(file)) {
    try {
      const cached = await fetch(address, { cache: 'force-cache' });
      if (cached.ok && (await digest(cached)) === FILES[file]) return cached;
    } catch {
      // not there: the network below
    }
  }
  const fresh = await fetch(file, { cache: 'reload' });
  if (!fresh.ok || (await digest(fresh)) !== FILES[file]) throw new Error(file + ' is not of version ' + VERSION);
  return fresh;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(Object.keys(FILES).map(async (file) => cache.put(file, await fetchOnce(file))));
    // The first version takes the page at once; a newer one waits for the player's tap.
    if (!self.registration.active) await self.skipWaiting();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'activate') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const keys = await caches.keys();
    await Promise.all(keys.filter((key) => key.startsWith('waarligt-') && key !== CACHE).map((key) => caches.delete(key)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry options (?level=2,1): the same page.
  const lookup = request.mode === 'navigate' ? caches.match('./', { cacheName: CACHE, ignoreSearch: true })
                                             : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(lookup.then((cached) => cached || fetch(request)));
});
