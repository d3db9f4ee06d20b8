import test from 'node:test';
import assert from 'node:assert/strict';
import { readAsset, meshContains, distanceToLine } from '../lib/asset.js';
import { ASSET } from '../build.js';
import { readCatalogue } from '../lib/catalogue.js';
import { TABLE_WORLD } from '../lib/names.js';

const asset = readAsset(ASSET);
const provinces = asset.meshes.filter((m) => m.kind === 'province');
const land = asset.meshes.find((m) => m.kind === 'land');

function distanceToMesh(mesh, xy) {
  if (meshContains(mesh, xy)) return 0;
  return Math.min(...mesh.rings.map((ring) => distanceToLine(xy, [...ring, ring[0]])));
}

// The point a world's map shows a question at: the map's own one, else the shared one.
function pointOn(map, mapName) {
  const view = asset.views.find((v) => v.map === map);
  return view.overridesKm[mapName] ?? asset.points.find((p) => p.name === mapName).xy;
}

test("every asked place lies in its world's province, and every water on that province's side", () => {
  const wrong = [];
  for (const table of readCatalogue()) {
    const world = TABLE_WORLD[table.table];
    for (const q of table.questions) {
      const xy = pointOn(world.map, q.mapName);
      const type = asset.points.find((p) => p.name === q.mapName).type;
      if (!world.province) {
        // The country's worlds: places on its land; a province's label in that province.
        const own = provinces.find((m) => m.name === q.mapName);
        if (own ? !meshContains(own, xy) : type === 'PLACE' && !meshContains(land, xy)) wrong.push(`${q.name} on ${world.map}`);
        continue;
      }
      const province = provinces.find((m) => m.name === world.province);
      if (type === 'PLACE' || (type === 'REGION' && meshContains(land, xy))) {
        if (!meshContains(province, xy)) wrong.push(`${q.name} lies outside ${world.province}`);
        continue;
      }
      // A water, or a work out in it: no other province nearer than the world's own.
      const own = distanceToMesh(province, xy);
      const nearer = provinces.filter((m) => m !== province && distanceToMesh(m, xy) < own).map((m) => m.name);
      if (nearer.length) wrong.push(`${q.name} on ${world.map} lies nearer ${nearer.join(' and ')}`);
    }
  }
  assert.deepEqual(wrong, []);
});
