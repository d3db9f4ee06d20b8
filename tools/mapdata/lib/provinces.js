// Province areas: the CBS generalised province borders cut to the land, and the land that
// no CBS province covers (slivers where the two sources draw the coast a little apart)
// given to the province nearest to it.
import { intersect, difference, shiftPolygons } from './land.js';
import { PROVINCES } from './geonames.js';
import { ringArea, distanceToRings } from './geometry.js';

// RD km: the IJsselmeer, the Markermeer, the lakes along the Flevoland shore and the dams
// between them, with a few km of their shores. Inside it the land is taken from the CBS
// borders.
export const LAKE_SHORES = [[[[118, 474], [150, 467], [161, 467], [166, 474], [173, 483], [188, 493], [195, 507], [197, 517], [187, 523],
  [179, 532], [178, 538], [170, 540], [160, 541], [157, 546], [158, 556], [156, 566], [150, 573],
  [119, 553], [127, 540], [129, 520], [121, 505], [113, 490]]]];

// The same a little larger (about 100 m): the two pieces of land overlap instead of meeting
// on the very same cut, where the clipping library loses its way.
export const LAKE_SHORES_GROWN = LAKE_SHORES.map((poly) => poly.map((ring) =>
  ring.map(([x, y]) => [152 + (x - 152) * 1.003, 520 + (y - 520) * 1.003])));

// cbs: { PROVINCE: polygons in RD km }; land in km shifted by origin.
export function provinceAreas(land, cbs, origin) {
  const areas = {};
  for (const p of PROVINCES) areas[p] = intersect(shiftPolygons(cbs[p], origin), land);
  const rest = difference(land, ...PROVINCES.map((p) => areas[p]));
  const extra = Object.fromEntries(PROVINCES.map((p) => [p, []]));
  for (const piece of rest) {
    if (Math.abs(ringArea(piece[0])) < 1e-6) continue;
    const probe = piece[0][0];
    let best = null;
    let bestDistance = Infinity;
    for (const p of PROVINCES) {
      const d = distanceToRings(probe, areas[p]);
      if (d < bestDistance) [best, bestDistance] = [p, d];
    }
    extra[best].push(piece);
  }
  // Kept as pieces of their own: a union along the shared edge is where the clipping
  // library fails.
  for (const p of PROVINCES) areas[p].push(...extra[p]);
  return areas;
}
