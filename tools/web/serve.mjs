// Serves a folder on 127.0.0.1 with node's own http module (no packages):
//   node tools/web/serve.mjs FOLDER [PORT]      PORT 0 or none: a free one
// Prints "serving http://127.0.0.1:PORT/" once it listens. Imported, serve(folder, port)
// gives the server. Files only below the folder; nothing is ever written. A file's brotli or
// gzip form made at build time (FILE.br, FILE.gz: tools/web/compress.mjs) is sent in its place
// to a browser that accepts it.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.map': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
};

// The form of `file` to send: its brotli or gzip form when the browser takes it and the form
// is as new as the file, else the file itself.
function compressedForm(root, file, stat, accepted) {
  const taken = new Set(accepted.split(',').map((part) => part.trim().split(';')).filter(([, ...params]) => {
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return !q || Number(q.slice(2)) > 0;
  }).map(([name]) => name.trim().toLowerCase()));
  let varies = false;
  for (const [suffix, encoding] of [['.br', 'br'], ['.gz', 'gzip']]) {
    let form;
    try {
      const real = fs.realpathSync(file + suffix);
      if (!real.startsWith(root + path.sep)) continue;
      form = fs.statSync(real);
    } catch {
      continue;
    }
    if (!form.isFile() || form.mtimeMs < stat.mtimeMs) continue;
    varies = true;
    if (taken.has(encoding)) return { file: file + suffix, size: form.size, encoding, varies };
  }
  return { file, size: stat.size, encoding: null, varies };
}

export function serve(folder, port = 0) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let relative;
    try {
      relative = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (relative.endsWith('/')) relative += 'index.html';
    const file = path.resolve(root, '.' + relative);
    // Never outside the folder, whatever the address says (.., links).
    let real;
    try {
      real = fs.realpathSync(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    if (real !== root && !real.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    // Looked at first: a pipe or a device is never opened. Opened, then looked at again and
    // streamed from that descriptor: a file that cannot be opened (no permission, gone
    // meanwhile) is an answer, never the end of the server.
    fs.stat(real, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      // The brotli or gzip form is chosen first; whichever file is sent is opened and looked at
      // through that descriptor.
      const form = compressedForm(root, real, stat, request.headers['accept-encoding'] || '');
      fs.open(form.file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK, (error, fd) => {
        if (error) {
          const refused = error.code === 'EACCES' || error.code === 'EPERM';
          response.writeHead(refused ? 403 : 404, { 'Content-Type': 'text/plain' }).end(refused ? 'forbidden' : 'not found');
          return;
        }
        fs.fstat(fd, (error, opened) => {
          if (error || !opened.isFile()) {
            fs.close(fd, () => {});
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
          }
          response.setHeader('Content-Type', TYPES[path.extname(real)] || 'application/octet-stream');
          response.setHeader('Content-Length', opened.size);
          if (form.encoding) response.setHeader('Content-Encoding', form.encoding);
          if (form.varies) response.setHeader('Vary', 'Accept-Encoding');
          // Always asked again: a new build shows at the next load (the service worker keeps
          // its own copies for offline play).
          response.setHeader('Cache-Control', 'no-cache');
          response.writeHead(200);
          if (request.method === 'HEAD') {
            fs.close(fd, () => {});
            response.end();
            return;
          }
          const stream = fs.createReadStream(null, { fd });
          // A read that fails half-way ends this answer only.
          stream.on('error', () => response.destroy());
          response.on('close', () => stream.destroy());
          stream.pipe(response);
        });
      });
    });
  });
  // Trouble with one connection is that connection's.
  server.on('clientError', (error, socket) => socket.destroy());
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

// Why the server cannot listen, in one line.
function listenProblem(error, port) {
  switch (error.code) {
    case 'EADDRINUSE':
      return `port ${port} is in use by another program; give another port (./play --web ${port === 8080 ? 9000 : 8080})`;
    case 'EACCES':
      return `port ${port} may not be used by this user (ports below 1024 need root)`;
    case 'ENOENT':
      return 'the folder is not there (build it first: tools/web/build.sh)';
    default:
      return error.message;
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === fs.realpathSync(process.argv[1])) {
  const [folder, portText] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tools/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const port = portText === undefined || portText === '' ? 0 : Number(portText);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve.mjs: ${portText} is no port (a number from 0 to 65535)`);
    process.exit(2);
  }
  let server;
  try {
    server = await serve(folder, port);
  } catch (error) {
    console.error(`serve.mjs: cannot serve ${folder} on 127.0.0.1:${port}: ${listenProblem(error, port)}`);
    process.exit(1);
  }
  server.on('error', (error) => console.error(`serve.mjs: ${error.message}`));
  console.log(`serving http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
