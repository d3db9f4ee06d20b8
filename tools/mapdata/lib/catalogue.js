// Reads the game's question tables (src/rules/quiz/catalogue.txt) and the MapName list of
// its vocabulary header, so the tool works from the same names as the game.
import fs from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../../..');
// The game's question tables, built into the game from the same file.
export const CATALOGUE = path.join(repoRoot, 'src/rules/quiz/catalogue.txt');

const VOCABULARY = path.join(repoRoot, 'src/rules/vocabulary/Vocabulary.h');

// The names of one of the game's enumerations, in number order, from its name table.
function readEnumNames(file, type) {
  const text = fs.readFileSync(file, 'utf8');
  const start = text.indexOf(`struct EnumNames<${type}>`);
  const end = text.indexOf('};', start);
  if (start < 0 || end < 0) throw new Error(`${path.basename(file)}: no name table of ${type}`);
  return [...text.slice(start, end).matchAll(/"([A-Z_]+)"/g)].map((m) => m[1]);
}

const PHRASES = new Set(readEnumNames(VOCABULARY, 'PhraseType'));
const ALIGNMENTS = new Set(readEnumNames(VOCABULARY, 'QuestionAlignment'));

// The default answer of a question: the name's letters upper-cased, everything else dropped.
export function defaultMapName(name) {
  return name.toUpperCase().replace(/[^A-Z]/g, '');
}

// One row: "Name" difficulty [TYPE] [ALIGNMENT] [=MAPNAME] [key="..."] [was="..."[@MAPNAME]]...
function parseQuestion(text, defaultPhrase, where) {
  const m = text.match(/^"([^"]*)"\s+(\d+)(.*)$/);
  if (!m) throw new Error(`${where}: cannot read question ${JSON.stringify(text)}`);
  const q = { name: m[1], difficulty: Number(m[2]), phrase: defaultPhrase, alignment: 'LOWLEFT', was: [] };
  q.mapName = defaultMapName(q.name);
  q.storedName = q.name;
  const words = m[3].match(/(?:key|was)="[^"]*"(?:@\w+)?|\S+/g) ?? [];
  for (const word of words) {
    const attribute = word.match(/^(key|was)="([^"]*)"(?:@(\w+))?$/);
    if (attribute && attribute[1] === 'key') q.storedName = attribute[2];
    else if (attribute) q.was.push({ name: attribute[2], mapName: attribute[3] ?? null });
    else if (word.startsWith('=')) q.mapName = word.slice(1);
    else if (PHRASES.has(word)) q.phrase = word;
    else if (ALIGNMENTS.has(word)) q.alignment = word;
    else throw new Error(`${where}: unknown word ${word} in ${JSON.stringify(text)}`);
  }
  return q;
}

// [{ table, questionnaire, questions: [{ name, difficulty, phrase, alignment, mapName, storedName, was }] }]
export function readCatalogue(file = CATALOGUE) {
  const tables = [];
  let current = null;
  fs.readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const line = raw.trim();
    if (!line || line.startsWith('#')) return;
    const where = `${path.basename(file)}:${i + 1}`;
    const header = line.match(/^(Waar\w+)\s+(WAAR_\w+)\s+(\w+)$/);
    if (header) {
      current = { table: header[1], questionnaire: header[2], defaultPhrase: header[3], questions: [] };
      tables.push(current);
      return;
    }
    if (!current) throw new Error(`${where}: a question before a table header`);
    current.questions.push(parseQuestion(line, current.defaultPhrase, where));
  });
  return tables;
}

// Every MapName in number order, read from the game's vocabulary header.
export function readMapNames(file = path.join(repoRoot, 'src/rules/vocabulary/MapName.h')) {
  return readEnumNames(file, 'MapName');
}

// Values that are no place: the two markers without a place, every world map, the last value.
export function isRealPlace(name) {
  return name !== 'UNDEFINED' && name !== 'CUSTOM' && name !== 'BUTTONANSWER' && !name.endsWith('_MAP');
}
