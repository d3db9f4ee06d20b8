// The CBS generalised province borders (data/provincie_2025.topojson, RD metres), decoded
// into polygons in RD kilometres, one MultiPolygon per province.
import fs from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';
import { openRing } from './geometry.js';

const here = path.dirname(fileURLToPath(import.meta.url));
export const CBS_FILE = path.join(here, '../data/provincie_2025.topojson');

// statnaam of the file -> the game's province name.
export const CBS_NAMES = {
  Groningen: 'GRONINGEN', 'Fryslân': 'FRIESLAND', Drenthe: 'DRENTHE', Overijssel: 'OVERIJSSEL',
  Flevoland: 'FLEVOLAND', Gelderland: 'GELDERLAND', Utrecht: 'UTRECHT', 'Noord-Holland': 'NOORDHOLLAND',
  'Zuid-Holland': 'ZUIDHOLLAND', Zeeland: 'ZEELAND', 'Noord-Brabant': 'NOORDBRABANT', Limburg: 'LIMBURG',
};

// The arcs as absolute RD metres (the file stores them delta-encoded and translated).
export function decodeArcs(topology) {
  const { scale, translate } = topology.transform;
  return topology.arcs.map((arc) => {
    let x = 0;
    let y = 0;
    return arc.map(([dx, dy]) => {
      x += dx;
      y += dy;
      return [x * scale[0] + translate[0], y * scale[1] + translate[1]];
    });
  });
}

// A ring from arc indices (a negative index ~i is arc i backwards); throws where two arcs do
// not meet or the ring does not close, so a damaged copy cannot pass unnoticed.
export function ringFromArcs(arcs, indices, what) {
  const out = [];
  for (const i of indices) {
    const arc = i >= 0 ? arcs[i] : arcs[~i]?.slice().reverse();
    if (!arc) throw new Error(`${what}: arc ${i} does not exist`);
    if (out.length) {
      const [x, y] = out[out.length - 1];
      if (x !== arc[0][0] || y !== arc[0][1]) throw new Error(`${what}: arc ${i} does not join the one before`);
      out.push(...arc.slice(1));
    } else {
      out.push(...arc);
    }
  }
  const [x0, y0] = out[0];
  const [x1, y1] = out[out.length - 1];
  if (x0 !== x1 || y0 !== y1) throw new Error(`${what}: the ring does not close`);
  return out;
}

// { GRONINGEN: [[outer, ...holes], ...], ... } in RD km, rings open; and the arc count.
export function readCbsProvinces(file = CBS_FILE) {
  const topology = JSON.parse(fs.readFileSync(file, 'utf8'));
  const arcs = decodeArcs(topology);
  const provinces = {};
  for (const g of topology.objects.provincie_2025.geometries) {
    const name = CBS_NAMES[g.properties.statnaam];
    if (!name) throw new Error(`CBS borders: unknown province ${g.properties.statnaam}`);
    const polys = g.type === 'MultiPolygon' ? g.arcs : [g.arcs];
    provinces[name] = polys.map((poly) => poly.map((ring) =>
      openRing(ringFromArcs(arcs, ring, g.properties.statnaam).map(([x, y]) => [x / 1000, y / 1000]))));
  }
  return { provinces, arcCount: arcs.length };
}
