// The page's downloads: a first visit transfers each file once (the service worker's cache is
// filled from the browser's), compressed at build time; a failed download of the game says which file in Dutch and its
// button then starts the game; a map that cannot be had makes the level say so, and its retry
// plays once the map is there; a new build shows the update notice, whose tap reloads into it.
//   node tests/web/download.mjs SITE_FOLDER
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { open, Probe, check, run } from './browser.mjs';
import { serve } from '../../tools/web/serve.mjs';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tests/web/download.mjs SITE_FOLDER');
  process.exit(2);
}
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { browser, server, url } = await open(site);
const phone = { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true };

// Every response the server sends: its path and the bytes of its body.
function countRequests(httpServer) {
  const served = [];
  httpServer.on('request', (request, response) => {
    let bytes = 0;
    for (const name of ['write', 'end']) {
      const send = response[name].bind(response);
      response[name] = (chunk, ...rest) => {
        if (chunk && typeof chunk !== 'function') bytes += Buffer.byteLength(chunk);
        return send(chunk, ...rest);
      };
    }
    response.on('finish', () => served.push({
      path: new URL(request.url, 'http://x').pathname, status: response.statusCode, bytes,
      encoding: response.getHeader('Content-Encoding') || '',
    }));
  });
  return served;
}

// The worker holds the page's files (its cache is full) and is in charge of the page.
async function offline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => {
    const keys = (await caches.keys()).filter((k) => k.startsWith('waarligt-'));
    return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length >= 10 &&
      navigator.serviceWorker.controller !== null;
  }, null, { timeout: 30000, polling: 200 });
}

async function firstVisit() {
  const served = countRequests(server);
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const probe = new Probe(page);
  await page.goto(`${url}?level=2,1&seed=7&probe=1`);
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
  await probe.next('probe start', 30000);
  await offline(page);
  const byPath = new Map();
  for (const s of served) byPath.set(s.path, [...(byPath.get(s.path) || []), s]);
  const twice = [...byPath].filter(([, list]) => list.length > 1).map(([p, list]) => `${p} x${list.length}`);
  check(twice.length === 0, `files transferred more than once: ${twice.join(', ')}`);
  // Each response is the whole file, in the form the server chose (brotli for this browser).
  const suffix = { br: '.br', gzip: '.gz', '': '' };
  const size = (s) => fs.statSync(path.join(site, (s.path === '/' ? 'index.html' : s.path) + suffix[s.encoding])).size;
  const bytes = served.reduce((sum, s) => sum + s.bytes, 0);
  const sizes = served.reduce((sum, s) => sum + size(s), 0);
  check(bytes === sizes, `${bytes} bytes served for files of ${sizes}`);
  check(served.every((s) => s.status === 200), 'a request failed: ' + JSON.stringify(served.filter((s) => s.status !== 200)));
  const wasm = served.find((s) => s.path === '/waarligt.wasm');
  check(wasm && wasm.encoding === 'br', `the game's code sent as '${wasm && wasm.encoding}', not brotli`);
  console.log(`first visit: ${served.length} requests, ${bytes} bytes (brotli where it pays), each file once`);
  check(probe.errors.length === 0, 'errors on the page:\n  ' + probe.errors.join('\n  '));
  await context.close();
}

async function failedGame() {
  const context = await browser.newContext(phone);
  let refuse = true;
  await context.route('**/waarligt.wasm', (route) => (refuse ? route.abort('internetdisconnected') : route.continue()));
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('#wl-retry', { timeout: 30000 });
  const said = await page.locator('#wl-status').textContent();
  check(/kan niet starten: het bestand waarligt\.wasm kwam niet binnen/.test(said) && /internetverbinding/.test(said),
    `the failed download says: '${said}'`);
  check(await page.locator('#wl-retry').textContent() === 'Opnieuw proberen', 'no retry button');
  refuse = false;
  await page.locator('#wl-retry').click();
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
  console.log(`a failed wasm download: "${said.replace('Opnieuw proberen', '')}", the retry starts the game`);
  await context.close();
}

async function missingMap() {
  const context = await browser.newContext(phone);
  let refuse = true;
  await context.route('**/map/nederland.map', (route) => (refuse ? route.fulfill({ status: 404, body: 'not found' }) : route.continue()));
  const page = await context.newPage();
  const probe = new Probe(page);
  await page.goto(`${url}?level=2,1&seed=7&probe=1`);
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
  const retry = await probe.button('OepsRetryButton', 30000);
  check(!probe.lines.some((l) => l.startsWith('probe start')), 'the level starts without a map');
  refuse = false;
  await page.touchscreen.tap(retry.x, retry.y);
  await probe.next('probe start', 30000);
  console.log('a missing map: the level says so, and its retry plays once the map is there');
  await context.close();
}

async function newVersion() {
  // A site of its own to build anew while a page has it.
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'waarligt-site-'));
  fs.cpSync(site, copy, { recursive: true });
  const own = await serve(copy);
  const address = `http://127.0.0.1:${own.address().port}/`;
  try {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
    await offline(page);
    check(await page.locator('#wl-update').count() === 0, 'an update notice on the first visit');

    const page0 = path.join(copy, 'index.html');
    fs.writeFileSync(page0, fs.readFileSync(page0, 'utf8').replace('<head>', '<head>\n<meta name="wl-build" content="next">'));
    execFileSync('node', [path.join(root, 'tools/web/stamp_worker.mjs'), path.join(root, 'src/app/web/page/sw.js'), copy]);
    await page.reload();
    await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
    const notice = page.locator('#wl-update');
    await notice.waitFor({ timeout: 30000 });
    const text = await notice.textContent();
    check(text === 'Er is een nieuwe versie: tik om te vernieuwen.', `the notice says '${text}'`);
    const next = () => page.evaluate(() => document.querySelector('meta[name="wl-build"]') !== null);
    check(!(await next()), 'the new version showed before the tap');
    await Promise.all([page.waitForEvent('load', { timeout: 30000 }), notice.tap()]);
    await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
    check(await next(), 'the tap did not load the new version');
    check(await page.locator('#wl-update').count() === 0, 'the notice stays after the update');
    console.log('a new build: the notice, and its tap reloads into the new version');
    await context.close();
  } finally {
    own.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

// The server's choice of form by what the browser accepts (a form older than its file is never
// sent: the new build below depends on it).
async function forms() {
  const get = (file, accepts) => new Promise((resolve, reject) => {
    http.get(`${url}${file}`, { headers: accepts === null ? {} : { 'Accept-Encoding': accepts } }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({ encoding: response.headers['content-encoding'] || '', vary: response.headers.vary,
        body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
  const original = fs.readFileSync(path.join(site, 'boot.js'));
  const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, '': (b) => b };
  for (const [accepts, want] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['br;q=0, gzip;q=0.5', 'gzip'],
    ['identity', ''], [null, '']]) {
    const got = await get('boot.js', accepts);
    check(got.encoding === want, `Accept-Encoding '${accepts}': sent '${got.encoding}', want '${want}'`);
    check(got.vary === 'Accept-Encoding', 'no Vary: Accept-Encoding');
    check(decode[want](got.body).equals(original), `Accept-Encoding '${accepts}': the body is not the file`);
  }
  const icon = await get('icon-192.png', 'gzip, br');
  check(icon.encoding === '' && icon.vary === undefined, 'a picture sent compressed again');
  console.log('the server sends the brotli or gzip form the browser takes, else the file');
}

await run(browser, server, async () => {
  await forms();
  await firstVisit();
  await failedGame();
  await missingMap();
  await newVersion();
});
