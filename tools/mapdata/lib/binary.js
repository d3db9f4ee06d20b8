// The asset's file form: compact binary, read by the game on the desktop and in the browser
// (src/rules/map/MapAsset.cpp reads the same layout).
//
// Little-endian; "u" is an unsigned LEB128 number, "s" a signed one (zigzag: 0, -1, 1, -2 ...
// as 0, 1, 2, 3 ...), "f" a 32-bit float, a text is its length (u) and its UTF-8 bytes.
//
//   "WLMAP" 0, u version (2)
//   u unitsPerKm, s origin rdX (m), s origin rdY (m), text attribution
//   f canvas width, f canvas height, f zoom bound low, f zoom bound high
//   u name count, the names (texts): every place, map, province, marker type and size, mesh
//     and line name; the fields below that name something give its index here
//   u corner count, then per corner s dx, s dy: every mesh corner of the map once (land,
//     waters and provinces share their coasts and borders), each as the difference to the
//     corner before it
//   u mesh count, per mesh: u kind (0 water, 1 neighbour, 2 land, 3 province), u name,
//     u polygon count, per polygon u ring count (its outline, then its holes) and u corners of
//     each ring; per corner of the rings s the difference of its corner number to the one
//     before it (the mesh's vertices are the rings' corners in this order). No triangles: the
//     reader cuts each polygon into triangles itself (they would be a third of the file).
//   u line count, per line: u kind (0 river, 1 canal, 2 dam), u name, f width (km),
//     u point count, per point s dx, s dy
//   u point count, per point: u name, s x, s y, u type, u size, u province + 1 (0: none),
//     u flags (1: drawn as an area, 2: from GeoNames)
//   u view count, per view: u map, f target offset x, f y, f target zoom, u place count and
//     the places, u override count, per override u place, s x, s y
//
// Coordinates are in 1 / unitsPerKm km of the national grid around the origin.
import earcut from 'earcut';

export const MAGIC = 'WLMAP\0';
export const VERSION = 2;
const MESH_KINDS = ['water', 'neighbour', 'land', 'province'];
const LINE_KINDS = ['river', 'canal', 'dam'];

class Writer {
  constructor() {
    this.bytes = [];
  }
  u(value) {
    if (!Number.isSafeInteger(value) || value < 0) throw new Error(`not an unsigned integer: ${value}`);
    let v = value;
    while (v >= 128) {
      this.bytes.push((v % 128) | 128);
      v = Math.floor(v / 128);
    }
    this.bytes.push(v);
  }
  s(value) {
    if (!Number.isSafeInteger(value)) throw new Error(`not an integer: ${value}`);
    this.u(value < 0 ? -value * 2 - 1 : value * 2);
  }
  f(value) {
    const b = Buffer.alloc(4);
    b.writeFloatLE(value);
    this.bytes.push(...b);
  }
  text(value) {
    const b = Buffer.from(value, 'utf8');
    this.u(b.length);
    this.bytes.push(...b);
  }
}

class Reader {
  constructor(bytes) {
    this.bytes = bytes;
    this.at = 0;
  }
  byte() {
    if (this.at >= this.bytes.length) throw new Error('the asset ends early');
    return this.bytes[this.at++];
  }
  u() {
    let value = 0;
    let scale = 1;
    for (;;) {
      const b = this.byte();
      value += (b & 127) * scale;
      if (b < 128) return value;
      scale *= 128;
    }
  }
  s() {
    const z = this.u();
    return z % 2 ? -(z + 1) / 2 : z / 2;
  }
  f() {
    if (this.at + 4 > this.bytes.length) throw new Error('the asset ends early');
    const v = this.bytes.readFloatLE(this.at);
    this.at += 4;
    return v;
  }
  text() {
    const n = this.u();
    if (this.at + n > this.bytes.length) throw new Error('the asset ends early');
    const t = this.bytes.toString('utf8', this.at, this.at + n);
    this.at += n;
    return t;
  }
}

