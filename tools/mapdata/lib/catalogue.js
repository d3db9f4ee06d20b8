// Reads the question tables (data/catalogue.txt) and the MapName list of the game's
// vocabulary header, so the tool works from the same names as the game.
import fs from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../../..');

const PHRASES = new Set([
  'PROVINCIE', 'HOOFDSTAD', 'STAD', 'PLAATS', 'WATER', 'WATER_DE', 'WATER_HET', 'KANAAL_HET',
  'KANAAL_DE', 'ZEE', 'MEER', 'EILAND', 'MEER_HET', 'RIVIER_DE', 'REGIO', 'RIVIER_HET', 'RIVIER',
  'WATERS_DE', 'REGIO_DE', 'REGIO_HET', 'DE', 'HET', '_',
]);
const ALIGNMENTS = new Set(['CENTER', 'UPRIGHT', 'UPLEFT', 'LOWRIGHT', 'LOWLEFT']);

// The default answer of a question: the name's letters upper-cased, everything else dropped.
export function defaultMapName(name) {
  return name.toUpperCase().replace(/[^A-Z]/g, '');
}

function parseQuestion(text, defaultPhrase) {
  const m = text.trim().match(/^"([^"]*)"\s+(\d+)(.*)$/);
  if (!m) throw new Error(`catalogue: cannot read question ${JSON.stringify(text)}`);
  const q = { name: m[1], difficulty: Number(m[2]), phrase: defaultPhrase, alignment: 'LOWLEFT' };
  q.mapName = defaultMapName(q.name);
  for (const token of m[3].trim().split(/\s+/).filter(Boolean)) {
    if (token.startsWith('=')) q.mapName = token.slice(1);
    else if (PHRASES.has(token)) q.phrase = token;
    else if (ALIGNMENTS.has(token)) q.alignment = token;
    else throw new Error(`catalogue: unknown word ${token} in ${JSON.stringify(text)}`);
  }
  return q;
}

// [{ table, questionnaire, questions: [{ name, difficulty, phrase, alignment, mapName }] }]
export function readCatalogue(file = path.join(here, '../data/catalogue.txt')) {
  const tables = [];
  let current = null;
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const header = line.match(/^(Waar\w+)\s+(WAAR_\w+)\s+(\w+)$/);
    if (header) {
      current = { table: header[1], questionnaire: header[2], defaultPhrase: header[3], questions: [] };
      tables.push(current);
      continue;
    }
    if (!current) throw new Error(`catalogue: questions before a table header: ${line}`);
    const body = line.replace(/\.$/, '');
    for (const part of body.split(';')) current.questions.push(parseQuestion(part, current.defaultPhrase));
  }
  return tables;
}

// Every MapName in number order, read from the game's vocabulary header.
export function readMapNames(file = path.join(repoRoot, 'src/rules/vocabulary/MapName.h')) {
  const text = fs.readFileSync(file, 'utf8');
  const start = text.indexOf('names = {');
  const end = text.indexOf('};', start);
  if (start < 0 || end < 0) throw new Error('MapName.h: no name table found');
  return [...text.slice(start, end).matchAll(/"([A-Z_]+)"/g)].map((m) => m[1]);
}

// Values that are no place: the two markers without a place, every world map, the last value.
export function isRealPlace(name) {
  return name !== 'UNDEFINED' && name !== 'CUSTOM' && name !== 'BUTTONANSWER' && !name.endsWith('_MAP');
}
