// Minifies page scripts in place (terser): the game's runtime script (its top-level names too,
// but Module, which the page's boot.js hands it), boot.js and the service worker.
//   node tools/web/minify.mjs SITE_FOLDER FILE...
import fs from 'node:fs';
import path from 'node:path';
import { minify } from 'terser';

const OPTIONS = {
  // Names of the whole file are its own: nothing outside calls into it but through Module.
  'waarligt.js': { toplevel: true, mangle: { reserved: ['Module'] } },
  'boot.js': {},
  'sw.js': { toplevel: true },
};

const [site, ...files] = process.argv.slice(2);
if (!site || !files.length || files.some((f) => !OPTIONS[f])) {
  console.error(`usage: node tools/web/minify.mjs SITE_FOLDER FILE... (of ${Object.keys(OPTIONS).join(', ')})`);
  process.exit(2);
}
for (const file of files) {
  const options = OPTIONS[file];
  const target = path.join(site, file);
  const result = await minify(fs.readFileSync(target, 'utf8'), { compress: { passes: 2 }, ...options });
  fs.writeFileSync(target, result.code);
}
