// Draws the countries of the career map as sprites, once, from the public-domain Natural Earth
// outlines: projects each country, simplifies and smooths its coast, and raises it into a slab with
// a lit top, an extruded edge, a soft shadow and marks of its mountains, all white to grey so that
// the region's colour tints it. Also writes where the five cities of each region lie on the map.
//
//   node tools/maps/countries.mjs NODE_MODULES
//
// NODE_MODULES holds world-atlas, topojson-client and d3-geo (see README.md).

import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {fileURLToPath, pathToFileURL} from 'node:url';

const modules = process.argv[2];
if (!modules) {
  console.error('usage: node tools/maps/countries.mjs NODE_MODULES');
  process.exit(2);
}
const require = createRequire(path.join(path.resolve(modules), 'index.js'));
const topojson = require('topojson-client');
const d3 = await import(pathToFileURL(require.resolve('d3-geo')).href);

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const spriteFolder = path.join(repo, 'content/art/sprites/Countries');
const nodesFile = path.join(repo, 'content/Prefabs/Map/CountryNodes.json');

// The sprite, in UI units: the land's top fits the box, the edge and the shadow hang below it.
const Width = 304;
const Height = 196;
const Box = [[12, 8], [292, 178]];
const Depth = 6;
// The map shows the sprite at twice its size.
const Shown = 2;

