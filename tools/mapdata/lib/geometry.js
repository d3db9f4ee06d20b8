// Small planar helpers on [x, y] rings (km). Rings are open: the last point is not repeated.
import simplify from 'simplify-js';
import earcut from 'earcut';

export function ringArea(ring) {
  let a = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    a += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
  }
  return a / 2;
}

export function openRing(ring) {
  const n = ring.length;
  if (n > 1 && ring[0][0] === ring[n - 1][0] && ring[0][1] === ring[n - 1][1]) return ring.slice(0, -1);
  return ring;
}

export function closeRing(ring) {
  return [...ring, ring[0]];
}

export function bboxOf(points, box = [Infinity, Infinity, -Infinity, -Infinity]) {
  for (const [x, y] of points) {
    if (x < box[0]) box[0] = x;
    if (y < box[1]) box[1] = y;
    if (x > box[2]) box[2] = x;
    if (y > box[3]) box[3] = y;
  }
  return box;
}

export function polygonsBbox(polygons) {
  const box = [Infinity, Infinity, -Infinity, -Infinity];
  for (const poly of polygons) bboxOf(poly[0], box);
  return box;
}

// Douglas-Peucker on a closed ring; keeps at least a triangle.
export function simplifyRing(ring, tolerance) {
  const pts = simplify(closeRing(ring).map(([x, y]) => ({ x, y })), tolerance, true);
  const out = openRing(pts.map((p) => [p.x, p.y]));
  return out.length >= 3 ? out : null;
}

export function pointInRing([x, y], ring) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Polygons are [outer, ...holes].
export function pointInPolygons(point, polygons) {
  return polygons.some((poly) => pointInRing(point, poly[0]) && !poly.slice(1).some((h) => pointInRing(point, h)));
}

// Rounds every vertex to the grid, drops repeated vertices and rings that collapse.
export function quantizePolygons(polygons, perKm) {
  const out = [];
  for (const poly of polygons) {
    const rings = [];
    for (const ring of poly) {
      const q = [];
      for (const [x, y] of ring) {
        const p = [Math.round(x * perKm), Math.round(y * perKm)];
        const last = q[q.length - 1];
        if (!last || last[0] !== p[0] || last[1] !== p[1]) q.push(p);
      }
      while (q.length > 1 && q[0][0] === q[q.length - 1][0] && q[0][1] === q[q.length - 1][1]) q.pop();
      if (q.length >= 3 && Math.abs(ringArea(q)) > 0) rings.push(q);
      else if (!rings.length) break;  // an outer ring that collapsed takes its holes along
    }
    if (rings.length) out.push(rings);
  }
  return out;
}

// One mesh from polygons of integer vertices: flat vertices, triangle indices, ring starts.
export function triangulate(polygons) {
  const vertices = [];
  const triangles = [];
  const rings = [];
  const polygonRings = [];
  for (const poly of polygons) {
    polygonRings.push(poly.length);
    const base = vertices.length / 2;
    const flat = [];
    const holes = [];
    for (let r = 0; r < poly.length; r++) {
      if (r > 0) holes.push(flat.length / 2);
      rings.push(base + flat.length / 2);
      for (const [x, y] of poly[r]) flat.push(x, y);
    }
    for (const i of earcut(flat, holes, 2)) triangles.push(base + i);
    vertices.push(...flat);
  }
  return { vertices, triangles, rings, polygons: polygonRings };
}

// Differences to the value `stride` places back (the first `stride` values stay as they are).
export function deltaEncode(values, stride) {
  return values.map((v, i) => (i < stride ? v : v - values[i - stride]));
}

export function deltaDecode(values, stride) {
  const out = values.slice();
  for (let i = stride; i < out.length; i++) out[i] += out[i - stride];
  return out;
}

export function distanceToRings(point, polygons) {
  let best = Infinity;
  for (const poly of polygons) {
    for (const ring of poly) {
      for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const [ax, ay] = ring[j];
        const [bx, by] = ring[i];
        const dx = bx - ax;
        const dy = by - ay;
        const t = Math.max(0, Math.min(1, ((point[0] - ax) * dx + (point[1] - ay) * dy) / (dx * dx + dy * dy || 1)));
        best = Math.min(best, Math.hypot(ax + t * dx - point[0], ay + t * dy - point[1]));
      }
    }
  }
  return best;
}

// The nearest position within `reach` that lies inside the polygons at least `inset` from
// their edges; null when there is none.
export function nearestInside(point, polygons, { reach, inset, step = 0.05 }) {
  const near = polygons.filter((poly) => {
    const [x0, y0, x1, y1] = bboxOf(poly[0]);
    return point[0] > x0 - reach && point[0] < x1 + reach && point[1] > y0 - reach && point[1] < y1 + reach;
  });
  const candidates = [];
  for (let dx = -reach; dx <= reach; dx += step) {
    for (let dy = -reach; dy <= reach; dy += step) {
      const d = Math.hypot(dx, dy);
      if (d <= reach) candidates.push([d, [point[0] + dx, point[1] + dy]]);
    }
  }
  candidates.sort((a, b) => a[0] - b[0]);
  for (const [, q] of candidates) {
    if (pointInPolygons(q, near) && distanceToRings(q, near) >= inset) return q;
  }
  return null;
}
