// Compresses the page's files once, at build time, for servers that send them as they are
// (tools/web/serve.mjs does): FILE.br (brotli, best) and FILE.gz (gzip, best) beside each
// file that compresses, made anew only when the file is newer.
//   node tools/web/compress.mjs SITE_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

// Fonts and pictures are compressed in their own form already.
export const COMPRESSED = ['.html', '.js', '.wasm', '.map', '.json', '.webmanifest', '.txt'];

function filesBelow(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesBelow(file) : [file];
  });
}

export function compressSite(site) {
  let made = 0;
  for (const file of filesBelow(site)) {
    if (!COMPRESSED.includes(path.extname(file))) continue;
    const bytes = fs.readFileSync(file);
    const changed = fs.statSync(file).mtimeMs;
    const forms = [
      [file + '.br', () => zlib.brotliCompressSync(bytes, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
      })],
      [file + '.gz', () => zlib.gzipSync(bytes, { level: 9 })],
    ];
    for (const [target, compress] of forms) {
      if (fs.existsSync(target) && fs.statSync(target).mtimeMs >= changed) continue;
      fs.writeFileSync(target, compress());
      made += 1;
    }
  }
  return made;
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [site] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node tools/web/compress.mjs SITE_FOLDER');
    process.exit(2);
  }
  compressSite(site);
}
