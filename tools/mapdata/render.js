// Draws the asset to PNG files for a look at the result:
//   node render.js [out-folder]    (worlds 1, 3, 9, 13 and 15 on a phone, portrait and landscape)
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { readAsset } from './lib/asset.js';
import { ASSET } from './build.js';

const require = createRequire(import.meta.url);

const COLOURS = {
  water: '#a9cbe3', neighbour: '#e4e1da', land: '#f4efdc',
  province: {
    GRONINGEN: '#e9dcc0', FRIESLAND: '#dfe7c6', DRENTHE: '#f0e3cf', OVERIJSSEL: '#e3dcc9', FLEVOLAND: '#f2ead2',
    GELDERLAND: '#e6e9cd', UTRECHT: '#efdcd3', NOORDHOLLAND: '#f1e6c7', ZUIDHOLLAND: '#e2e4d2',
    ZEELAND: '#efe2c4', NOORDBRABANT: '#e8dfcd', LIMBURG: '#eae6c5',
  },
  coast: '#5d7f99', border: '#a69f8f', place: '#6b3f2a', region: '#4f7a3a', waterPoint: '#1f5f99',
  river: '#5b93c7', dam: '#b9ab8a',
};
// Lines never thinner than this on the screen, as in the game (pixels).
const MIN_LINE_PX = { river: 2.5, canal: 1.8, dam: 2.5 };

function svgFor(asset, view, widthPx, heightPx, highlight) {
  const span = asset.canvas.height / view.targetZoom;
  const [cx, cy] = view.targetOffset;
  const w = widthPx >= heightPx ? span : (span * widthPx) / heightPx;
  const h = widthPx >= heightPx ? (span * heightPx) / widthPx : span;
  const s = widthPx / w;
  const X = (x) => ((x - (cx - w / 2)) * s).toFixed(1);
  const Y = (y) => ((cy + h / 2 - y) * s).toFixed(1);
  const pathOf = (rings) => rings.map((r) => `M${r.map(([x, y]) => `${X(x)},${Y(y)}`).join('L')}Z`).join('');
  const parts = [`<svg xmlns="http://www.w3.org/2000/svg" width="${widthPx}" height="${heightPx}">`,
    `<rect width="100%" height="100%" fill="${COLOURS.water}"/>`];
  for (const m of asset.meshes) {
    if (m.kind === 'water' || m.kind === 'land') continue;
    const fill = m.kind === 'neighbour' ? COLOURS.neighbour : COLOURS.province[m.name];
    const dim = highlight && m.kind === 'province' && m.name !== highlight ? ' fill-opacity="0.55"' : '';
    parts.push(`<path d="${pathOf(m.rings)}" fill="${fill}"${dim} fill-rule="evenodd" stroke="${COLOURS.border}" stroke-width="0.8"/>`);
  }
  for (const l of asset.lines) {
    const px = Math.max(l.width * s, MIN_LINE_PX[l.kind]);
    const colour = l.kind === 'dam' ? COLOURS.dam : COLOURS.river;
    parts.push(`<path d="M${l.points.map(([x, y]) => `${X(x)},${Y(y)}`).join('L')}" fill="none" stroke="${colour}" stroke-width="${px.toFixed(2)}" stroke-linejoin="round" stroke-linecap="round"/>`);
  }
  const land = asset.meshes.find((m) => m.kind === 'land');
  parts.push(`<path d="${pathOf(land.rings)}" fill="none" stroke="${COLOURS.coast}" stroke-width="1.2"/>`);
  const places = new Set(view.places);
  for (const p of asset.points) {
    if (!places.has(p.name)) continue;
    const [x, y] = view.overridesKm[p.name] ?? p.xy;
    const colour = p.type === 'WATER' ? COLOURS.waterPoint : p.type === 'REGION' ? COLOURS.region : COLOURS.place;
    const r = { XL: 6, L: 5, M: 4, S: 3.2, XS: 2.6 }[p.size];
    parts.push(`<circle cx="${X(x)}" cy="${Y(y)}" r="${r}" fill="${colour}" stroke="#fff" stroke-width="1"/>`);
  }
  parts.push('</svg>');
  return parts.join('');
}

export function render(outDir, maps = ['PROVINCIES_MAP', 'FRIESLAND_MAP', 'GELDERLAND_MAP', 'NOORDBRABANT_MAP', 'WATEREN_MAP']) {
  const { Resvg } = require('@resvg/resvg-js');
  const asset = readAsset(ASSET);
  fs.mkdirSync(outDir, { recursive: true });
  const written = [];
  for (const map of maps) {
    const view = asset.views.find((v) => v.map === map);
    const province = map.replace('_MAP', '');
    for (const [label, w, h] of [['landscape', 960, 540], ['portrait', 540, 960]]) {
      const file = path.join(outDir, `${map.toLowerCase()}-${label}.png`);
      const svg = svgFor(asset, view, w, h, asset.meshes.some((m) => m.name === province && m.kind === 'province') ? province : null);
      fs.writeFileSync(file, new Resvg(svg).render().asPng());
      written.push(file);
    }
  }
  return written;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  for (const f of render(process.argv[2] ?? 'out')) console.log(f);
}