// `asset`: { unitsPerKm, origin: { rdX, rdY }, attribution, canvas: { width, height },
// zoomBounds, meshes: [{ kind, name, vertices (flat x, y), rings (first vertex of each),
// polygons (rings of each) }], lines: [{ name, kind, width, points (flat x, y) }], points: [{ name, x, y, type,
// size, province, area, source }], views: [{ map, targetOffset, targetZoom, places,
// overrides: { name: [x, y] } }] }, integer coordinates.
export function encodeAsset(asset) {
  const names = new Map();
  const name = (text) => {
    if (!names.has(text)) names.set(text, names.size);
    return names.get(text);
  };
  for (const m of asset.meshes) name(m.name);
  for (const l of asset.lines) name(l.name);
  for (const p of asset.points) [p.name, p.type, p.size, p.province].filter(Boolean).forEach(name);
  for (const v of asset.views) [v.map, ...v.places, ...Object.keys(v.overrides)].forEach(name);

  // Every corner once, in the order the meshes first reach them.
  const corners = new Map();
  const cornerList = [];
  const meshCorners = asset.meshes.map((m) => {
    const refs = [];
    for (let i = 0; i < m.vertices.length; i += 2) {
      const key = `${m.vertices[i]},${m.vertices[i + 1]}`;
      if (!corners.has(key)) {
        corners.set(key, cornerList.length);
        cornerList.push([m.vertices[i], m.vertices[i + 1]]);
      }
      refs.push(corners.get(key));
    }
    return refs;
  });

  const w = new Writer();
  w.bytes.push(...Buffer.from(MAGIC, 'binary'));
  w.u(VERSION);
  w.u(asset.unitsPerKm);
  w.s(asset.origin.rdX);
  w.s(asset.origin.rdY);
  w.text(asset.attribution);
  w.f(asset.canvas.width);
  w.f(asset.canvas.height);
  w.f(asset.zoomBounds[0]);
  w.f(asset.zoomBounds[1]);
  w.u(names.size);
  for (const text of names.keys()) w.text(text);

  w.u(cornerList.length);
  let [px, py] = [0, 0];
  for (const [x, y] of cornerList) {
    w.s(x - px);
    w.s(y - py);
    [px, py] = [x, y];
  }

  w.u(asset.meshes.length);
  asset.meshes.forEach((m, k) => {
    w.u(MESH_KINDS.indexOf(m.kind));
    w.u(name(m.name));
    const count = m.vertices.length / 2;
    w.u(m.polygons.length);
    let ring = 0;
    for (const rings of m.polygons) {
      w.u(rings);
      for (let r = ring; r < ring + rings; r++) w.u((m.rings[r + 1] ?? count) - m.rings[r]);
      ring += rings;
    }
    if (ring !== m.rings.length) throw new Error(`mesh ${m.name}: its polygons do not hold its rings`);
    let previous = 0;
    for (const corner of meshCorners[k]) {
      w.s(corner - previous);
      previous = corner;
    }
  });

  w.u(asset.lines.length);
  for (const l of asset.lines) {
    w.u(LINE_KINDS.indexOf(l.kind));
    w.u(name(l.name));
    w.f(l.width);
    w.u(l.points.length / 2);
    let [lx, ly] = [0, 0];
    for (let i = 0; i < l.points.length; i += 2) {
      w.s(l.points[i] - lx);
      w.s(l.points[i + 1] - ly);
      [lx, ly] = [l.points[i], l.points[i + 1]];
    }
  }

  w.u(asset.points.length);
  for (const p of asset.points) {
    w.u(name(p.name));
    w.s(p.x);
    w.s(p.y);
    w.u(name(p.type));
    w.u(name(p.size));
    w.u(p.province ? name(p.province) + 1 : 0);
    w.u((p.area ? 1 : 0) | (p.source === 'G' ? 2 : 0));
  }

  w.u(asset.views.length);
  for (const v of asset.views) {
    w.u(name(v.map));
    w.f(v.targetOffset[0]);
    w.f(v.targetOffset[1]);
    w.f(v.targetZoom);
    w.u(v.places.length);
    for (const p of v.places) w.u(name(p));
    const overrides = Object.entries(v.overrides);
    w.u(overrides.length);
    for (const [place, [x, y]] of overrides) {
      w.u(name(place));
      w.s(x);
      w.s(y);
    }
  }
  return Buffer.from(w.bytes);
}

