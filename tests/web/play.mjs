// The browser build played in Debian's chromium: a phone held upright with touch goes from
// the main menu to world 2 level 1, answers the first question by tapping the asked place and
// sees the score count it; after a reload the menus start at world 2 (the level played last
// was kept), and with the network gone the reloaded page still starts (the service worker's
// copies). A phone of three pixels a point is drawn at two and answered by touch; then a
// desktop window answers with the mouse, and a phone with a notch keeps the header below it.
// The console stays free of warnings. Screenshots go to the folder given.
//   node tests/web/play.mjs SITE_FOLDER SCREENSHOT_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import { open, Probe, check, run } from './browser.mjs';

const [site, shots] = process.argv.slice(2);
if (!site || !shots) {
  console.error('usage: node tests/web/play.mjs SITE_FOLDER SCREENSHOT_FOLDER');
  process.exit(2);
}
fs.mkdirSync(shots, { recursive: true });
const { browser, server, url } = await open(site);

async function firstFrame(page) {
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
}

async function stored(page) {
  return page.evaluate(() => window.localStorage.getItem('waarligt/prefs.txt') || '');
}

// Taps (or clicks) the welcome panel's start, then the place the first question asks for;
// the header's score must count it, and the line say "Goed.".
async function answerFirst(page, probe, input) {
  const start = Probe.point(await probe.next('probe start', 30000));
  await input(start.x, start.y);
  const place = Probe.point(await probe.next('probe ask ', 30000));
  const before = probe.lines.length;
  await input(place.x, place.y);
  const score = await probe.next('probe score 1/', 15000, before);
  const feedback = await probe.next('probe feedback', 5000, before);
  check(feedback === 'probe feedback Goed.', `tapping ${place.name} at ${place.x},${place.y} gave '${feedback}'`);
  console.log(`  ${place.name} at ${place.x},${place.y}: ${score.replace('probe score ', '')}, Goed.`);
}

