// What the browser tests share: Debian's chromium through playwright-core (never a browser
// of Playwright's own), the page served on 127.0.0.1, and the game's probe lines read from
// the console.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../../tools/web/serve.mjs';

export const SKIP = 77;

// The chromium on PATH, or null.
export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return fs.realpathSync(found);
    } catch {
      // not this one
    }
  }
  return null;
}

// Skips (exit 77) with the reason when the browser, the driver or the page is missing.
export async function open(site) {
  const chromium = findChromium();
  if (!chromium) {
    console.log('SKIP: no chromium on PATH (Debian package chromium; ./test installs it as root)');
    process.exit(SKIP);
  }
  let driver;
  try {
    driver = (await import('playwright-core')).chromium;
  } catch {
    console.log('SKIP: playwright-core is missing: run (cd tests/web && npm ci), as ./test does');
    process.exit(SKIP);
  }
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    console.log(`SKIP: no web build in ${site}: run tools/web/build.sh, as ./test does`);
    process.exit(SKIP);
  }
  const server = await serve(site);
  // The sandbox needs user namespaces that root is not given here.
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  const browser = await driver.launch({ executablePath: chromium, args });
  return { browser, server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Collects a page's probe lines ("probe ask GRONINGENSTAD 180 387") and waits for them.
export class Probe {
  constructor(page) {
    this.lines = [];
    this.errors = [];
    this.warnings = [];  // the game's console warnings (a probe or information line is never one)
    this.logs = [];      // plain console lines that are no probe line: the game's information lines
    this.waiters = [];
    page.on('console', (message) => {
      const text = message.text();
      if (message.type() === 'warning' && !Probe.browsersOwn(text)) this.warnings.push(text);
      if (text.startsWith('probe ')) {
        this.lines.push(text);
        this.waiters = this.waiters.filter((w) => !w(text));
      } else if (message.type() === 'error' || text.startsWith('[error]')) {
        this.errors.push(text);
      } else if (message.type() === 'log') {
        this.logs.push(text);
      }
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  // The first line starting with `prefix` from the `from`-th line on (0: any seen so far).
  next(prefix, timeoutMs = 20000, from = 0) {
    return this.nextWhere((l) => l.startsWith(prefix), timeoutMs, from, `'${prefix}'`);
  }

  nextWhere(test, timeoutMs = 20000, from = 0, what = 'the line looked for') {
    const seen = this.lines.slice(from).find(test);
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${what} within ${timeoutMs} ms; last lines:\n  ` +
        this.lines.slice(-8).join('\n  '))), timeoutMs);
      this.waiters.push((line) => {
        if (!test(line)) return false;
        clearTimeout(timer);
        resolve(line);
        return true;
      });
    });
  }

  // Where the button NAME can be clicked now: its latest "probe button NAME X Y", unless a
  // "probe gone NAME" followed it (then the next report).
  button(name, timeoutMs = 20000) {
    const current = () => {
      for (let i = this.lines.length - 1; i >= 0; i--) {
        const l = this.lines[i];
        if (l === `probe gone ${name}`) return null;
        if (l.startsWith(`probe button ${name} `)) return Probe.point(l);
      }
      return null;
    };
    const deadline = Date.now() + timeoutMs;
    return new Promise((resolve, reject) => {
      const poll = () => {
        const at = current();
        if (at) return resolve(at);
        if (Date.now() > deadline) {
          return reject(new Error(`no button ${name} within ${timeoutMs} ms; last lines:\n  ` + this.lines.slice(-8).join('\n  ')));
        }
        setTimeout(poll, 100);
      };
      poll();
    });
  }

  // Warnings of the browser itself (its GL driver, deprecated audio nodes), not the game's.
  static browsersOwn(text) {
    return /^\[\.WebGL-|GL Driver Message|ScriptProcessorNode is deprecated/.test(text);
  }

  // "probe ask NAME X Y" -> { name, x, y }; "probe start X Y" -> { x, y }.
  static point(line) {
    const parts = line.split(' ');
    const y = Number(parts.pop());
    const x = Number(parts.pop());
    return { name: parts[2], x, y };
  }
}

// Runs a browser test's steps and closes the browser and the server whatever happens: PASS
// (with the note the steps return, if any), or FAIL with the reason and exit code 1.
export async function run(browser, server, steps) {
  try {
    const note = await steps();
    console.log(note ? `PASS (${note})` : 'PASS');
  } catch (error) {
    console.log('FAIL: ' + error.message);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

export function check(ok, what) {
  if (!ok) throw new Error(what);
}
