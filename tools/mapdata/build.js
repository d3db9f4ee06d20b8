// Builds assets/map/nederland.map from the open sources and the hand tables:
//   node build.js            (writes the asset and prints a summary)
import fs from 'fs';
import path from 'path';
import { resolvePoints } from './lib/points.js';
import { PROVINCES } from './lib/geonames.js';
import { repoRoot } from './lib/catalogue.js';
import { loadCountries, projectCountry, shiftPolygons, simplifyPolygons, intersect, union, difference,
  rectangle, toKm } from './lib/land.js';
import { provinceAreas, LAKE_SHORES, LAKE_SHORES_GROWN } from './lib/provinces.js';
import { readWaterways, bandPolygon } from './lib/waterways.js';
import { readCbsProvinces } from './lib/cbs.js';
import { worldViews, cameraSettings, SHORT_SIDE } from './lib/views.js';
import { polygonsBbox, quantizePolygons, triangulate, pointInPolygons, nearestInside } from './lib/geometry.js';
import { encodeAsset } from './lib/binary.js';

export const ASSET = path.join(repoRoot, 'assets/map/nederland.map');
const PER_KM = 100;  // asset coordinates in units of 10 m
const NEIGHBOURS = { BEL: 'BELGIE', DEU: 'DUITSLAND', FRA: 'FRANKRIJK', GBR: 'VERENIGDKONINKRIJK', LUX: 'LUXEMBURG' };

const round = (v, d = 3) => Math.round(v * 10 ** d) / 10 ** d;

export function build({ log = console.log } = {}) {
  const { points, worldPoints } = resolvePoints();
  const countries = loadCountries(['NLD', ...Object.keys(NEIGHBOURS)]);

  // Land of the European Netherlands (the Caribbean parts lie far outside this window).
  const nearby = [-150, 150, 450, 800];
  const lakes = points.filter((p) => p.type === 'WATER' && p.hasArea).map((p) => toKm(p.lat, p.lon));
  const nlRd = projectCountry(countries.NLD, { window: nearby, minHoleArea: 8, minIslandArea: 0.15, keep: lakes });
  const rdBox = polygonsBbox(nlRd);
  const origin = [Math.round((rdBox[0] + rdBox[2]) / 2), Math.round((rdBox[1] + rdBox[3]) / 2)];
  // Around the IJsselmeer and the Markermeer the land source has cut the shores on a grid;
  // there the land is the CBS provinces' own, which follow the shores and carry the dams.
  const cbs = readCbsProvinces().provinces;
  const cbsLand = intersect(union(...Object.values(cbs)), LAKE_SHORES_GROWN);
  // Rivers, canals and dams are lines over the map; lakes too narrow for the land source are
  // bands cut from the land.
  const pointByName = new Map(points.map((p) => [p.mapName, p]));
  const waterways = readWaterways((name, world) =>
    (world && worldPoints.find((w) => w.mapName === name && w.world === world)) || (!world && pointByName.get(name)) || null);
  const lakeBands = waterways.filter((w) => w.kind === 'lake').map((w) => bandPolygon(w.points, w.width));
  const land = shiftPolygons(difference(union(difference(simplifyPolygons(nlRd, 0.1), LAKE_SHORES), cbsLand), ...lakeBands), origin);
  const lines = waterways.filter((w) => w.kind !== 'lake').map((w) => ({ ...w, points: w.points.map(([x, y]) => [x - origin[0], y - origin[1]]) }));

  const at = (lat, lon) => {
    const [x, y] = toKm(lat, lon);
    return [x - origin[0], y - origin[1]];
  };
  for (const p of points) p.xy = at(p.lat, p.lon);
  // A coastal town's point can fall just off the simplified coast: its marker goes onto the
  // land, as an atlas draws it.
  const nudged = [];
  for (const p of points) {
    if (p.type !== 'PLACE' || !p.province || pointInPolygons(p.xy, land)) continue;
    const q = nearestInside(p.xy, land, { reach: 1.5, inset: 0.2 });
    if (!q) throw new Error(`${p.mapName} lies off the land, more than 1.5 km from it`);
    nudged.push(`${p.mapName} ${Math.hypot(q[0] - p.xy[0], q[1] - p.xy[1]).toFixed(2)} km`);
    p.xy = q;
  }
  const worldXY = worldPoints.map((w) => ({ ...w, xy: at(w.lat, w.lon) }));

  const areas = provinceAreas(land, cbs, origin);

  const pointOf = new Map(points.map((p) => [p.mapName, p]));
  const views = worldViews(points, worldXY, areas, land);
  const camera = cameraSettings(views);
  const canvasBox = [-camera.canvas.width / 2, -camera.canvas.height / 2, camera.canvas.width / 2, camera.canvas.height / 2];

  // Neighbouring land, clipped to the canvas; the waters are what no land covers.
  const canvasRect = rectangle(canvasBox);
  const neighbours = {};
  for (const [code, name] of Object.entries(NEIGHBOURS)) {
    if (!countries[code]) continue;
    const rd = projectCountry(countries[code], { window: [-600, -100, 900, 1100], minHoleArea: 3, minIslandArea: 0.5 });
    const shifted = simplifyPolygons(shiftPolygons(rd, origin), 0.5);
    const clipped = intersect(shifted, canvasRect);
    if (clipped.length) neighbours[name] = clipped;
  }
  const allLand = union(land, ...Object.values(neighbours));
  const waters = difference(canvasRect, allLand);

  // Meshes on the 10 m grid.
  const meshes = [];
  const counts = { vertices: 0, triangles: 0 };
  const addMesh = (kind, name, polygons) => {
    const q = quantizePolygons(polygons, PER_KM);
    if (!q.length) return;
    const mesh = triangulate(q);
    counts.vertices += mesh.vertices.length / 2;
    counts.triangles += mesh.triangles.length / 3;
    meshes.push({ kind, name, vertices: mesh.vertices, triangles: mesh.triangles, rings: mesh.rings, polygons: mesh.polygons });
  };
  addMesh('water', 'WATEREN', waters);
  for (const [name, polys] of Object.entries(neighbours)) addMesh('neighbour', name, polys);
  addMesh('land', 'NEDERLAND', land);
  for (const p of PROVINCES) addMesh('province', p, areas[p]);

  const problems = checkPoints({ points, worldXY, views, pointOf, areas, land, waters, neighbours });
  if (problems.length && !process.env.MAPDATA_LENIENT) throw new Error(problems.join('\n'));
  if (problems.length) log(problems.join('\n'));

  // Integer coordinates on the 10 m grid; lib/binary.js gives the file form.
  const asset = {
    unitsPerKm: PER_KM,
    origin: { rdX: origin[0] * 1000, rdY: origin[1] * 1000 },
    attribution: '© OpenStreetMap contributors (ODbL); GeoNames (CC BY 4.0); CBS/PDOK province borders (CC BY 4.0)',
    canvas: camera.canvas,
    zoomBounds: camera.zoomBounds.map((z) => round(z, 3)),
    views: views.map((v) => ({
      map: v.map,
      targetOffset: v.center.map((c) => round(c, 2)),
      targetZoom: round(camera.canvas.height / v.span, 3),
      places: v.places,
      overrides: Object.fromEntries(Object.entries(v.overrides).map(([n, xy]) => [n, xy.map((c) => Math.round(c * PER_KM))])),
    })),
    points: points.map((p) => ({
      name: p.mapName,
      x: Math.round(p.xy[0] * PER_KM),
      y: Math.round(p.xy[1] * PER_KM),
      type: p.type,
      size: p.size,
      province: p.province ?? '',
      area: p.hasArea,
      source: p.source === 'geonames' ? 'G' : 'H',
    })),
    meshes,
    // Rivers, canals and dams; width the real width in km.
    lines: lines.map((l) => ({
      name: l.name, kind: l.kind, width: l.width,
      points: l.points.flatMap(([x, y]) => [Math.round(x * PER_KM), Math.round(y * PER_KM)]),
    })),
  };
  const handUnchecked = points.filter((p) => p.source === 'hand' && p.note.startsWith('unchecked')).length;
  log(`origin RD ${origin[0]} km, ${origin[1]} km; land box ${polygonsBbox(land).map((v) => v.toFixed(1)).join(' ')}`);
  log(`canvas ${camera.canvas.width} x ${camera.canvas.height}, zoom ${asset.zoomBounds.join('..')}`);
  for (const v of asset.views) log(`  ${v.map.padEnd(17)} zoom ${v.targetZoom.toFixed(2).padStart(6)} at ${v.targetOffset.join(', ')}  (${v.places.length} places)`);
  log(`${points.length} points (${points.filter((p) => p.source === 'geonames').length} GeoNames, ${handUnchecked} hand points unchecked)`);
  log(`moved onto the land: ${nudged.join(', ') || 'none'}`);
  log(`${meshes.length} meshes, ${counts.vertices} vertices, ${counts.triangles} triangles`);
  return { asset, points, areas, land, waters, neighbours, views, origin, lines };
}

