import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'fs';
import { build, serialize, ASSET } from '../build.js';
import { readCatalogue } from '../lib/catalogue.js';
import { encodeAsset, decodeAsset } from '../lib/binary.js';

test("the game's question tables read as the game reads them", () => {
  const tables = readCatalogue();
  assert.equal(tables.length, 16);
  const all = tables.flatMap((t) => t.questions);
  assert.equal(all.find((q) => q.name === 'Nederweert').mapName, 'NEDERWEERT');
  assert.equal(all.find((q) => q.name === "'t Gooi").mapName, 'TGOOI');
  assert.equal(all.find((q) => q.name === 'Denekamp').mapName, 'DENNEKAMP');
});

test('the committed asset is what the tool builds from the committed data, and small', () => {
  const bytes = serialize(build({ log: () => {} }).asset);
  assert.ok(bytes.equals(fs.readFileSync(ASSET)), 'assets/map/nederland.map is stale: run node build.js');
  assert.ok(bytes.length < 200 * 1024, `${(bytes.length / 1024).toFixed(0)} KB`);
});

test('the file form gives back every field, corners stored once; the reader cuts the polygons', () => {
  const asset = {
    unitsPerKm: 100, origin: { rdX: 146000000, rdY: 463000000 }, attribution: '© test', canvas: { width: 700, height: 710 },
    zoomBounds: [1.026, 59.167],
    meshes: [
      { kind: 'land', name: 'NEDERLAND', vertices: [0, 0, 1000, 0, 1000, 1000, 0, 1000], rings: [0], polygons: [1] },
      // A square with a hole, and a second polygon.
      { kind: 'province', name: 'UTRECHT', vertices: [0, 0, 1000, 0, 1000, 1000, 0, 1000, 200, 200, 200, 400, 400, 400,
        2000, 0, 3000, 0, 3000, 1000], rings: [0, 4, 7], polygons: [2, 1] },
    ],
    lines: [{ name: 'KROMMERIJN', kind: 'canal', width: 0.03, points: [0, 0, -300, 100, 500, -50] }],
    points: [{ name: 'ZEIST', x: 250, y: -50, type: 'PLACE', size: 'L', province: 'UTRECHT', area: false, source: 'G' },
      { name: 'NEDERLAND', x: -7, y: 0, type: 'REGION', size: 'XL', province: '', area: true, source: 'H' }],
    views: [{ map: 'UTRECHT_MAP', targetOffset: [5.5, -5], targetZoom: 6.5, places: ['ZEIST'], overrides: { ZEIST: [100, -200] } }],
  };
  const bytes = encodeAsset(asset);
  const back = decodeAsset(bytes);
  const f32 = (v) => Math.fround(v);
  assert.deepEqual(back.zoomBounds, asset.zoomBounds.map(f32));
  assert.deepEqual(back.points, asset.points);
  assert.deepEqual(back.views, asset.views);
  assert.deepEqual(back.lines, [{ ...asset.lines[0], width: f32(0.03) }]);
  const area = (v, t) => t.reduce((sum, _, i) => (i % 3 ? sum : sum + Math.abs(
    (v[2 * t[i + 1]] - v[2 * t[i]]) * (v[2 * t[i + 2] + 1] - v[2 * t[i] + 1]) -
    (v[2 * t[i + 1] + 1] - v[2 * t[i] + 1]) * (v[2 * t[i + 2]] - v[2 * t[i]])) / 2), 0);
  back.meshes.forEach((m, k) => {
    const original = asset.meshes[k];
    assert.deepEqual([m.kind, m.name, m.vertices, m.rings, m.polygons],
      [original.kind, original.name, original.vertices, original.rings, original.polygons]);
  });
  assert.equal(area(back.meshes[1].vertices, back.meshes[1].triangles), 1000 * 1000 - 200 * 200 / 2 + 1000 * 1000 / 2);
  // The province's square repeats the land's corners: only its hole's and its triangle's are new.
  const once = encodeAsset({ ...asset, meshes: [asset.meshes[0]] });
  assert.ok(bytes.length - once.length < 40, `${bytes.length - once.length} bytes for the second mesh`);
  assert.throws(() => decodeAsset(bytes.subarray(0, bytes.length - 1)), /ends early/);
});
