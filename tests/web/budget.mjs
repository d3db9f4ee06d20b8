// The download budget of the browser build: everything a level needs before it can be played
// (the page, its script, the game's code, the fonts and the map), as the build's own server
// sends it to a browser (the brotli forms made at build time, which every current browser
// takes), at most 300 KB. The gzip forms (a browser or server without brotli) are reported
// beside.
//   node tests/web/budget.mjs SITE_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const BUDGET = 300 * 1024;
const PLAYABLE = ['index.html', 'boot.js', 'waarligt.js', 'waarligt.wasm', 'fonts/wl-sans.woff2',
  'fonts/wl-sans-bold.woff2', 'map/nederland.map'];

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tests/web/budget.mjs SITE_FOLDER');
  process.exit(2);
}
if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.log(`SKIP: no web build in ${site}: run tools/web/build.sh, as ./test does`);
  process.exit(77);
}

const kb = (n) => (n / 1024).toFixed(1) + ' KB';
const gzip = (bytes, ext) => (['.woff2', '.png'].includes(ext) ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length);
const brotli = (bytes, ext) => (['.woff2', '.png'].includes(ext) ? bytes.length
  : zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length);

// The page must load nothing else: every script and preloaded file it names, and every file
// boot.js fetches, is in the list.
const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
const boot = fs.readFileSync(path.join(site, 'boot.js'), 'utf8');
const named = [
  ...[...html.matchAll(/<(?:script|link)[^>]*(?:src|href)="([^"]+)"[^>]*>/g)]
    .filter((m) => /<script|rel="preload"/.test(m[0])).map((m) => m[1]),
  ...[...boot.matchAll(/(?:fetch\(|url\()["']?([\w./-]+\.\w+)/g)].map((m) => m[1]),
];
const unlisted = [...new Set(named.filter((f) => !PLAYABLE.includes(f)))];

let total = 0;
let totalBrotli = 0;
console.log(`  ${'file'.padEnd(26)} ${'gzip'.padStart(9)} ${'brotli'.padStart(9)} ${'bytes'.padStart(9)}`);
for (const file of PLAYABLE) {
  const bytes = fs.readFileSync(path.join(site, file));
  const ext = path.extname(file);
  const [g, b] = [gzip(bytes, ext), brotli(bytes, ext)];
  total += g;
  totalBrotli += b;
  console.log(`  ${file.padEnd(26)} ${kb(g).padStart(9)} ${kb(b).padStart(9)} ${kb(bytes.length).padStart(9)}`);
}
console.log(`to a playable level:         ${kb(total).padStart(9)} ${kb(totalBrotli).padStart(9)}   (budget ${kb(BUDGET)} as sent)`);
if (unlisted.length) {
  console.log(`FAIL: the page loads ${unlisted.join(', ')}, which the budget does not count`);
  process.exit(1);
}
if (totalBrotli > BUDGET) {
  console.log(`FAIL: a playable level needs ${kb(totalBrotli)} as sent, over the budget of ${kb(BUDGET)}`);
  process.exit(1);
}
console.log('PASS');
