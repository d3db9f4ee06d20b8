// The page's life around the game: sound starts with the first tap; a hidden tab gets no
// frames and has its stores written, and the frames come back with the tab; keys reach the
// game (Enter starts a level, as its button does); two fingers spread apart zoom the map in. Headless chromium never hides a tab, so
// the page is told so as a browser tells it: the visibility state and its event.
//   node tests/web/lifecycle.mjs SITE_FOLDER
import { open, Probe, check, run } from './browser.mjs';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tests/web/lifecycle.mjs SITE_FOLDER');
  process.exit(2);
}
const { browser, server, url } = await open(site);

// Counts the game's frames: the page's requestAnimationFrame wrapped before it loads.
function countFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.wlFrameCount = 0;
  window.requestAnimationFrame = (callback) => request((now) => {
    window.wlFrameCount += 1;
    callback(now);
  });
}
const frames = (page) => page.evaluate(() => window.wlFrameCount);

await run(browser, server, async () => {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true });
  await context.addInitScript(countFrames);
  const page = await context.newPage();
  const probe = new Probe(page);
  await page.goto(`${url}?level=2,1&seed=7&probe=1`);
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });

  check(await page.evaluate(() => !window.Module.wlAudio), 'sound started before any gesture');
  await probe.next('probe start');
  await page.keyboard.press('Enter');
  await probe.next('probe ask', 30000);
  console.log('Enter started the level');
  const start = Probe.point(probe.lines.find((l) => l.startsWith('probe start')));
  await page.touchscreen.tap(start.x, start.y + 200);  // a tap anywhere starts the sound
  const audio = await page.evaluate(() => window.Module.wlAudio && window.Module.wlAudio.context.state);
  check(audio === 'running', `the sound after the first tap: ${audio}`);
  console.log('sound runs after the first tap');

  // A pinch: two touches spreading apart; the asked place is then reported elsewhere, once
  // the camera rests again.
  const asked = probe.lines.filter((l) => l.startsWith('probe ask ')).pop();
  const session = await context.newCDPSession(page);
  const touches = (type, points) => session.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  await touches('touchStart', [[150, 400], [210, 400]]);
  for (let i = 1; i <= 10; i++) {
    await touches('touchMove', [[150 - 8 * i, 400], [210 + 8 * i, 400]]);
    await page.waitForTimeout(50);
  }
  await touches('touchEnd', []);
  const zoomed = await probe.nextWhere((l) => l.startsWith('probe ask ') && l !== asked, 20000,
    probe.lines.length, 'the asked place elsewhere after the pinch');
  const [before, after] = [Probe.point(asked), Probe.point(zoomed)];
  const spread = (p) => Math.hypot(p.x - 180, p.y - 400);
  check(spread(after) > spread(before), `the pinch did not zoom in: ${asked} -> ${zoomed}`);
  console.log(`pinch: ${before.name} from ${before.x},${before.y} to ${after.x},${after.y}`);

  const visibility = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await page.evaluate(() => window.localStorage.clear());
  await visibility(true);
  check(await page.evaluate(() => window.localStorage.getItem('waarligt/prefs.txt')) !== null,
    'the stores were not written when the tab was hidden');
  const hiddenAt = await frames(page);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const hiddenFrames = (await frames(page)) - hiddenAt;
  check(hiddenFrames <= 1, `${hiddenFrames} frames while hidden`);
  check(await page.evaluate(() => window.Module.wlAudio.context.state) === 'suspended', 'the sound goes on while hidden');
  await visibility(false);
  const shownAt = await frames(page);
  await page.waitForTimeout(1000);
  // Frames on demand: the tab's return draws its frame (and the frames after it), then the
  // game sleeps again while nothing moves.
  check((await frames(page)) - shownAt >= 1, 'no frames after the tab came back');
  check(probe.errors.length === 0, 'errors on the page:\n  ' + probe.errors.join('\n  '));
  console.log(`hidden: stores written, ${hiddenFrames} frames, sound suspended; shown: frames again`);
  await context.close();
});
