// Typing on a phone: a tap on edit mode's search button gives the page's hidden input the
// focus (inside the tap, so a phone brings up its keyboard), Dutch and uncorrected; what is
// typed into it reaches the game's field, deleting and a correction's whole new word as well,
// and what the game does to the field's text (a cut at its limit) comes back into the input.
// Enter is the game's: the typed name is looked up.
//   node tests/web/typing.mjs SITE_FOLDER
import { open, Probe, check, run } from './browser.mjs';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tests/web/typing.mjs SITE_FOLDER');
  process.exit(2);
}
const { browser, server, url } = await open(site);

await run(browser, server, async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const probe = new Probe(page);
  await page.goto(`${url}?level=3,1&edit=1&seed=7&probe=1`);
  await page.waitForSelector('body[data-first-frame]', { state: 'attached', timeout: 30000 });
  await probe.next('probe edit ready', 30000);
  const field = (text) => probe.next(`probe field ${text}`, 10000, 0).then(() => true);
  const focused = () => page.evaluate(() => {
    const input = document.activeElement;
    return input && input.id === 'wl-text-input' ? {
      lang: input.lang, autocorrect: input.getAttribute('autocorrect'), spellcheck: input.spellcheck,
      autocomplete: input.autocomplete, value: input.value, opacity: getComputedStyle(input).opacity,
    } : null;
  });

  // The tap on "Zoek" opens the field and focuses the input within the tap's own handler.
  const search = await probe.button('SearchButton');
  await page.evaluate(() => {
    window.wlFocusInGesture = null;
    // After the canvas's own handler of the same touch (this one listens where it bubbles to).
    window.addEventListener('touchend', () => {
      window.wlFocusInGesture = document.activeElement && document.activeElement.id;
    }, { once: true });
  });
  await page.touchscreen.tap(search.x, search.y);
  await field('');
  check(await page.evaluate(() => window.wlFocusInGesture) === 'wl-text-input',
    'the input did not get the focus inside the tap');
  const input = await focused();
  check(input !== null, 'the hidden input does not have the focus while the field is open');
  check(input.lang === 'nl' && input.autocorrect === 'off' && input.spellcheck === false && input.autocomplete === 'off',
    `the input corrects or is not Dutch: ${JSON.stringify(input)}`);
  check(input.opacity === '0', 'the input can be seen');
  console.log('the search field opened: the hidden input has the focus, Dutch, no corrections');

  await page.keyboard.type('Wolvga');
  await field('Wolvga');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await field('Wolv');
  // A phone's correction replaces the word in the input at once.
  await page.evaluate(() => {
    const box = document.getElementById('wl-text-input');
    box.value = 'Wolvega';
    box.dispatchEvent(new InputEvent('input', { inputType: 'insertReplacementText' }));
  });
  await field('Wolvega');
  check((await focused()).value === 'Wolvega', 'the input lost its text');
  console.log('typed, deleted and corrected: the field shows "Wolvega"');

  // Past the field's limit of 60 characters the game cuts the text, and so does the input.
  await page.keyboard.type('x'.repeat(60));
  const cut = 'Wolvega' + 'x'.repeat(53);
  await field(cut);
  await page.waitForFunction((cut) => document.getElementById('wl-text-input').value === cut, cut, { timeout: 5000 });
  console.log('the field cut at 60 characters: the input holds the same');
  for (let i = 0; i < 53; i++) await page.keyboard.press('Backspace');
  await field('Wolvega');

  // Enter ends the typing: the name is looked up and the input lets the focus go.
  const from = probe.lines.length;
  await page.keyboard.press('Enter');
  await probe.nextWhere((l) => l.toLowerCase() === 'probe selected wolvega', 10000, from, 'Wolvega selected');
  await page.waitForFunction(() => document.activeElement === null || document.activeElement.id !== 'wl-text-input',
    null, { timeout: 5000 });
  console.log('Enter: Wolvega found and selected, the input let go of the focus');
  check(probe.errors.length === 0, 'errors on the page:\n  ' + probe.errors.join('\n  '));
  await context.close();
});
