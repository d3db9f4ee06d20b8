import test from 'node:test';
import assert from 'node:assert/strict';
import { readAsset, meshContains, distanceToLine } from '../lib/asset.js';
import { ASSET } from '../build.js';
import { readCatalogue } from '../lib/catalogue.js';
import { TABLE_WORLD } from '../lib/names.js';

const asset = readAsset(ASSET);
const RIVERS_AND_CANALS = /^(RIVIER|KANAAL)/;
const LAKES = new Set(['MEER', 'MEER_HET', 'WATERS_DE']);
// A marsh with shallow pools behind the Flevoland dike that neither land source cuts out.
const NOT_DRAWN = new Set(['OOSTVAARDERSPLASSEN']);

// [{ mapName, phrase, map }] for every question of every table.
function askedQuestions() {
  return readCatalogue().flatMap((t) => t.questions.map((q) => ({ ...q, map: TABLE_WORLD[t.table].map })));
}

function markerOn(map, name) {
  const view = asset.views.find((v) => v.map === map);
  if (view.overridesKm[name]) return { xy: view.overridesKm[name], own: true };
  return { xy: asset.points.find((p) => p.name === name).xy, own: false };
}

test('every river and canal question has its water drawn as a line within 1 km of its marker', () => {
  const far = [];
  for (const q of askedQuestions().filter((q) => RIVERS_AND_CANALS.test(q.phrase))) {
    const { xy, own } = markerOn(q.map, q.mapName);
    // A map's own point may mean a stretch of another line (the Hollandse IJssel as the IJssel).
    const candidates = own ? asset.lines.filter((l) => l.kind !== 'dam') : asset.lines.filter((l) => l.name === q.mapName);
    if (!candidates.length) {
      far.push(`${q.mapName}: no line`);
      continue;
    }
    const d = Math.min(...candidates.map((l) => distanceToLine(xy, l.points)));
    if (d > 1) far.push(`${q.mapName} on ${q.map}: ${d.toFixed(2)} km`);
  }
  assert.deepEqual(far, []);
});

test('every lake question has its marker on a drawn water area', () => {
  const waters = asset.meshes.find((m) => m.kind === 'water');
  const off = [];
  for (const q of askedQuestions().filter((q) => LAKES.has(q.phrase) && !NOT_DRAWN.has(q.mapName))) {
    const { xy } = markerOn(q.map, q.mapName);
    if (!meshContains(waters, xy)) off.push(`${q.mapName} on ${q.map}`);
  }
  assert.deepEqual(off, []);
});

test('the Afsluitdijk and the Houtribdijk are drawn from shore to shore', () => {
  const land = asset.meshes.find((m) => m.kind === 'land');
  for (const name of ['AFSLUITDIJK', 'HOUTRIBDIJK']) {
    const dam = asset.lines.find((l) => l.name === name && l.kind === 'dam');
    assert.ok(dam, name);
    const length = dam.points.slice(1).reduce((s, p, i) => s + Math.hypot(p[0] - dam.points[i][0], p[1] - dam.points[i][1]), 0);
    assert.ok(length > 15, `${name} is ${length.toFixed(1)} km`);
    for (const end of [dam.points[0], dam.points[dam.points.length - 1]]) {
      const near = [[-0.3, 0], [0.3, 0], [0, -0.3], [0, 0.3], [0, 0]].some(([dx, dy]) => meshContains(land, [end[0] + dx, end[1] + dy]));
      assert.ok(near, `${name} ends off the land at ${end.map((v) => v.toFixed(1))}`);
    }
  }
});
