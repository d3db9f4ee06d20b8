// The browser's half of the round trip of a list of places between the desktop and the
// browser build, in Debian's chromium. The desktop's list (its file and its link, made in the
// desktop's edit mode) is opened in the browser twice, from the link the page starts with and
// from the file chosen with "Kies bestand"; each time "Delen" in the browser must give back the
// same places at the same points. Then the browser makes a list of its own in edit mode and
// hands its file and link to the desktop (tests/e2e/share_list.sh).
//   node tests/web/share.mjs SITE_FOLDER WORK_FOLDER
// Reads WORK/desktop.json and WORK/desktop.link; writes WORK/browser.json, WORK/browser.link.
import fs from 'node:fs';
import path from 'node:path';
import { open, Probe, check, run } from './browser.mjs';

const [site, work] = process.argv.slice(2);
if (!site || !work) {
  console.error('usage: node tests/web/share.mjs SITE_FOLDER WORK_FOLDER');
  process.exit(2);
}
const desktopFile = path.join(work, 'desktop.json');
const desktopLink = fs.readFileSync(path.join(work, 'desktop.link'), 'utf8').trim();
const desktopList = JSON.parse(fs.readFileSync(desktopFile, 'utf8'));
const { browser, server, url } = await open(site);

// The places as the game compares them: every member, the points exact.
const places = (list) => JSON.stringify(list.places);

async function editMode(query) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
  const page = await context.newPage();
  const probe = new Probe(page);
  await page.goto(url + query);
  await probe.next('probe edit ready', 60000);
  // Taps and typed text take effect with the next frame: one waits for the other, as a player's
  // hands do.
  const press = async (name) => {
    const at = await probe.button(name);
    await page.mouse.click(at.x, at.y);
    await page.waitForTimeout(200);
  };
  const type = async (text) => {
    await page.keyboard.type(text);
    await page.waitForTimeout(300);
  };
  return { context, page, probe, press, type };
}

// "Delen": the downloaded file's list and the link put on the clipboard.
async function share({ page, probe, press }) {
  const before = probe.lines.length;
  const [download] = await Promise.all([page.waitForEvent('download'), press('ShareButton')]);
  await probe.nextWhere((l) => l.startsWith('probe lists ') && l.includes('De link staat op het klembord.'), 10000,
    before, 'the link on the clipboard');
  const file = await download.path();
  const link = await page.evaluate(() => navigator.clipboard.readText());
  return { name: download.suggestedFilename(), text: fs.readFileSync(file, 'utf8'), link };
}

async function add({ probe, press }, count) {
  const before = probe.lines.length;
  await press('AddListButton');
  await probe.next(`probe lists ${count} plaatsen toegevoegd aan Friesland.`, 10000, before);
}

await run(browser, server, async () => {
  const count = desktopList.places.length;
  const summary = `probe lists ${count} plaatsen voor Friesland van '${desktopList.title}'. / Toevoegen?`;

  // The desktop's link after the page's address: Friesland's edit mode opens and asks.
  const fromLink = await editMode(`?probe=1${desktopLink.slice(desktopLink.indexOf('#'))}`);
  await fromLink.probe.next(summary, 10000);
  check(!fromLink.page.url().includes('lijst='), `the list stays in the address: ${fromLink.page.url()}`);
  await add(fromLink, count);
  const again = await share(fromLink);
  check(places(JSON.parse(again.text)) === places(desktopList), `from the link: ${again.text}`);
  await fromLink.context.close();

  // The desktop's file, chosen in "Lijsten".
  const fromFile = await editMode('?level=3,1&edit=1&probe=1');
  await fromFile.press('ListButton');
  const [chooser] = await Promise.all([fromFile.page.waitForEvent('filechooser'), fromFile.press('PickFileButton')]);
  await chooser.setFiles(desktopFile);
  await fromFile.probe.next(summary, 10000);
  await add(fromFile, count);
  await fromFile.press('ListTitleField');
  await fromFile.type(desktopList.title);
  const back = await share(fromFile);
  check(places(JSON.parse(back.text)) === places(desktopList), `from the file: ${back.text}`);
  check(back.name === 'lijst-friesland-groep-8-de-meerkoet.json', `the download is named ${back.name}`);
  await fromFile.context.close();

  // A list of the browser's own: a new place made in edit mode, shared.
  const own = await editMode('?level=3,1&edit=1&probe=1');
  await own.press('SearchButton');
  await own.type('Browserhaven');
  await own.page.keyboard.press('Enter');
  await own.probe.next('probe selected Browserhaven', 10000);
  await own.press('ConfirmButton');
  await own.probe.next('probe line "Waar is de plaats Browserhaven?"', 10000);
  await own.press('ListButton');
  await own.press('ListTitleField');
  await own.type('Uit de browser');
  const mine = await share(own);
  const list = JSON.parse(mine.text);
  check(list.places.length === 1 && list.places[0].name === 'Browserhaven', `the browser's list: ${mine.text}`);
  check(mine.link.startsWith(url + '#lijst='), `the link starts with the page: ${mine.link}`);
  fs.writeFileSync(path.join(work, 'browser.json'), mine.text);
  fs.writeFileSync(path.join(work, 'browser.link'), mine.link);

  // The desktop's link pasted into the address of the game already open: only the fragment
  // changes, and the page opens the list as at start, the place made before kept.
  const before = own.probe.lines.length;
  await own.page.evaluate((fragment) => { location.hash = fragment; }, desktopLink.slice(desktopLink.indexOf('#')));
  await own.probe.next(summary, 60000, before);
  check(!own.page.url().includes('lijst='), `the list stays in the address: ${own.page.url()}`);
  const kept = await own.page.evaluate(() => Object.keys(localStorage).map((k) => localStorage.getItem(k)).join());
  check(kept.includes('Browserhaven'), 'the place made before the new link is kept');
  await own.context.close();
  return `${count} places from the desktop by link and by file; 1 place back`;
});
