// The download budget of the browser build: what the first interactive frame (the menu)
// waits for, gzipped, at most 300 KB. The map is fetched beside the menus and needed only
// when a level starts; it is reported apart, with the total.
//   node tests/web/budget.mjs SITE_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const BUDGET = 300 * 1024;
const FIRST_FRAME = ['index.html', 'boot.js', 'waarligt.js', 'waarligt.wasm', 'fonts/wl-sans.woff2',
  'fonts/wl-sans-bold.woff2'];
const LATER = ['map/nederland.map'];

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tests/web/budget.mjs SITE_FOLDER');
  process.exit(2);
}
if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.log(`SKIP: no web build in ${site}: run tools/web/build.sh, as ./test does`);
  process.exit(77);
}

function gzipped(file) {
  return zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
}
const kb = (n) => (n / 1024).toFixed(1) + ' KB';

// The page must load nothing else before its first frame: every script and preloaded file it
// names is in the list.
const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
const named = [...html.matchAll(/<(?:script|link)[^>]*(?:src|href)="([^"]+)"[^>]*>/g)]
  .filter((m) => /<script|rel="preload"/.test(m[0])).map((m) => m[1]);
const unlisted = named.filter((f) => !FIRST_FRAME.includes(f));

let total = 0;
for (const file of FIRST_FRAME) {
  const size = gzipped(file);
  total += size;
  console.log(`  ${file.padEnd(26)} ${kb(size).padStart(9)}`);
}
console.log(`first interactive frame:     ${kb(total).padStart(9)} of ${kb(BUDGET)}`);
let later = 0;
for (const file of LATER) {
  const size = gzipped(file);
  later += size;
  console.log(`  ${file.padEnd(26)} ${kb(size).padStart(9)} (fetched beside the menus, needed by a level)`);
}
console.log(`everything:                  ${kb(total + later).padStart(9)}`);
if (unlisted.length) {
  console.log(`FAIL: the page loads ${unlisted.join(', ')} before its first frame, which the budget does not count`);
  process.exit(1);
}
if (total > BUDGET) {
  console.log(`FAIL: the first interactive frame needs ${kb(total)}, over the budget of ${kb(BUDGET)}`);
  process.exit(1);
}
console.log('PASS');
