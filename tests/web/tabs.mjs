// Two tabs of the game in one browser: the first owns the storage, the second says so in Dutch
// and hands what it finishes to the first; each finishes a level of its own and both results
// are in the storage. When the first tab goes, the second owns the storage: it reads it afresh
// (the first tab's last writes stay) and writes what it could not hand over on top.
//   node tests/web/tabs.mjs SITE_FOLDER
import { open, Probe, check, run } from './browser.mjs';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tests/web/tabs.mjs SITE_FOLDER');
  process.exit(2);
}
const { browser, server, url } = await open(site);

const stored = (page) => page.evaluate(() => window.localStorage.getItem('waarligt/prefs.txt') || '');
const stars = (text, level) => {
  const found = new RegExp(`(?:^| ; )${level.replace(',', '\\,')}StarsEarnedHighest : (\\d+) : Int32`).exec(text);
  return found ? Number(found[1]) : 0;
};

// Opens a level in a new tab of the context.
async function openLevel(context, level) {
  const page = await context.newPage();
  const probe = new Probe(page);
  await page.goto(`${url}?level=${level}&seed=7&probe=1`);
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
  return { page, probe };
}

// Plays the level to its end (from the `from`-th probe line on), every question answered at
// the asked place.
async function finish({ page, probe }, from = 0) {
  await page.bringToFront();  // headless chromium draws the front page only
  const start = Probe.point(await probe.next('probe start', 30000, from));
  await page.touchscreen.tap(start.x, start.y);
  let current = '';
  for (let asked = 0; ; asked++) {
    check(asked < 100, 'more than 100 questions');
    // The next place asked (its line once the camera rests on it), or the end.
    const next = await probe.nextWhere((l) => (l.startsWith('probe ask ') && Probe.point(l).name !== current) ||
      l === 'probe finished', 30000, from, 'the next question or the end');
    if (next === 'probe finished') return asked;
    const place = Probe.point(next);
    current = place.name;
    const before = probe.lines.length;
    await page.touchscreen.tap(place.x, place.y);
    const line = await probe.nextWhere((l) => l.startsWith('probe feedback') || l === 'probe finished', 15000, before);
    check(line === 'probe feedback Goed.' || line === 'probe finished', `${place.name} at ${place.x},${place.y}: ${line}`);
    from = probe.lines.indexOf(line, before);
  }
}

const progressItems = (text, level) => {
  const found = new RegExp(`(?:^| ; )progress${level.replace(',', '\\,')} : (.*?) : String`).exec(text);
  return found ? (found[1].match(/"n"/g) || []).length : 0;
};
const notice = (page) => page.evaluate(() => {
  const box = document.getElementById('wl-notice');
  return box && !box.hidden ? box.textContent : '';
});
async function storedWhen(page, test) {
  let text = await stored(page);
  for (let i = 0; i < 50 && !test(text); i++) {
    await page.waitForTimeout(100);
    text = await stored(page);
  }
  return text;
}

await run(browser, server, async () => {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true });
  const first = await openLevel(context, '2,1');
  const second = await openLevel(context, '3,1');
  check(await notice(first.page) === '', `the first tab says: ${await notice(first.page)}`);
  const told = await notice(second.page);
  check(/ook in een ander tabblad open/.test(told), `the second tab is not told of the first: '${told}'`);
  console.log(`second tab told: "${told}"`);

  // The second tab finishes its level: the first writes it.
  const answers = await finish(second);
  let text = await storedWhen(first.page, (t) => stars(t, '3,1') > 0);
  check(stars(text, '3,1') > 0, `the second tab's level 3,1 is not stored:\n${text.slice(0, 300)}`);
  console.log(`3,1 finished in the second tab (${answers} answers): stored by the first`);

  // It plays the level again while the first tab cannot be reached; the first finishes its
  // own level and goes. The second then owns the storage: it reads it afresh and writes its
  // second play on top, keeping the first tab's level.
  await second.page.evaluate(() => {
    BroadcastChannel.prototype.postMessage = () => { throw new DOMException('gone', 'InvalidStateError'); };
  });
  const again = await second.probe.button('AgainButton');
  const from = second.probe.lines.length;
  await second.page.touchscreen.tap(again.x, again.y);
  await finish(second, from);
  await finish(first);
  text = await storedWhen(first.page, (t) => stars(t, '2,1') > 0);
  check(stars(text, '2,1') > 0, `the first tab's level 2,1 is not stored`);
  check(progressItems(text, '3,1') === 1, 'the second play of 3,1 reached the storage while the owner was out of reach');
  await first.page.close({ runBeforeUnload: true });
  for (let i = 0; i < 50 && !(await second.page.evaluate(() => window.Module.wlStore.owned)); i++)
    await second.page.waitForTimeout(100);
  check(await second.page.evaluate(() => window.Module.wlStore.owned), 'the second tab did not become the owner');
  check(await notice(second.page) === '', 'the second tab still says another tab owns the storage');
  text = await storedWhen(second.page, (t) => progressItems(t, '3,1') === 2);
  check(stars(text, '2,1') > 0, `the new owner lost the first tab's level 2,1:\n${text.slice(0, 300)}`);
  check(progressItems(text, '3,1') === 2, `the new owner did not write its second play of 3,1:\n${text.slice(0, 300)}`);
  console.log('the first tab finished 2,1 and closed: the second owns the storage, wrote its second play of 3,1, kept 2,1');

  // The second play's flush could not be handed over: the one error the game logs for it.
  const errors = [...first.probe.errors, ...second.probe.errors].filter((e) => !/could not be written/.test(e));
  check(errors.length === 0, 'errors on the pages:\n  ' + errors.join('\n  '));
  await context.close();
});
