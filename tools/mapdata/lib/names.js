// Gathers, for every real MapName, its Dutch name, its province and the question tables
// that ask for it.
import fs from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';
import { readCatalogue, readMapNames, isRealPlace } from './catalogue.js';

const here = path.dirname(fileURLToPath(import.meta.url));

// The world map of each province table, and the province whose places it asks for.
export const TABLE_WORLD = {
  WaarProvincies: { map: 'PROVINCIES_MAP' },
  WaarHoofdstadProvincie: { map: 'NEDERLAND_MAP' },
  WaarGroteStedenNederland: { map: 'NEDERLAND_MAP' },
  WaarFrieslandSteden: { map: 'FRIESLAND_MAP', province: 'FRIESLAND' },
  WaarGroningenSteden: { map: 'GRONINGEN_MAP', province: 'GRONINGEN' },
  WaarDrentheSteden: { map: 'DRENTHE_MAP', province: 'DRENTHE' },
  WaarOverijsselPlaatsen: { map: 'OVERIJSSEL_MAP', province: 'OVERIJSSEL' },
  WaarFlevolandPlaatsen: { map: 'FLEVOLAND_MAP', province: 'FLEVOLAND' },
  WaarUtrechtPlaatsen: { map: 'UTRECHT_MAP', province: 'UTRECHT' },
  WaarGelderlandPlaatsen: { map: 'GELDERLAND_MAP', province: 'GELDERLAND' },
  WaarNoordHollandPlaatsen: { map: 'NOORDHOLLAND_MAP', province: 'NOORDHOLLAND' },
  WaarZuidHollandlandPlaatsen: { map: 'ZUIDHOLLAND_MAP', province: 'ZUIDHOLLAND' },
  WaarZeelandPlaatsen: { map: 'ZEELAND_MAP', province: 'ZEELAND' },
  WaarNoordBrabantPlaatsen: { map: 'NOORDBRABANT_MAP', province: 'NOORDBRABANT' },
  WaarLimburgPlaatsen: { map: 'LIMBURG_MAP', province: 'LIMBURG' },
  WaarWaterenNederland: { map: 'WATEREN_MAP' },
};

export function readCsv(file) {
  const lines = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.trim() && !l.startsWith('#'));
  const header = lines.shift().split(',');
  return lines.map((line, i) => {
    const cells = line.split(',');
    if (cells.length !== header.length) {
      throw new Error(`${path.basename(file)}:${i + 2}: ${cells.length} cells, expected ${header.length}`);
    }
    return Object.fromEntries(header.map((h, j) => [h, cells[j].trim()]));
  });
}

// Map of MapName -> { mapName, name, province, geonames, questions: [{ table, phrase, ... }] }
export function gatherNames() {
  const all = readMapNames();
  const known = new Set(all);
  const byName = new Map();
  const entry = (mapName) => {
    if (!known.has(mapName)) throw new Error(`unknown MapName ${mapName}`);
    if (!byName.has(mapName)) byName.set(mapName, { mapName, name: null, province: null, geonames: null, size: null, questions: [] });
    return byName.get(mapName);
  };
  for (const table of readCatalogue()) {
    const world = TABLE_WORLD[table.table];
    if (!world) throw new Error(`no world for table ${table.table}`);
    for (const q of table.questions) {
      const e = entry(q.mapName);
      e.questions.push({ ...q, table: table.table, world: world.map });
      e.name ??= q.name;
      if (world.province) e.province ??= world.province;
    }
  }
  for (const row of readCsv(path.join(here, '../data/names.csv'))) {
    const e = entry(row.mapname);
    if (row.name) e.name = row.name;
    if (row.province) e.province = row.province;
    if (row.geonames) e.geonames = row.geonames;
    if (row.size) e.size = row.size;
  }
  // Provinces are their own province.
  for (const p of ['UTRECHT', 'NOORDHOLLAND', 'ZUIDHOLLAND', 'ZEELAND', 'NOORDBRABANT', 'LIMBURG',
    'FRIESLAND', 'GRONINGEN', 'DRENTHE', 'OVERIJSSEL', 'GELDERLAND', 'FLEVOLAND']) entry(p).province = p;
  const missing = all.filter((n) => isRealPlace(n) && !byName.has(n));
  if (missing.length) throw new Error(`no name for ${missing.join(' ')}`);
  return byName;
}
