// The stores when the browser will not keep them: storage over its quota, and storage switched
// off (as in some private windows). The game starts, a flush fails, the player reads once why
// in Dutch, and the play goes on in memory.
//   node tests/web/storage.mjs SITE_FOLDER
import { open, Probe, check, run } from './browser.mjs';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tests/web/storage.mjs SITE_FOLDER');
  process.exit(2);
}
const { browser, server, url } = await open(site);

const cases = [
  {
    name: 'over quota',
    // Reads work, every write is refused as a full store refuses it.
    script: () => {
      Storage.prototype.setItem = function () {
        throw new DOMException('full', 'QuotaExceededError');
      };
    },
    notice: /de opslag van deze browser is vol/,
  },
  {
    name: 'switched off',
    script: () => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('denied', 'SecurityError'); },
      });
    },
    notice: /deze browser staat opslaan niet toe/,
  },
];

await run(browser, server, async () => {
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true });
    await context.addInitScript(c.script);
    const page = await context.newPage();
    const probe = new Probe(page);
    await page.goto(`${url}?level=2,1&seed=7&probe=1`);
    await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
    // Leaving the page is a moment the stores are written; twice, the notice stays one.
    for (let i = 0; i < 2; i++) await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    const notices = await page.locator('#wl-notice').allTextContents();
    check(notices.length === 1 && c.notice.test(notices[0]) && /verder spelen/.test(notices[0]),
      `${c.name}: notice ${JSON.stringify(notices)}`);
    await page.locator('#wl-notice').click();
    check(await page.locator('#wl-notice').isHidden(), `${c.name}: the notice stays after a tap`);
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    check(await page.locator('#wl-notice').isHidden(), `${c.name}: the notice came back`);
    // The play goes on.
    const start = Probe.point(await probe.next('probe start'));
    await page.touchscreen.tap(start.x, start.y);
    const place = Probe.point(await probe.next('probe ask', 30000));
    const before = probe.lines.length;
    await page.touchscreen.tap(place.x, place.y);
    await probe.next('probe score 1/', 15000, before);
    const errors = probe.errors.filter((e) => !/FilePrefs|cannot write|stay in memory/.test(e));
    check(errors.length === 0, `${c.name}: errors on the page:\n  ` + errors.join('\n  '));
    console.log(`${c.name}: told once ("${notices[0].slice(0, 60)}..."), played on`);
    await context.close();
  }
});