// Each country: its outline (by its ISO number, from the atlas of that resolution), which of its
// parts to keep (by their centres), how to project it, the least area of an island in square units
// and how far the coast may stray when simplified; its mountains (and dunes) as [longitude,
// latitude, size]; and its five cities in the order of the route across it, as [name, longitude,
// latitude].
const Countries = [
  {
    name: 'USA', id: '840', atlas: '50m',
    keep: ([lon, lat]) => lon > -126 && lon < -66 && lat > 24 && lat < 50,
    projection: () => d3.geoConicEqualArea().parallels([29.5, 45.5]).rotate([96, 0]),
    minArea: 6,
    mountains: [
      [-121.7, 47.2, 0.9], [-122.0, 44.0, 0.75], [-119.4, 37.8, 1.0], [-118.6, 36.4, 0.8],
      [-114.0, 47.6, 0.85], [-110.6, 43.9, 1.05], [-107.6, 43.2, 0.8], [-106.2, 39.6, 1.15],
      [-105.2, 38.2, 0.9], [-108.0, 37.6, 0.8], [-111.6, 40.6, 0.85], [-82.6, 36.0, 0.6],
      [-79.8, 38.4, 0.55],
    ],
    cities: [
      ['LOS ANGELES', -118.24, 34.05], ['DALLAS', -96.8, 32.78], ['LEXINGTON', -84.5, 38.04],
      ['MIAMI', -80.19, 25.76], ['NEW YORK', -74.0, 40.71],
    ],
  },
  {
    name: 'UK', id: '826', atlas: '50m',
    keep: ([, lat]) => lat < 59.5,
    projection: () => d3.geoConicConformal().parallels([50, 58]).rotate([2.5, 0]),
    minArea: 12,
    tolerance: 0.45,
    mountains: [
      [-5.0, 57.5, 0.8], [-4.4, 56.8, 0.95], [-3.6, 57.05, 0.75], [-5.2, 56.7, 0.65],
    ],
    cities: [
      ['GLASGOW', -4.25, 55.86], ['NEWCASTLE', -1.61, 54.97], ['LIVERPOOL', -2.98, 53.41],
      ['CARDIFF', -3.18, 51.48], ['LONDON', -0.13, 51.51],
    ],
  },
  {
    name: 'Ireland', id: '372', atlas: '50m',
    keep: () => true,
    projection: () => d3.geoConicConformal().parallels([51.5, 55]).rotate([8, 0]),
    minArea: 3,
    mountains: [
      [-9.75, 51.98, 0.8], [-9.4, 51.85, 0.6], [-9.75, 53.55, 0.65], [-6.35, 53.05, 0.7],
      [-8.0, 52.35, 0.55],
    ],
    cities: [
      ['GALWAY', -9.05, 53.27], ['LIMERICK', -8.63, 52.66], ['CORK', -8.47, 51.9],
      ['KILKENNY', -7.25, 52.65], ['DUBLIN', -6.26, 53.35],
    ],
  },
  {
    name: 'France', id: '250', atlas: '50m',
    keep: ([lon, lat]) => lon > -6 && lon < 10 && lat > 41 && lat < 52,
    projection: () => d3.geoConicConformal().parallels([44, 49]).rotate([-3, 0]),
    minArea: 3,
    mountains: [
      [6.85, 45.85, 1.1], [6.45, 45.15, 0.9], [6.75, 44.4, 0.8], [0.0, 42.8, 0.9],
      [1.3, 42.7, 0.8], [-1.0, 43.05, 0.7], [2.8, 45.3, 0.6], [7.0, 48.1, 0.5], [9.05, 42.2, 0.55],
    ],
    cities: [
      ['BORDEAUX', -0.58, 44.84], ['DEAUVILLE', 0.07, 49.36], ['PARIS', 2.35, 48.86],
      ['LYON', 4.84, 45.76], ['MARSEILLE', 5.37, 43.3],
    ],
  },
  {
    name: 'HongKong', id: '344', atlas: '10m',
    keep: () => true,
    projection: () => d3.geoMercator(),
    minArea: 12,
    tolerance: 0.8,
    mountains: [
      [114.12, 22.415, 0.9], [114.075, 22.4, 0.7], [113.92, 22.255, 0.9], [113.96, 22.25, 0.7],
      [114.255, 22.41, 0.6], [114.15, 22.26, 0.5],
    ],
    cities: [
      ['TUNG CHUNG', 113.94, 22.29], ['TUEN MUN', 113.97, 22.39], ['SHA TIN', 114.203, 22.401],
      // Out on Sai Kung's peninsula rather than at its town, which stands too near Sha Tin here.
      ['SAI KUNG', 114.33, 22.355], ['HAPPY VALLEY', 114.18, 22.27],
    ],
  },
  {
    name: 'Japan', id: '392', atlas: '50m',
    keep: ([, lat]) => lat > 30,
    // Turned a little, so that the long islands lie across the box rather than along its diagonal.
    projection: () => d3.geoConicConformal().parallels([33, 44]).rotate([-137, 0]).angle(-12),
    minArea: 14,
    mountains: [
      [137.6, 36.3, 1.0], [137.85, 35.75, 0.85], [138.73, 35.36, 1.1], [142.85, 43.66, 0.8],
      [140.6, 39.6, 0.65], [131.1, 32.9, 0.45], [133.4, 35.35, 0.55],
    ],
    cities: [
      ['FUKUOKA', 130.4, 33.59], ['KYOTO', 135.77, 35.01], ['TOKYO', 139.69, 35.69],
      ['SENDAI', 140.87, 38.27], ['SAPPORO', 141.35, 43.06],
    ],
  },
  {
    name: 'Canada', id: '124', atlas: '50m',
    keep: () => true,
    projection: () => d3.geoConicConformal().parallels([49, 77]).rotate([96, 0]),
    minArea: 30,
    tolerance: 0.5,
    mountains: [
      [-117.5, 52.0, 1.0], [-120.0, 54.0, 0.85], [-124.5, 57.5, 0.85], [-129.0, 60.5, 0.8],
      [-134.0, 62.8, 0.9], [-139.6, 60.6, 1.05], [-70.0, 69.5, 0.6], [-78.5, 80.5, 0.6],
    ],
    cities: [
      ['VANCOUVER', -123.12, 49.28], ['EDMONTON', -113.49, 53.55], ['WINNIPEG', -97.14, 49.9],
      ['TORONTO', -79.38, 43.65], ['HALIFAX', -63.57, 44.65],
    ],
  },
  {
    name: 'Australia', id: '036', atlas: '50m',
    keep: ([lon, lat]) => lat < -9 && lat > -45 && lon > 110 && lon < 155,
    projection: () => d3.geoConicConformal().parallels([-18, -36]).rotate([-134, 0]),
    minArea: 4,
    mountains: [
      [148.3, -36.45, 0.95], [146.7, -37.1, 0.75], [150.2, -33.5, 0.6], [151.5, -30.2, 0.55],
      [146.0, -42.0, 0.45], [133.2, -23.7, 0.7], [131.0, -25.3, 0.5], [118.5, -22.7, 0.6],
      [145.6, -17.6, 0.5],
    ],
    cities: [
      ['PERTH', 115.86, -31.95], ['ADELAIDE', 138.6, -34.93], ['MELBOURNE', 144.96, -37.81],
      ['SYDNEY', 151.21, -33.87], ['BRISBANE', 153.03, -27.47],
    ],
  },
  {
    name: 'Germany', id: '276', atlas: '50m',
    keep: () => true,
    projection: () => d3.geoConicConformal().parallels([48.5, 54]).rotate([-10.5, 0]),
    minArea: 3,
    mountains: [
      [11.0, 47.55, 1.0], [10.3, 47.5, 0.8], [8.1, 47.95, 0.6],
      [10.6, 51.8, 0.55], [13.1, 50.5, 0.55], [11.0, 50.65, 0.45],
    ],
    cities: [
      ['HAMBURG', 9.99, 53.55], ['COLOGNE', 6.96, 50.94], ['BADEN-BADEN', 8.24, 48.76],
      ['MUNICH', 11.58, 48.14], ['BERLIN', 13.4, 52.52],
    ],
  },
  {
    name: 'UAE', id: '784', atlas: '10m',
    keep: () => true,
    projection: () => d3.geoMercator(),
    minArea: 20,
    mountains: [
      [56.2, 25.3, 0.75], [56.05, 24.85, 0.7],
    ],
    dunes: [
      [52.4, 23.55, 0.8], [53.3, 23.6, 1.0], [54.3, 23.45, 0.9], [52.9, 23.05, 0.9],
      [53.9, 23.0, 1.0], [54.9, 22.95, 0.8], [53.5, 22.8, 0.75],
      [54.4, 22.6, 0.75], [55.3, 23.4, 0.7],
    ],
    cities: [
      ['ABU DHABI', 54.37, 24.45], ['AL AIN', 55.76, 24.21], ['DUBAI', 55.27, 25.2],
      ['RAS AL KHAIMAH', 55.94, 25.79], ['FUJAIRAH', 56.33, 25.12],
    ],
  },
];

