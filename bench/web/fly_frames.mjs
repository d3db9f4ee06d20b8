// Frames a second of the fly level (world 2 level 5, a finger held down steering) in Debian's
// headless chromium on an upright phone of 390x844 points, at each device pixel ratio given
// (a benchmark: it reports and asserts nothing). Headless chromium draws WebGL with its software
// renderer, so the rate at a high ratio is what a cheap phone's filling of pixels costs.
//   node bench/web/fly_frames.mjs SITE_FOLDER [RATIOS (1,2,3)] [SECONDS (4)]
import { open, Probe } from '../../tests/web/browser.mjs';

const [site, ratiosText, secondsText] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/fly_frames.mjs SITE_FOLDER [RATIOS] [SECONDS]');
  process.exit(2);
}
const { browser, server, url } = await open(site);

// Every frame callback timed: the page's requestAnimationFrame wrapped before it loads.
function timeFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.wlFrames = [];
  window.requestAnimationFrame = (callback) => request((now) => {
    const start = performance.now();
    callback(now);
    window.wlFrames.push({ at: start, work: performance.now() - start });
  });
}

try {
  for (const ratio of (ratiosText || '1,2,3').split(',').map(Number)) {
    const context = await browser.newContext({
      viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true,
    });
    await context.addInitScript(timeFrames);
    const page = await context.newPage();
    const probe = new Probe(page);
    await page.goto(`${url}?level=2,5&seed=7&probe=1`);
    await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
    const start = Probe.point(await probe.next('probe start', 30000));
    await page.touchscreen.tap(start.x, start.y);
    await page.waitForTimeout(1500);
    const session = await context.newCDPSession(page);
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 300, y: 300, id: 1 }] });
    const ms = Number(secondsText || 4) * 1000;
    const result = await page.evaluate((ms) => new Promise((resolve) => {
      const from = window.wlFrames.length;
      const began = performance.now();
      setTimeout(() => {
        const frames = window.wlFrames.slice(from);
        const work = frames.map((f) => f.work).sort((a, b) => a - b);
        resolve({ rate: frames.length / ((performance.now() - began) / 1000), work: work[work.length >> 1] });
      }, ms);
    }), ms);
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return `${c.width}x${c.height}`;
    });
    console.log(`DPR ${ratio}: ${result.rate.toFixed(1)} frames a second, frame work median ` +
      `${result.work.toFixed(2)} ms, canvas ${canvas}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
