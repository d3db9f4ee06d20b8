// Writes the page's service worker for the files in a site folder: their list, a digest of
// each (the worker takes a file from the browser's cache only when it matches) and a version
// of them all, which a new build changes.
//   node tools/web/stamp_worker.mjs TEMPLATE SITE_FOLDER      prints the version
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

// The page's files; './' is the page (index.html) at the site's own address.
export const FILES = ['./', 'boot.js', 'waarligt.js', 'waarligt.wasm', 'map/nederland.map', 'fonts/wl-sans.woff2',
  'fonts/wl-sans-bold.woff2', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16);

export function stampWorker(template, site) {
  const digests = {};
  for (const file of FILES) digests[file] = digest(fs.readFileSync(path.join(site, file === './' ? 'index.html' : file)));
  const version = digest(Object.values(digests).join(','));
  const worker = fs.readFileSync(template, 'utf8').replace('@VERSION@', version)
    .replace('@FILES@', JSON.stringify(digests));
  fs.writeFileSync(path.join(site, 'sw.js'), worker);
  return version;
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [template, site] = process.argv.slice(2);
  if (!template || !site) {
    console.error('usage: node tools/web/stamp_worker.mjs TEMPLATE SITE_FOLDER');
    process.exit(2);
  }
  console.log(stampWorker(template, site));
}