// ---- Outlines ----------------------------------------------------------------------------------

const atlases = {};
function Atlas(resolution) {
  if (!atlases[resolution]) {
    atlases[resolution] = require(`world-atlas/countries-${resolution}.json`);
  }
  return atlases[resolution];
}

// The country's polygons, each a list of rings of [longitude, latitude].
function Polygons(country) {
  const topology = Atlas(country.atlas);
  const geometry = topology.objects.countries.geometries.find((g) => g.id === country.id);
  if (!geometry) throw new Error(`no outline for ${country.name}`);
  const feature = topojson.feature(topology, geometry);
  const {type, coordinates} = feature.geometry;
  const polygons = type === 'Polygon' ? [coordinates] : coordinates;
  const centre = (rings) => d3.geoCentroid({type: 'Polygon', coordinates: rings});
  return polygons.filter((rings) => country.keep(centre(rings)));
}

function SignedArea(ring) {
  let sum = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    sum += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
  }
  return sum / 2;
}

// Douglas-Peucker on a closed ring: keeps the points that matter within `tolerance`.
function Simplify(ring, tolerance) {
  const points = ring.slice(0, -1);
  if (points.length < 4) return points;
  // Split the ring at its two farthest-apart points so that both halves are open lines.
  let far = 0;
  let best = -1;
  for (let i = 1; i < points.length; ++i) {
    const d = Math.hypot(points[i][0] - points[0][0], points[i][1] - points[0][1]);
    if (d > best) best = d, far = i;
  }
  const keep = new Uint8Array(points.length);
  keep[0] = keep[far] = 1;
  const line = (from, to) => {
    const stack = [[from, to]];
    while (stack.length) {
      const [a, b] = stack.pop();
      const pa = points[a % points.length];
      const pb = points[b % points.length];
      let worst = -1;
      let index = -1;
      for (let k = a + 1; k < b; ++k) {
        const p = points[k % points.length];
        const dx = pb[0] - pa[0];
        const dy = pb[1] - pa[1];
        const length = Math.hypot(dx, dy) || 1;
        const d = Math.abs(dy * (p[0] - pa[0]) - dx * (p[1] - pa[1])) / length;
        if (d > worst) worst = d, index = k;
      }
      if (worst > tolerance) {
        keep[index % points.length] = 1;
        stack.push([a, index], [index, b]);
      }
    }
  };
  line(0, far);
  line(far, points.length);
  return points.filter((_, i) => keep[i]);
}

// The nearest offset within `radius` for which `test` holds, or null.
function Spiral(radius, test) {
  for (let r = 0.5; r <= radius; r += 0.5) {
    const steps = Math.max(8, Math.round(r * 6));
    for (let a = 0; a < steps; ++a) {
      const dx = r * Math.cos((2 * Math.PI * a) / steps);
      const dy = r * Math.sin((2 * Math.PI * a) / steps);
      if (test(dx, dy)) return [dx, dy];
    }
  }
  return null;
}