// The file's bytes back as the asset above (each mesh's vertices are its rings' corners in
// order), each polygon cut into triangles as the game cuts it.
export function decodeAsset(bytes) {
  const r = new Reader(bytes);
  if (bytes.toString('binary', 0, MAGIC.length) !== MAGIC) throw new Error('not a map asset');
  r.at = MAGIC.length;
  if (r.u() !== VERSION) throw new Error('unsupported version');
  const asset = { unitsPerKm: r.u(), origin: { rdX: r.s(), rdY: r.s() }, attribution: r.text() };
  asset.canvas = { width: r.f(), height: r.f() };
  asset.zoomBounds = [r.f(), r.f()];
  const names = [];
  for (let n = r.u(); n > 0; n--) names.push(r.text());
  const name = () => {
    const i = r.u();
    if (i >= names.length) throw new Error('a name out of range');
    return names[i];
  };
  const corners = [];
  let [x, y] = [0, 0];
  for (let n = r.u(); n > 0; n--) {
    x += r.s();
    y += r.s();
    corners.push([x, y]);
  }
  asset.meshes = [];
  for (let n = r.u(); n > 0; n--) {
    const kind = MESH_KINDS[r.u()];
    const meshName = name();
    const polygons = [];
    const lengths = [];
    for (let k = r.u(); k > 0; k--) {
      const rings = r.u();
      polygons.push(rings);
      for (let q = 0; q < rings; q++) lengths.push(r.u());
    }
    const vertices = [];
    const rings = [];
    let corner = 0;
    for (const length of lengths) {
      rings.push(vertices.length / 2);
      for (let i = 0; i < length; i++) {
        corner += r.s();
        if (!corners[corner]) throw new Error('a corner out of range');
        vertices.push(...corners[corner]);
      }
    }
    const triangles = [];
    let ring = 0;
    for (const count of polygons) {
      const base = rings[ring];
      const end = ring + count < rings.length ? rings[ring + count] : vertices.length / 2;
      const holes = rings.slice(ring + 1, ring + count).map((start) => start - base);
      for (const i of earcut(vertices.slice(base * 2, end * 2), holes, 2)) triangles.push(base + i);
      ring += count;
    }
    asset.meshes.push({ kind, name: meshName, vertices, triangles, rings, polygons });
  }
  asset.lines = [];
  for (let n = r.u(); n > 0; n--) {
    const kind = LINE_KINDS[r.u()];
    const lineName = name();
    const width = r.f();
    const points = [];
    let [lx, ly] = [0, 0];
    for (let k = r.u(); k > 0; k--) {
      lx += r.s();
      ly += r.s();
      points.push(lx, ly);
    }
    asset.lines.push({ name: lineName, kind, width, points });
  }
  asset.points = [];
  for (let n = r.u(); n > 0; n--) {
    const p = { name: name(), x: r.s(), y: r.s(), type: name(), size: name() };
    const province = r.u();
    p.province = province ? names[province - 1] : '';
    const flags = r.u();
    p.area = (flags & 1) !== 0;
    p.source = flags & 2 ? 'G' : 'H';
    asset.points.push(p);
  }
  asset.views = [];
  for (let n = r.u(); n > 0; n--) {
    const v = { map: name(), targetOffset: [r.f(), r.f()], targetZoom: r.f(), places: [], overrides: {} };
    for (let k = r.u(); k > 0; k--) v.places.push(name());
    for (let k = r.u(); k > 0; k--) {
      const place = name();
      v.overrides[place] = [r.s(), r.s()];
    }
    asset.views.push(v);
  }
  if (r.at !== bytes.length) throw new Error('bytes after the asset');
  return asset;
}
