// Reads the built asset back into plain polygons and points (km), for the renderer and tests.
import fs from 'fs';
import { decodeAsset } from './binary.js';

export function readAsset(file) {
  const asset = decodeAsset(fs.readFileSync(file));
  const k = 1 / asset.unitsPerKm;
  const pairs = (flat) => {
    const out = [];
    for (let i = 0; i < flat.length; i += 2) out.push([flat[i] * k, flat[i + 1] * k]);
    return out;
  };
  const meshes = asset.meshes.map((m) => {
    const vertices = pairs(m.vertices);
    const rings = m.rings.map((start, i) => vertices.slice(start, m.rings[i + 1] ?? vertices.length));
    return { kind: m.kind, name: m.name, vertices, triangles: m.triangles, rings };
  });
  const lines = asset.lines.map((l) => ({ ...l, points: pairs(l.points) }));
  const points = asset.points.map((p) => ({ ...p, xy: [p.x * k, p.y * k] }));
  const views = asset.views.map((v) => ({
    ...v, overridesKm: Object.fromEntries(Object.entries(v.overrides).map(([n, [x, y]]) => [n, [x * k, y * k]])),
  }));
  return { ...asset, meshes, points, views, lines };
}

// Whether a point lies in one of the mesh's triangles.
export function meshContains(mesh, [x, y]) {
  const v = mesh.vertices;
  const t = mesh.triangles;
  for (let i = 0; i < t.length; i += 3) {
    const [ax, ay] = v[t[i]];
    const [bx, by] = v[t[i + 1]];
    const [cx, cy] = v[t[i + 2]];
    const d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
    const d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
    const d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
    const neg = d1 < 0 || d2 < 0 || d3 < 0;
    const pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// Distance from a point to a polyline (km).
export function distanceToLine([x, y], line) {
  let best = Infinity;
  for (let i = 1; i < line.length; i++) {
    const [ax, ay] = line[i - 1];
    const [bx, by] = line[i];
    const dx = bx - ax;
    const dy = by - ay;
    const t = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy || 1)));
    best = Math.min(best, Math.hypot(ax + t * dx - x, ay + t * dy - y));
  }
  return best;
}
