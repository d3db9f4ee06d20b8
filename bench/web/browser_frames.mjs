// Start-up and frame times of the browser build in Debian's headless chromium (a benchmark:
// it reports and asserts nothing). Headless chromium draws WebGL with its software renderer
// and composites on the processor, so its frame rate says little about a phone's; the work of
// one frame (the game's frame callback, wasm and the GL calls it makes) is the figure to
// compare between builds.
//   node bench/web/browser_frames.mjs SITE_FOLDER [RUNS]
import { open, Probe } from '../../tests/web/browser.mjs';

const [site, runsText] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/browser_frames.mjs SITE_FOLDER [RUNS]');
  process.exit(2);
}
const runs = Number(runsText || 5);
const { browser, server, url } = await open(site);
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
};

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

async function sample(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const from = window.wlFrames.length;
    setTimeout(() => {
      const frames = window.wlFrames.slice(from);
      const gaps = frames.slice(1).map((f, i) => f.at - frames[i].at);
      resolve({ work: frames.map((f) => f.work), gaps });
    }, ms);
  }), ms);
}

try {
  // Start-up: a new context each run (nothing cached), from navigation to the first frame.
  const startups = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
    startups.push(await page.evaluate(() => Number(document.body.dataset.firstFrame)));
    await context.close();
  }
  console.log(`start-up to the first drawn frame (menu): median ${median(startups).toFixed(0)} ms of ${runs} runs ` +
    `(${startups.map((s) => s.toFixed(0)).join(', ')})`);

  // In play: world 2 level 1, the question asked and the map at rest, then while answering
  // (feedback, star burst, the header counting, the camera moving on).
  const context = await browser.newContext(phone);
  await context.addInitScript(timeFrames);
  const page = await context.newPage();
  const probe = new Probe(page);
  await page.goto(`${url}?level=2,1&seed=7&probe=1`);
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
  const start = Probe.point(await probe.next('probe start'));
  await page.touchscreen.tap(start.x, start.y);
  const place = Probe.point(await probe.next('probe ask', 30000));
  const resting = await sample(page, 3000);
  await page.touchscreen.tap(place.x, place.y);
  const answering = await sample(page, 2000);
  for (const [name, s] of [['at rest', resting], ['answering', answering]]) {
    console.log(`in play, ${name}: frame work median ${median(s.work).toFixed(2)} ms, ` +
      `frame to frame median ${median(s.gaps).toFixed(1)} ms (${s.work.length} frames)`);
  }
  const renderer = await page.evaluate(() => (window.Module.wlGl ? 'webgl' : 'canvas'));
  console.log(`renderer: ${renderer}, canvas ${phone.viewport.width * 2}x${phone.viewport.height * 2}`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