await run(browser, server, async () => {
  // A phone: 360 by 640 points at two pixels a point, touch only.
  const phone = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await phone.newPage();
  const probe = new Probe(page);
  const tap = (x, y) => page.touchscreen.tap(x, y);
  await page.goto(`${url}?seed=7&probe=1`);
  await firstFrame(page);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, touch: getComputedStyle(c).touchAction };
  });
  check(canvas.width === 720 && canvas.height === 1280, `canvas backing store ${canvas.width}x${canvas.height}, want 720x1280`);
  check(canvas.touch === 'none', 'the canvas lets the browser pan and zoom');
  const press = async (name, timeoutMs) => {
    const at = await probe.button(name, timeoutMs);
    await tap(at.x, at.y);
  };
  console.log('phone, from the main menu to world 2 level 1:');
  await page.screenshot({ path: path.join(shots, 'phone-menu.png') });
  await press('Speel');
  await probe.next('probe world 1', 20000);  // a first start: the carousel at world 1
  await press('WorldNext');
  await probe.next('probe world 2', 20000);
  await press('World2');
  await press('Level2,1', 30000);
  await answerFirst(page, probe, tap);
  await page.screenshot({ path: path.join(shots, 'phone-answered.png') });

  // The back gesture is the game's Escape (in play: the pause panel); the page stays. Turned
  // sideways, the canvas follows.
  check(await page.evaluate(() => document.body.dataset.scene) === 'Game', 'not in the game scene');
  const address = page.url();
  await page.goBack();
  await page.waitForTimeout(1000);
  check(page.url() === address, `the back gesture left the page for ${page.url()}`);
  await page.setViewportSize({ width: 640, height: 360 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 1280 &&
    document.getElementById('canvas').height === 720, null, { timeout: 10000 });
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(shots, 'phone-sideways-back.png') });
  await page.setViewportSize({ width: 360, height: 640 });
  console.log('back gesture: the page stays; sideways: 1280x720');

  // The level played last was stored when its button was tapped: after a reload the world
  // carousel starts at its world.
  const again = new Probe(page);
  await page.reload();
  await firstFrame(page);
  const speel = await again.button('Speel');
  await tap(speel.x, speel.y);
  const world = await again.next('probe world ', 20000);
  check(world === 'probe world 2', `after the reload the carousel starts at '${world}', want world 2`);
  console.log('kept over a reload: the level played last (the carousel starts at world 2)');

  // Offline: the service worker has every file.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await phone.setOffline(true);
  await page.goto(url);
  await firstFrame(page);
  await page.screenshot({ path: path.join(shots, 'phone-offline-menu.png') });
  check(/lastlevelplayed : 2,1/.test(await stored(page)), 'the stored progress is gone offline');
  console.log('offline reload starts the game');
  const errors = [...probe.errors, ...again.errors];
  check(errors.length === 0, 'errors on the phone page:\n  ' + errors.join('\n  '));
  // A player's console stays quiet: no warnings, no information lines (only ?log=1 shows them).
  const warnings = [...probe.warnings, ...again.warnings];
  check(warnings.length === 0, 'console warnings in normal play:\n  ' + warnings.slice(0, 8).join('\n  '));
  check(probe.logs.length === 0, 'information lines without ?log=1:\n  ' + probe.logs.slice(0, 8).join('\n  '));
  await phone.close();

  // A denser phone screen is drawn at two pixels a point and scaled; taps still land.
  const dense = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const densePage = await dense.newPage();
  const denseProbe = new Probe(densePage);
  await densePage.goto(`${url}?level=2,1&seed=7&probe=1`);
  await firstFrame(densePage);
  const backing = await densePage.evaluate(() => `${document.getElementById('canvas').width}x${document.getElementById('canvas').height}`);
  check(backing === '780x1688', `canvas backing store at three pixels a point ${backing}, want 780x1688`);
  console.log('three pixels a point: drawn at 780x1688');
  await answerFirst(densePage, denseProbe, (x, y) => densePage.touchscreen.tap(x, y));
  await dense.close();

  // A desktop window with a mouse.
  const desktop = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const window = await desktop.newPage();
  const mouse = new Probe(window);
  await window.goto(`${url}?level=2,1&seed=7&probe=1&log=1`);
  await firstFrame(window);
  console.log('desktop window, world 2 level 1:');
  await answerFirst(window, mouse, (x, y) => window.mouse.click(x, y));
  await window.screenshot({ path: path.join(shots, 'desktop-answered.png') });
  check(mouse.errors.length === 0, 'errors on the desktop page:\n  ' + mouse.errors.join('\n  '));
  // ?log=1: the information lines are there, as plain lines.
  check(mouse.logs.some((l) => l.startsWith('Play: started')), 'no information lines with ?log=1');
  check(mouse.warnings.length === 0, 'console warnings with ?log=1:\n  ' + mouse.warnings.slice(0, 8).join('\n  '));
  console.log('desktop window: answered with the mouse');
  await desktop.close();

  // A phone with a notch and a home bar (its safe-area insets, as the page's CSS takes them
  // from env()): the header and its buttons stay below the notch.
  const notched = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const phone2 = await notched.newPage();
  await phone2.addInitScript(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const style = document.createElement('style');
      style.textContent = '#wl-safe-area { padding: 47px 0 34px 0 !important; }';
      document.head.appendChild(style);
    });
  });
  const notch = new Probe(phone2);
  await phone2.goto(`${url}?level=2,1&seed=7&probe=1`);
  await firstFrame(phone2);
  const go = Probe.point(await notch.next('probe start', 30000));
  await phone2.touchscreen.tap(go.x, go.y);
  const pause = await notch.button('PauseButton', 30000);
  // 136 canvas units at 0.36 points each: its top edge lies about 25 points above its centre.
  check(pause.y - 25 >= 47, `the pause button's top at ${pause.y - 25} lies under the notch (47 points)`);
  await phone2.screenshot({ path: path.join(shots, 'phone-notch-play.png') });
  console.log(`notched phone: the pause button at ${pause.x},${pause.y}, below the notch`);
  await notched.close();
  return `screenshots in ${shots}`;
});
