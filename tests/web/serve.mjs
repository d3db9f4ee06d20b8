// The page's server (tools/web/serve.mjs, what ./play --web runs) as a player meets it: a file
// it cannot open is refused and the server goes on; a busy or a bad port is said in one line.
//   node tests/web/serve.mjs
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const server = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../tools/web/serve.mjs');
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};

// A player's account where the tests run as root, as root may open any file.
const asPlayer = process.getuid && process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};

function start(args) {
  const child = spawn(process.execPath, [server, ...args], { ...asPlayer, stdio: ['ignore', 'pipe', 'pipe'] });
  const out = { stdout: '', stderr: '' };
  child.stdout.on('data', (d) => (out.stdout += d));
  child.stderr.on('data', (d) => (out.stderr += d));
  // Its exit code; 'running' (and stopped) when it is still up after a few seconds.
  const ended = new Promise((resolve) => {
    const timer = setTimeout(() => {
      child.kill();
      resolve('running');
    }, 8000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolve(code);
    });
  });
  return { child, out, ended };
}

async function waitFor(condition, seconds = 10) {
  for (let i = 0; i < seconds * 20 && !condition(); ++i) await new Promise((r) => setTimeout(r, 50));
  return condition();
}

const site = fs.mkdtempSync(path.join(os.tmpdir(), 'waarligt-serve-'));
fs.chmodSync(site, 0o755);
fs.writeFileSync(path.join(site, 'index.html'), 'hallo');
fs.writeFileSync(path.join(site, 'locked.txt'), 'geheim');
fs.chmodSync(path.join(site, 'locked.txt'), 0);

const first = start([site, '0']);
try {
  const listening = await waitFor(() => /serving http:\/\/127\.0\.0\.1:\d+\//.test(first.out.stdout));
  check(listening, `the server did not start: ${first.out.stderr}`);
  if (listening) {
    const port = Number(first.out.stdout.match(/127\.0\.0\.1:(\d+)/)[1]);
    const base = `http://127.0.0.1:${port}`;
    const locked = await fetch(`${base}/locked.txt`).catch((e) => e);
    check(locked.status === 403, `a file it cannot open: ${locked.status ?? locked.message}`);
    const page = await fetch(`${base}/index.html`).catch((e) => e);
    check(page.status === 200 && (await page.text()) === 'hallo', 'the server is gone after a file it could not open');

    const busy = start([site, String(port)]);
    const busyCode = await busy.ended;
    const busyLines = busy.out.stderr.trim().split('\n');
    check(busyCode === 1, `a busy port: exit ${busyCode}`);
    check(busyLines.length === 1 && /in use/.test(busyLines[0]), `a busy port in one line: ${busy.out.stderr}`);
  }
  for (const bad of ['99999', 'abc']) {
    const wrong = start([site, bad]);
    const code = await wrong.ended;
    const lines = wrong.out.stderr.trim().split('\n');
    check(code === 2 && lines.length === 1 && lines[0].includes(bad), `the port ${bad}: exit ${code}, ${wrong.out.stderr}`);
  }
} finally {
  first.child.kill();
  fs.rmSync(site, { recursive: true, force: true });
}

if (failures.length > 0) {
  for (const f of failures) console.error(`FAIL: ${f}`);
  process.exit(1);
}
console.log('PASS: the server refuses what it cannot open and says a bad or busy port in one line');