function Inside(ring, [x, y]) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// A smooth closed path through the midpoints of a ring's sides, its corners as control points.
function SmoothPath(points) {
  const mid = (a, b) => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
  const f = (v) => (Math.round(v * 10) / 10).toString();
  const n = points.length;
  let start = mid(points[n - 1], points[0]);
  let d = `M${f(start[0])} ${f(start[1])}`;
  for (let i = 0; i < n; ++i) {
    const corner = points[i];
    const end = mid(corner, points[(i + 1) % n]);
    d += `Q${f(corner[0])} ${f(corner[1])} ${f(end[0])} ${f(end[1])}`;
  }
  return d + 'Z';
}

// ---- Drawing -----------------------------------------------------------------------------------

// A mountain of size 1 is 20 units wide and 15 high.
const PeakScale = 1.35;

const f1 = (v) => (Math.round(v * 10) / 10).toString();

// A mountain: a lit and a shaded face under a cap of snow, standing on (x, y) with its shadow.
function PeakSize(size) {
  return {w: 7.5 * size * PeakScale, h: 11 * size * PeakScale};
}

function Peak(x, y, size) {
  const s = size * PeakScale;
  const {w, h} = PeakSize(size);
  const top = [x + 0.6 * s, y - h];
  const foot = [x + 1.8 * s, y];
  const pts = (list) => list.map((p) => `${f1(p[0])} ${f1(p[1])}`).join(' ');
  const lerp = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
  const left = [x - w, y];
  const right = [x + w, y];
  const capLeft = lerp(top, left, 0.42);
  const capRight = lerp(top, right, 0.38);
  const capRidge = lerp(top, foot, 0.4);
  const dip = (from, to, t, down) => {
    const p = lerp(from, to, t);
    return [p[0], p[1] + down * s];
  };
  return [
    `<ellipse cx="${f1(x + 2.5 * s)}" cy="${f1(y + 0.6 * s)}" rx="${f1(w * 1.15)}" ` +
        `ry="${f1(2.2 * s)}" fill="#000000" opacity="0.16"/>`,
    `<path d="M${pts([left, top, foot])}Z" fill="#9E9E9E"/>`,
    `<path d="M${pts([top, right, foot])}Z" fill="#6F6F6F"/>`,
    `<path d="M${pts([top, capLeft, dip(capLeft, capRidge, 0.35, 1.3),
      dip(capLeft, capRidge, 0.7, -0.2), capRidge])}Z" fill="#FFFFFF"/>`,
    `<path d="M${pts([top, capRidge, dip(capRidge, capRight, 0.5, 1.2), capRight])}Z" ` +
        'fill="#D0D0D0"/>',
  ].join('');
}

// A dune: a crescent of sand, its slip face in shade below a lit crest.
function Dune(x, y, s) {
  const w = 12 * s;
  const h = 4.5 * s;
  const crest = `M${f1(x - w)} ${f1(y)}Q${f1(x - w * 0.15)} ${f1(y - h * 2)} ${f1(x + w)} ${f1(y)}`;
  const back = (bend) => `Q${f1(x - w * 0.05)} ${f1(y - h * bend)} ${f1(x - w)} ${f1(y)}Z`;
  return `<path d="${crest}${back(0.5)}" fill="#A8A8A8"/>` +
      `<path d="${crest}${back(1.45)}" fill="#D6D6D6"/>`;
}

