import { open, Probe } from '/work/wt/i27/tests/web/browser.mjs';
const [site, dprText, secondsText] = process.argv.slice(2);
const { browser, server, url } = await open(site);
function countFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.wlFrames = [];
  window.requestAnimationFrame = (cb) => request((now) => { const s = performance.now(); cb(now); window.wlFrames.push({at: s, work: performance.now() - s}); });
}
try {
  for (const dpr of (dprText || '1,2,3').split(',').map(Number)) {
    const ctx = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: dpr, isMobile: true, hasTouch: true });
    await ctx.addInitScript(countFrames);
    const page = await ctx.newPage();
    const probe = new Probe(page);
    await page.goto(`${url}?level=2,5&seed=7&probe=1`);
    await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
    const start = Probe.point(await probe.next('probe start', 30000));
    await page.touchscreen.tap(start.x, start.y);
    await page.waitForTimeout(1500);
    const session = await ctx.newCDPSession(page);
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 300, y: 300, id: 1 }] });
    const ms = Number(secondsText || 4) * 1000;
    const r = await page.evaluate((ms) => new Promise((res) => { const from = window.wlFrames.length; const t0 = performance.now(); setTimeout(() => { const f = window.wlFrames.slice(from); const w = f.map(x=>x.work).sort((a,b)=>a-b); res({ fps: f.length / ((performance.now() - t0) / 1000), work: w[w.length>>1] }); }, ms); }), ms);
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const size = await page.evaluate(() => { const c = document.getElementById('canvas'); return c.width + 'x' + c.height; });
    console.log(`DPR ${dpr}: ${r.fps.toFixed(1)} frames/s, frame work median ${r.work.toFixed(2)} ms, canvas ${size}`);
    await ctx.close();
  }
} finally { await browser.close(); server.close(); }
