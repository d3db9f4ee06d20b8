// Rivers, canals, dams and narrow lakes as lines through the sourced points of
// data/waterways.csv, in RD kilometres.
import path from 'path';
import { fileURLToPath } from 'url';
import { readCsv } from './names.js';
import { findPlace } from './geonames.js';
import { toKm } from './land.js';

const here = path.dirname(fileURLToPath(import.meta.url));
export const LINE_KINDS = ['river', 'canal', 'dam', 'lake'];

// pointOf(mapName, world) -> { lat, lon } of the points table (world: a map with its own
// point, else null). Returns [{ name, kind, width, points: [[x, y] RD km], sources }].
export function readWaterways(pointOf, file = path.join(here, '../data/waterways.csv')) {
  const lines = [];
  for (const row of readCsv(file)) {
    if (!LINE_KINDS.includes(row.kind)) throw new Error(`waterways.csv: ${row.line} has kind ${row.kind}`);
    const width = Number(row.width);
    if (!(width > 0)) throw new Error(`waterways.csv: ${row.line} has no width`);
    if (!row.source) throw new Error(`waterways.csv: ${row.line} ${row.vertex} has no source`);
    let line = lines[lines.length - 1];
    if (!line || line.name !== row.line) {
      if (lines.some((l) => l.name === row.line)) throw new Error(`waterways.csv: the rows of ${row.line} are apart`);
      line = { name: row.line, kind: row.kind, width, points: [], sources: [] };
      lines.push(line);
    }
    if (line.kind !== row.kind || line.width !== width) throw new Error(`waterways.csv: ${row.line} changes kind or width`);
    line.points.push(resolveVertex(row.vertex, pointOf, row.line));
    line.sources.push(row.source);
  }
  for (const l of lines) if (l.points.length < 2) throw new Error(`waterways.csv: ${l.name} has one point`);
  return lines;
}

function resolveVertex(vertex, pointOf, line) {
  const v = vertex.trim();
  if (v.startsWith('@')) {
    const [name, world] = v.slice(1).split('/');
    const p = pointOf(name, world ?? null);
    if (!p) throw new Error(`waterways.csv: ${line} names no point ${v}`);
    return toKm(p.lat, p.lon);
  }
  if (v.startsWith('rd ')) {
    const [x, y] = v.slice(3).trim().split(/\s+/).map(Number);
    if (!Number.isFinite(x) || !Number.isFinite(y)) throw new Error(`waterways.csv: ${line} has a broken position ${v}`);
    return [x, y];
  }
  const numbers = v.split(/\s+/).map(Number);
  if (numbers.length === 2 && numbers.every(Number.isFinite)) return toKm(numbers[0], numbers[1]);
  const [name, province] = v.split('/');
  if (!province) throw new Error(`waterways.csv: ${line} vertex ${v} names no province`);
  const g = findPlace(name, province === 'BE' ? null : province);
  if (!g) throw new Error(`waterways.csv: ${line}: GeoNames has no ${v}`);
  return toKm(g.lat, g.lon);
}

// A lake drawn along its line: the band `width` wide around it as one polygon (mitred
// joins; the lines are gentle enough for that to stay simple).
export function bandPolygon(points, width) {
  const half = width / 2;
  const left = [];
  const right = [];
  const n = points.length;
  const normal = (a, b) => {
    const dx = b[0] - a[0];
    const dy = b[1] - a[1];
    const l = Math.hypot(dx, dy) || 1;
    return [-dy / l, dx / l];
  };
  for (let i = 0; i < n; i++) {
    const nPrev = i > 0 ? normal(points[i - 1], points[i]) : normal(points[0], points[1]);
    const nNext = i < n - 1 ? normal(points[i], points[i + 1]) : nPrev;
    let mx = nPrev[0] + nNext[0];
    let my = nPrev[1] + nNext[1];
    const ml = Math.hypot(mx, my) || 1;
    [mx, my] = [mx / ml, my / ml];
    const length = half / Math.max(0.25, mx * nNext[0] + my * nNext[1]);
    left.push([points[i][0] + mx * length, points[i][1] + my * length]);
    right.push([points[i][0] - mx * length, points[i][1] - my * length]);
  }
  return [[[...left, ...right.reverse()]]];
}
