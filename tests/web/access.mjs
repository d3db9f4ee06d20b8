// Every pupil can play in the browser: with the keyboard alone (no mouse or touch event) a
// point-at level and a multiple-choice level from the main menu to the end panel and back;
// a screen reader finds the menu's buttons by their Dutch names in the accessibility tree
// and hears the question and its feedback in the live region; axe-core finds no serious or
// critical fault on the menu or in a level. Screenshots of the focus ring, the signs and the
// larger text at 390x844 go to the folder given.
//   node tests/web/access.mjs SITE_FOLDER SCREENSHOT_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { open, Probe, check, run } from './browser.mjs';

const [site, shots] = process.argv.slice(2);
if (!site || !shots) {
  console.error('usage: node tests/web/access.mjs SITE_FOLDER SCREENSHOT_FOLDER');
  process.exit(2);
}
fs.mkdirSync(shots, { recursive: true });
let axePath;
try {
  axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
} catch {
  console.log('SKIP: axe-core is missing: run (cd tests/web && npm ci), as ./test does');
  process.exit(77);
}
const { browser, server, url } = await open(site);

// The page's accessibility tree as the browser gives it to a screen reader.
async function tree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored).map((n) => ({ role: n.role?.value, name: n.name?.value || '' }));
}

async function buttons(page) {
  return (await tree(page)).filter((n) => n.role === 'button' || n.role === 'switch').map((n) => n.name);
}

async function axe(page, where) {
  await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() => window.axe.run(document));
  const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  check(bad.length === 0, `axe-core on ${where}: ` + bad.map((v) => `${v.id} (${v.impact}): ${v.help}`).join('; '));
  return result.violations.length;
}

const live = (page) => page.evaluate(() => document.getElementById('wl-live').textContent);
// Waits for the live region to say what passes the test (a screen reader reads each change).
async function says(page, test, what) {
  for (let i = 0; i < 40; i++) {
    if (test(await live(page))) return;
    await page.waitForTimeout(50);
  }
  throw new Error(`the live region says "${await live(page)}", not ${what}`);
}
const focusedName = (page) => page.evaluate(() => {
  const a = document.activeElement;
  return a && a.closest('#wl-controls') ? a.textContent : '';
});