// What the scenes rely on: every place of a world inside its view on both screens, and every
// water or region that claims an area lying on it.
function checkPoints({ points, worldXY, views, pointOf, areas, land, waters, neighbours }) {
  const problems = [];
  for (const v of views) {
    const halfShort = (v.span * SHORT_SIDE) / 2;  // each axis is the short one on one screen
    for (const n of v.places) {
      const [x, y] = v.overrides[n] ?? pointOf.get(n).xy;
      if (Math.abs(x - v.center[0]) > halfShort || Math.abs(y - v.center[1]) > halfShort) {
        problems.push(`${n} outside the view of ${v.map}`);
      }
    }
  }
  for (const p of points) {
    if (!p.hasArea) continue;
    let inside;
    if (p.type === 'WATER') inside = pointInPolygons(p.xy, waters);
    else if (neighbours[p.mapName]) inside = pointInPolygons(p.xy, neighbours[p.mapName]);
    else if (p.province && p.mapName !== p.province) inside = pointInPolygons(p.xy, areas[p.province]);
    else inside = pointInPolygons(p.xy, p.province ? areas[p.province] : land);
    if (!inside) problems.push(`${p.mapName} lies off its area (${p.type === 'WATER' ? 'the waters' : p.province || 'the land'})`);
  }
  for (const w of worldXY) {
    const p = pointOf.get(w.mapName);
    if (p.hasArea && p.type === 'WATER' && !pointInPolygons(w.xy, waters)) problems.push(`${w.mapName} on ${w.world} lies off the waters`);
  }
  return problems;
}

// The asset's file: its bytes.
export function serialize(asset) {
  return encodeAsset(asset);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const { asset } = build();
  const bytes = serialize(asset);
  fs.mkdirSync(path.dirname(ASSET), { recursive: true });
  fs.writeFileSync(ASSET, bytes);
  console.log(`wrote ${path.relative(repoRoot, ASSET)}: ${(bytes.length / 1024).toFixed(0)} KB`);
}
