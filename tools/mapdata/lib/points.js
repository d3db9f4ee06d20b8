// One point per real MapName: the hand table where it has the name, else GeoNames.
// Type and size follow the question tables and the population unless the tables say otherwise.
import path from 'path';
import { fileURLToPath } from 'url';
import { gatherNames, readCsv } from './names.js';
import { findPlace } from './geonames.js';

const here = path.dirname(fileURLToPath(import.meta.url));

const WATER_PHRASES = new Set(['WATER', 'WATER_DE', 'WATER_HET', 'WATERS_DE', 'KANAAL_HET', 'KANAAL_DE',
  'RIVIER', 'RIVIER_DE', 'RIVIER_HET', 'ZEE', 'MEER', 'MEER_HET']);
// Hills, ports, airports, municipalities and works stand for an area as regions do.
const REGION_PHRASES = new Set(['REGIO', 'REGIO_DE', 'REGIO_HET', 'EILAND', 'HEUVEL_DE', 'VLIEGVELD', 'HAVEN',
  'GEMEENTE', 'DIJK_DE', 'KERING_DE', 'BRUG_DE', 'ZANDPLAAT_DE']);
const SIZES = ['XL', 'L', 'M', 'S', 'XS'];

// The marker type the question tables suggest: a water in any table wins over a region,
// a region over a place.
export function typeFromPhrases(phrases) {
  if (phrases.some((p) => WATER_PHRASES.has(p))) return 'WATER';
  if (phrases.some((p) => REGION_PHRASES.has(p))) return 'REGION';
  return 'PLACE';
}

export function sizeFromPopulation(population) {
  if (population >= 150000) return 'XL';
  if (population >= 50000) return 'L';
  if (population >= 15000) return 'M';
  if (population >= 3000) return 'S';
  return 'XS';
}

export function readHandPoints(file = path.join(here, '../data/points.csv')) {
  return readCsv(file).map((row) => ({
    mapName: row.mapname, world: row.world || null, lat: Number(row.lat), lon: Number(row.lon),
    type: row.type ? row.type.toUpperCase() : null, size: row.size || null, area: row.area || null,
    source: row.source,
  }));
}

// [{ mapName, lat, lon, type, size, source: 'geonames'|'hand', province, name, questions, geonames }]
// and the per-world points: [{ mapName, world, lat, lon }].
export function resolvePoints() {
  const names = gatherNames();
  const hand = readHandPoints();
  const handDefault = new Map();
  const worldPoints = [];
  for (const h of hand) {
    if (!names.has(h.mapName)) throw new Error(`points.csv: ${h.mapName} is no real place`);
    if (!Number.isFinite(h.lat) || !Number.isFinite(h.lon)) throw new Error(`points.csv: ${h.mapName} has no position`);
    if (h.size && !SIZES.includes(h.size)) throw new Error(`points.csv: ${h.mapName} has size ${h.size}`);
    if (h.world) worldPoints.push(h);
    else if (handDefault.has(h.mapName)) throw new Error(`points.csv: ${h.mapName} twice`);
    else handDefault.set(h.mapName, h);
  }
  const points = [];
  const problems = [];
  for (const [mapName, e] of names) {
    const phrases = e.questions.map((q) => q.phrase);
    const h = handDefault.get(mapName);
    let point;
    if (h) {
      point = { mapName, lat: h.lat, lon: h.lon, source: 'hand', note: h.source, size: h.size, type: h.type, area: h.area };
    } else {
      const g = findPlace(e.geonames ?? e.name, e.province);
      if (!g) {
        problems.push(`${mapName} (${e.name}, ${e.province}): not in GeoNames and not in points.csv`);
        continue;
      }
      point = { mapName, lat: g.lat, lon: g.lon, source: 'geonames', note: `${g.source}: ${g.name}`,
        population: g.population, size: e.size ?? null, type: null, geonamesName: g.name };
    }
    point.type ??= phrases.length ? typeFromPhrases(phrases) : 'PLACE';
    if (!point.size && point.type === 'PLACE' && point.population != null) point.size = sizeFromPopulation(point.population);
    if (!point.size) problems.push(`${mapName}: no size`);
    // Regions are drawn inside their province unless the table says otherwise; waters only
    // where the table says they are drawn as an area.
    point.hasArea = point.type === 'REGION' ? point.area !== 'no' : point.type === 'WATER' && point.area === 'yes';
    point.province = e.province;
    point.name = e.name;
    point.geonames = e.geonames;
    point.questions = e.questions;
    points.push(point);
  }
  if (problems.length) throw new Error(problems.join('\n'));
  return { points, worldPoints, names };
}