function Sprite(country) {
  const polygons = Polygons(country);
  const projection =
      country.projection().fitExtent(Box, {type: 'MultiPolygon', coordinates: polygons});
  const rings = [];
  for (const polygon of polygons) {
    polygon.forEach((ring, hole) => {
      const projected = ring.map((p) => projection(p));
      if (Math.abs(SignedArea(projected)) < country.minArea * (hole ? 2 : 1)) return;
      const simple = Simplify(projected, country.tolerance ?? 0.35);
      if (simple.length >= 3) rings.push(simple);
    });
  }
  const land = rings.map(SmoothPath).join('');

  const marks = [];
  // A mark stands wholly on the land and clear of the cities' markers; one that does not moves
  // to the nearest place where it does, or is left out.
  const cities = country.cities.map(([, lon, lat]) => projection([lon, lat]));
  const fits = (x, y, w, h) => {
    const corners = [[x - w, y + 1], [x + w, y + 1], [x, y - h], [x, y + 3]];
    return corners.every((p) => rings.some((ring) => Inside(ring, p))) &&
        cities.every(([cx, cy]) => Math.hypot(cx - x, cy - (y - h / 2)) >= 18);
  };
  const place = (list, size, draw) => {
    for (const [lon, lat, s] of list ?? []) {
      let [x, y] = projection([lon, lat]);
      const {w, h} = size(s);
      if (!fits(x, y, w, h)) {
        const found = Spiral(12, (dx, dy) => fits(x + dx, y + dy, w, h));
        if (!found) {
          console.error(`${country.name}: no room for the mark at ${lon}, ${lat}`);
          continue;
        }
        x += found[0];
        y += found[1];
      }
      marks.push({y, svg: draw(x, y, s)});
    }
  };
  place(country.dunes, (s) => ({w: 12 * s, h: 9 * s}), Dune);
  place(country.mountains, PeakSize, Peak);
  marks.sort((a, b) => a.y - b.y);

  const edge = [];
  // The edge sweeps the outline down in steps finer than a pixel, its foot darker.
  edge.push(`<use href="#land" y="${Depth}" fill="#6A6A6A" stroke="#6A6A6A" ` +
      'stroke-width="0.6"/>');
  for (let k = Depth - 0.25; k > 0; k -= 0.25) {
    edge.push(`<use href="#land" y="${k}" fill="#8C8C8C"/>`);
  }
  const svg = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${Width}" height="${Height}" data-density="3">`,
    '<defs>',
    `<path id="land" fill-rule="evenodd" d="${land}"/>`,
    '<clipPath id="top"><use href="#land"/></clipPath>',
    '<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">' +
        '<stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#E2E2E2"/>' +
        '</linearGradient>',
    '<filter id="soft" x="-10%" y="-10%" width="120%" height="130%">' +
        '<feGaussianBlur stdDeviation="3.5"/></filter>',
    '</defs>',
    // The shadow, the edge, the top and its rim: light along the coast, a little shade inside it.
    `<use href="#land" y="${Depth + 3}" fill="#000000" opacity="0.5" filter="url(#soft)"/>`,
    ...edge,
    '<use href="#land" fill="url(#face)"/>',
    '<g clip-path="url(#top)">' +
        '<use href="#land" y="0.8" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.8"/>' +
        '<use href="#land" y="-1.4" fill="none" stroke="#000000" stroke-width="2" opacity="0.06"/>' +
        '</g>',
    '<use href="#land" fill="none" stroke="#5E5E5E" stroke-width="0.7" opacity="0.55"/>',
    ...marks.map((m) => m.svg),
    '</svg>',
    '',
  ].join('\n');

  // A city on the coast may fall into the sea once the coast is smoothed: it moves onto the land.
  const onLand = (p) => rings.some((ring) => Inside(ring, p));
  const nodes = {};
  country.cities.forEach(([name, lon, lat], i) => {
    let [x, y] = projection([lon, lat]);
    if (!onLand([x, y])) {
      const found = Spiral(12, (dx, dy) => onLand([x + dx, y + dy]) &&
          onLand([x + dx * 1.6, y + dy * 1.6]));
      if (!found) throw new Error(`${country.name}: ${name} is not on the land`);
      x += found[0] * 1.3;
      y += found[1] * 1.3;
    }
    const position = [Math.round((x - Width / 2) * Shown), Math.round((Height / 2 - y) * Shown)];
    nodes[`Node_${i + 1}`] = {position};
  });
  return {svg, nodes, rings: rings.length, points: rings.reduce((n, r) => n + r.length, 0)};
}

// ---- Output ------------------------------------------------------------------------------------

fs.mkdirSync(spriteFolder, {recursive: true});
fs.mkdirSync(path.dirname(nodesFile), {recursive: true});
const regions = {};
const texts = [];
Countries.forEach((country, index) => {
  const {svg, nodes, rings, points} = Sprite(country);
  fs.writeFileSync(path.join(spriteFolder, `${country.name}.svg`), svg);
  regions[`Region${index + 1}`] = {children: nodes};
  country.cities.forEach(([name], p) => texts.push(`mapCity${index + 1}_${p + 1}=${name}`));
  console.error(`${country.name}: ${rings} rings, ${points} points`);
});

// One object per line of a region, so that the file reads as a table.
const lines = Object.entries(regions).map(([region, {children}]) => {
  const nodes = Object.entries(children)
      .map(([name, node]) => `"${name}": { "position": [${node.position.join(', ')}] }`)
      .join(', ');
  return `    "${region}": { "children": { ${nodes} } }`;
});
const header = `// Where the five cities of each region's major races lie on its country map: one group per
// region, its nodes in the country sprite's space at the size the map shows it (twice the
// sprite's own), the origin at the sprite's centre. Written by tools/maps/countries.mjs.
`;
fs.writeFileSync(nodesFile, `${header}{
  "children": {
${lines.join(',\n')}
  }
}
`);
console.log(texts.join('\n'));
