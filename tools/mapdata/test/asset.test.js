import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'fs';
import { build, serialize, ASSET } from '../build.js';
import { readCatalogue } from '../lib/catalogue.js';

test('the catalogue transcription holds the 552 questions in 16 tables', () => {
  const tables = readCatalogue();
  assert.equal(tables.length, 16);
  assert.equal(tables.reduce((n, t) => n + t.questions.length, 0), 552);
  const all = tables.flatMap((t) => t.questions);
  assert.equal(all.find((q) => q.name === 'Nederweert').mapName, 'NEDERWEERT');
  assert.equal(all.find((q) => q.name === 'Amsterdam-Rijnkanaal ').mapName, 'AMSTERDAMRIJNKANAAL');
  assert.equal(all.find((q) => q.name === "'t Gooi").mapName, 'TGOOI');
});

test("the transcription spells every question as the game's own catalogue does", () => {
  const source = fs.readFileSync(new URL('../../../src/rules/quiz/QuestionCatalogue.cpp', import.meta.url), 'utf8');
  const missing = readCatalogue()
    .flatMap((t) => t.questions)
    .filter((q) => !source.includes(`"${q.name}"`))
    .map((q) => q.name);
  assert.deepEqual(missing, []);
});

test('the committed asset is what the tool builds from the committed data, and small', () => {
  const text = serialize(build({ log: () => {} }).asset);
  assert.ok(text === fs.readFileSync(ASSET, 'utf8'), 'assets/map/nederland.json is stale: run node build.js');
  assert.ok(text.length < 400 * 1024, `${(text.length / 1024).toFixed(0)} KB`);
});