await run(browser, server, async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  // Pointer events would make the test a lie: any that reaches the page fails it.
  await page.addInitScript(() => {
    window.wlPointerEvents = 0;
    for (const type of ['mousedown', 'mouseup', 'click', 'touchstart', 'touchend', 'pointerdown']) {
      window.addEventListener(type, (e) => { if (e.isTrusted && e.detail !== 0) window.wlPointerEvents++; }, true);
    }
  });
  const probe = new Probe(page);
  await page.goto(`${url}?seed=7&probe=1`);
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
  await probe.button('Speel');

  // The menu as a screen reader finds it.
  const menu = await buttons(page);
  for (const name of ['Speel', 'Topscores', 'Opties', 'Info', 'Stoppen']) {
    check(menu.some((b) => b.startsWith(name)), `no button "${name}" in the accessibility tree: ${menu.join(', ')}`);
  }
  const all = await tree(page);
  check(all.some((n) => n.role === 'main'), 'no main landmark');
  check(all.some((n) => n.role === 'status'), 'no live region');
  check(await page.evaluate(() => document.documentElement.lang) === 'nl', 'the page is not Dutch');
  await axe(page, 'the main menu');

  const key = async (k, times = 1) => {
    for (let i = 0; i < times; i++) {
      await page.keyboard.press(k);
      await page.waitForTimeout(60);
    }
  };
  // Tabs until the focused control's name passes the test (at most a lap of 30).
  const tabTo = async (test, what) => {
    for (let i = 0; i < 30; i++) {
      const name = await focusedName(page);
      if (test(name)) return name;
      await key('Tab');
      await page.waitForTimeout(60);
    }
    throw new Error(`no control ${what} by Tab; last "${await focusedName(page)}"`);
  };

  await key('Tab');
  await page.waitForTimeout(200);
  check((await focusedName(page)) === 'Speel', `Tab focuses "${await focusedName(page)}", not Speel`);
  await page.screenshot({ path: path.join(shots, 'focus-ring-390x844.png') });

  // Into world 2 (the carousel opens at world 1 on a first start) and its first level.
  const toLevel = async (level) => {
    await tabTo((n) => n === 'Speel', 'Speel');
    let mark = probe.lines.length;
    await key('Enter');
    const world = Number((await probe.next('probe world ', 20000, mark)).split(' ')[2]);
    if (world !== 2) {
      mark = probe.lines.length;
      await key(world < 2 ? 'ArrowRight' : 'ArrowLeft', Math.abs(world - 2));
      await probe.next('probe world 2', 20000, mark);
    }
    await page.waitForTimeout(800);
    await key('Enter');
    await probe.button(`Level2,${level}`, 30000);
    await page.waitForTimeout(2600);  // the level buttons drop in
    await tabTo((n) => n.startsWith(`Level ${level}:`), `of level ${level}`);
    await key('Enter');
    await probe.next('probe start', 30000);
    await page.waitForTimeout(300);
  };

  // A point-at level: arrows from place to place, Enter answers.
  console.log('keyboard, a point-at level:');
  const seen = probe.lines.length;
  await toLevel(1);
  await axe(page, 'a level');
  await key('Enter');  // Start!
  let asked = 0;
  let from = seen;
  for (;;) {
    const next = await Promise.race([probe.next('probe ask ', 20000, from), probe.next('probe finished', 20000, from)]);
    if (next === 'probe finished') break;
    from = probe.lines.length;
    const target = Probe.point(next);
    if (asked === 0) {
      await says(page, (t) => t.startsWith('Waar'), 'the question');
    }
    // Greedy by the arrow of the larger offset, another one where a place comes round again.
    const visited = new Map();
    let at = null;
    for (let step = 0; step < 80; step++) {
      const place = probe.lines.slice(seen).reverse().find((l) => l.startsWith('probe place '));
      at = place ? Probe.point(place) : null;
      if (at && at.name === target.name) break;
      // Both where the camera shows them now (it follows the ring).
      const asked = Probe.point(probe.lines.slice(from - 1).reverse().find((l) => l.startsWith('probe ask ')));
      const dx = at ? asked.x - at.x : 1, dy = at ? asked.y - at.y : 0;
      const order = Math.abs(dx) > Math.abs(dy)
        ? [dx > 0 ? 'ArrowRight' : 'ArrowLeft', dy > 0 ? 'ArrowDown' : 'ArrowUp']
        : [dy > 0 ? 'ArrowDown' : 'ArrowUp', dx > 0 ? 'ArrowRight' : 'ArrowLeft'];
      const tries = at ? (visited.get(at.name) || 0) : 0;
      if (at) visited.set(at.name, tries + 1);
      const all4 = [...order, ...['ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown'].filter((k) => !order.includes(k))];
      await key(all4[tries % 4]);
      await page.waitForTimeout(700);  // the camera may follow, and the probe report again
    }
    check(at && at.name === target.name, `the arrows did not reach ${target.name}: ` + probe.lines.slice(-25).join(" / "));
    const before = probe.lines.length;
    await key('Enter');
    const feedback = await probe.next('probe feedback', 5000, before);
    check(feedback === 'probe feedback Goed.', `Enter on ${target.name} gave '${feedback}'`);
    if (asked === 0) {
      await says(page, (t) => t.includes('Goed.'), 'the feedback');
      await page.screenshot({ path: path.join(shots, 'sign-right-390x844.png') });
    }
    asked++;
    from = probe.lines.length;
  }
  check(asked > 3, `only ${asked} questions`);
  await says(page, (t) => /sterren|ster\b/.test(t), 'the end result');
  await tabTo((n) => n === 'Menu', 'Menu');
  await key('Enter');
  await probe.button('Level2,1', 30000);
  console.log(`  ${asked} places by arrows, back in the level menu`);

  // A multiple-choice level: Enter on the first answer, then keys 1 to 4; one answer wrong on purpose.
  console.log('keyboard, a multiple-choice level:');
  await key('Escape');
  await key('Escape');
  await probe.button('Speel', 20000);
  const mcFrom = probe.lines.length;
  await toLevel(2);
  await key('Enter');
  asked = 0;
  from = mcFrom;
  let signedWrong = false, shotWrong = false;
  for (;;) {
    const next = await Promise.race([
      probe.nextWhere((l) => /^probe answer .* [1-4]$/.test(l), 20000, from), probe.next('probe finished', 20000, from)]);
    if (next === 'probe finished') break;
    from = probe.lines.length;
    const words = next.split(' ');
    const right = Number(words.pop()) - 1;
    const answer = words.slice(2).join(' ');
    const names = await buttons(page);
    check(names.includes(answer), `the answer ${answer} is not among the buttons a screen reader finds: ${names.join(', ')}`);
    let answered = false;
    if (asked === 0) {
      // After Start! the focus is on the first answer, so Enter answers (it once paused).
      const before = probe.lines.length;
      await key('Enter');
      const feedback = await probe.next('probe feedback', 5000, before);
      check((feedback === 'probe feedback Goed.') === (right === 0), `Enter on the first answer gave '${feedback}'`);
      answered = right === 0;
      signedWrong = !answered;
    } else if (!signedWrong) {
      const before = probe.lines.length;
      await key(String(right === 0 ? 2 : 1));
      await probe.next('probe feedback', 5000, before);
      signedWrong = true;
    }
    if (signedWrong && !shotWrong) {
      shotWrong = true;
      await page.waitForTimeout(150);
      await page.screenshot({ path: path.join(shots, 'sign-wrong-390x844.png') });
      check((await buttons(page)).some((n) => n.startsWith('\u2717')), 'the wrong answer has no cross');
    }
    if (answered) {
      asked++;
      from = probe.lines.length;
      continue;
    }
    const before = probe.lines.length;
    await key(String(right + 1));
    const feedback = await probe.next('probe feedback', 5000, before);
    check(feedback === 'probe feedback Goed.', `key ${right + 1} for ${answer} gave '${feedback}'`);
    asked++;
    from = probe.lines.length;
  }
  check(asked > 3, `only ${asked} multiple-choice questions`);
  await page.waitForTimeout(1500);
  await tabTo((n) => n === 'Menu', 'Menu');
  await key('Enter');
  await probe.button('Level2,1', 30000);
  console.log(`  ${asked} answers by keys 1-4, back in the level menu`);
  check(await page.evaluate(() => window.wlPointerEvents) === 0, 'a pointer event reached the page');

  // Larger text, switched on in the options by keys.
  await key('Escape');
  await key('Escape');
  await probe.button('Speel', 20000);
  await tabTo((n) => n === 'Opties', 'Opties');
  await key('Enter');
  await page.waitForTimeout(400);
  await tabTo((n) => n === 'Grotere tekst', 'Grotere tekst');
  await key('Enter');
  await page.waitForTimeout(400);
  const larger = await page.evaluate(() => {
    const b = Array.from(document.querySelectorAll('#wl-controls button')).find((x) => x.textContent === 'Grotere tekst');
    return b ? b.getAttribute('aria-checked') : null;
  });
  check(larger === 'true', `the switch Grotere tekst says ${larger}`);
  await page.screenshot({ path: path.join(shots, 'larger-text-options-390x844.png') });
  await key('Escape');
  await page.waitForTimeout(600);
  await page.screenshot({ path: path.join(shots, 'larger-text-menu-390x844.png') });
  return `${asked} multiple-choice answers; screenshots in ${shots}`;
});
