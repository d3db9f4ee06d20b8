import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'fs';
import { readCbsProvinces, decodeArcs, CBS_FILE } from '../lib/cbs.js';
import { readAsset } from '../lib/asset.js';
import { ASSET } from '../build.js';
import { ringArea, pointInPolygons, distanceToRings } from '../lib/geometry.js';

const asset = readAsset(ASSET);
const origin = [asset.origin.rdX / 1000, asset.origin.rdY / 1000];
const areaOf = (polys) => polys.reduce((a, poly) => a + Math.abs(ringArea(poly[0])) -
  poly.slice(1).reduce((h, r) => h + Math.abs(ringArea(r)), 0), 0);

// CBS figures in km² (cbs.nl table 37105, 2015: total, land and inland water). The
// generalised borders leave out the outer water and the large lakes, so a province
// without them must match its total, and one with them lie between its land and its land
// with all inland water. Groningen: total less its outer water (555 km², table 70072ned).
// Utrecht: its total since Leerdam and Zederik joined in 2019.
const WITHIN = { DRENTHE: 2680, OVERIJSSEL: 3421, GELDERLAND: 5136, NOORDBRABANT: 5082, LIMBURG: 2210,
  GRONINGEN: 2960 - 555, UTRECHT: 1560 };
const BETWEEN = { FRIESLAND: [3335, 3335 + 667], FLEVOLAND: [1411, 1411 + 1001], NOORDHOLLAND: [2665, 2665 + 744],
  ZUIDHOLLAND: [2808, 2808 + 447], ZEELAND: [1781, 1781 + 147] };

test('the CBS copy is whole: its arcs join into closed provinces of the published sizes', () => {
  const { provinces, arcCount } = readCbsProvinces();
  assert.equal(arcCount, 99);
  assert.equal(Object.keys(provinces).length, 12);
  for (const [p, km2] of Object.entries(WITHIN)) {
    const a = areaOf(provinces[p]);
    assert.ok(Math.abs(a - km2) / km2 < 0.02, `${p}: ${a.toFixed(0)} km², CBS ${km2}`);
  }
  for (const [p, [low, high]] of Object.entries(BETWEEN)) {
    const a = areaOf(provinces[p]);
    // The bounds of Zuid-Holland predate 2019, when it gave about 110 km² to Utrecht.
    const slack = p === 'ZUIDHOLLAND' ? 120 : 0;
    assert.ok(a >= low - slack && a <= high, `${p}: ${a.toFixed(0)} km², CBS land ${low}, with inland water ${high}`);
  }
});

test('a damaged copy is refused: an arc that does not join fails loudly', () => {
  const topology = JSON.parse(fs.readFileSync(CBS_FILE, 'utf8'));
  topology.arcs[5][2][0] += 100;
  const file = `${process.env.TMPDIR ?? '/tmp'}/cbs-damaged-${process.pid}.topojson`;
  fs.writeFileSync(file, JSON.stringify(topology));
  try {
    assert.throws(() => readCbsProvinces(file), /does not (join|close)/);
  } finally {
    fs.unlinkSync(file);
  }
});

test('province borders on land follow the CBS borders (sampled every 0.5 km)', () => {
  const topology = JSON.parse(fs.readFileSync(CBS_FILE, 'utf8'));
  const arcs = decodeArcs(topology);
  // Arcs used by two provinces are the borders between them.
  const users = arcs.map(() => []);
  for (const g of topology.objects.provincie_2025.geometries) {
    const polys = g.type === 'MultiPolygon' ? g.arcs : [g.arcs];
    for (const poly of polys) for (const ring of poly) for (const i of ring) users[i >= 0 ? i : ~i].push(g.properties.statnaam);
  }
  const land = asset.meshes.find((m) => m.kind === 'land').rings;
  const provinceRings = asset.meshes.filter((m) => m.kind === 'province').flatMap((m) => m.rings);
  const errors = [];
  arcs.forEach((arc, i) => {
    if (users[i].length < 2) return;
    for (let k = 1; k < arc.length; k++) {
      const [ax, ay] = arc[k - 1].map((v) => v / 1000);
      const [bx, by] = arc[k].map((v) => v / 1000);
      const steps = Math.max(1, Math.floor(Math.hypot(bx - ax, by - ay) / 0.5));
      for (let s = 0; s < steps; s++) {
        const p = [ax + ((bx - ax) * s) / steps - origin[0], ay + ((by - ay) * s) / steps - origin[1]];
        if (!land.some((r) => pointInPolygons(p, [[r]]))) continue;
        errors.push(distanceToRings(p, [provinceRings]));
      }
    }
  });
  assert.ok(errors.length > 1000, `${errors.length} samples`);
  errors.sort((a, b) => a - b);
  const median = errors[Math.floor(errors.length / 2)];
  const p95 = errors[Math.floor(errors.length * 0.95)];
  assert.ok(median < 0.3, `median ${median.toFixed(3)} km`);
  assert.ok(p95 < 0.5, `95th percentile ${p95.toFixed(3)} km`);
});
