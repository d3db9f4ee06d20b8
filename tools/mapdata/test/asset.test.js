import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'fs';
import { build, serialize, ASSET } from '../build.js';
import { readCatalogue } from '../lib/catalogue.js';

test("the game's question tables read as the game reads them", () => {
  const tables = readCatalogue();
  assert.equal(tables.length, 16);
  const all = tables.flatMap((t) => t.questions);
  assert.equal(all.find((q) => q.name === 'Nederweert').mapName, 'NEDERWEERT');
  assert.equal(all.find((q) => q.name === "'t Gooi").mapName, 'TGOOI');
  assert.equal(all.find((q) => q.name === 'Denekamp').mapName, 'DENNEKAMP');
});

test('the committed asset is what the tool builds from the committed data, and small', () => {
  const text = serialize(build({ log: () => {} }).asset);
  assert.ok(text === fs.readFileSync(ASSET, 'utf8'), 'assets/map/nederland.json is stale: run node build.js');
  assert.ok(text.length < 400 * 1024, `${(text.length / 1024).toFixed(0)} KB`);
});
