#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the constellation templates (assets/templates/objects/) from the star-map data of the
// d3-celestial package and from the hand-made figures in invented_figures.json. Run once after
// `npm install d3-celestial` in a scratch folder outside the repository:
//
//   node tools/celestial/make_constellations.js /tmp/celestial/node_modules/d3-celestial
//
// Every figure first becomes a flat star list { stars: [[x, y, band]], lines: [[i, j]] } with
// y up; real figures come from a gnomonic projection about their centre, north up and east to
// the left, as the sky is seen. The list is then scaled to the template size and written out.

'use strict';

const fs = require('fs');
const path = require('path');

const repo = path.resolve(__dirname, '..', '..');
const templateFolder = path.join(repo, 'assets', 'templates', 'objects');

/// Catalog number -> figure in the package: an IAU constellation of its line data, or an
/// asterism of its asterism data (the Big Dipper is the seven stars of the Great Bear).
const realFigures = {
  3: 'Ori', 4: 'CMa', 5: 'Cas', 58: 'Lyr', 59: 'Gem', 60: 'Aql', 61: 'Peg', 62: 'Cyg',
  63: 'Sco', 64: 'Cnc', 65: 'Cen', 66: 'asterism:BigDipper', 67: 'Per', 68: 'Oph', 69: 'Vir',
  70: 'Mon', 71: 'Cru', 72: 'Ari', 73: 'Tau', 74: 'Leo', 75: 'Lib', 76: 'Sgr', 77: 'Cap',
  78: 'Aqr', 79: 'Psc', 80: 'Mus', 81: 'Col', 82: 'Del', 83: 'Crv', 84: 'Equ', 85: 'Hor',
  86: 'Lep', 87: 'Boo', 88: 'Lup', 89: 'Cet', 90: 'Lac', 91: 'Phe', 92: 'Lyn', 93: 'Crt',
  94: 'Pav', 95: 'Vul', 96: 'Ara', 97: 'Vol', 98: 'Cha', 99: 'Cir', 100: 'Ant', 101: 'Nor',
  102: 'Ind',
};

/// Magnitude bands: brighter than 2.0 is a large star, brighter than 3.5 a medium one, the
/// rest small. The band is the name prefix the constellation object plays its sound by.
const bands = [
  { band: 'L', brighterThan: 2.0 },
  { band: 'M', brighterThan: 3.5 },
  { band: 'S', brighterThan: Infinity },
];
/// Drawn size of a star of each band and its sprite, canvas units.
const starLook = {
  L: { size: 64, sprite: 'objects/seiza/star_l' },
  M: { size: 46, sprite: 'objects/seiza/star_m' },
  S: { size: 32, sprite: 'objects/seiza/star_s' },
};
/// Every star is a touch target of at least 120 x 120 canvas units for small fingers.
const colliderRadius = 60;
/// The longest side of a figure's star centres, canvas units.
const figureExtent = 560;
const lineThickness = 8;
const lineSprite = 'objects/seiza/line';
/// A line vertex is that star when their positions agree within this many degrees.
const starMatchDegrees = 0.02;
/// Sound table of every constellation: local sounds 0, 1, 2 (large, medium, small star hit)
/// -> clip numbers of the game scene's clip table: the soft, bright and tiny star chimes, a
/// C major chord from low to high, so any run through a figure plays a little tune.
const soundTable = [60, 61, 62];

function templateName(no) {
  return String(no).padStart(3, '0');
}

function readJson(file) {
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

function unitVector([lonDeg, latDeg]) {
  const lon = (lonDeg * Math.PI) / 180;
  const lat = (latDeg * Math.PI) / 180;
  return [Math.cos(lat) * Math.cos(lon), Math.cos(lat) * Math.sin(lon), Math.sin(lat)];
}

const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const normalize = (a) => {
  const l = Math.hypot(a[0], a[1], a[2]);
  return [a[0] / l, a[1] / l, a[2] / l];
};

function bandOf(magnitude) {
  return bands.find((b) => magnitude < b.brighterThan).band;
}

/// Magnitude lookup by position over the package's star catalogues, brightest limit first.
function makeMagnitudeFinder(packageDir) {
  const catalogues = ['stars.6.json', 'stars.8.json'].map((f) => readJson(path.join(packageDir, 'data', f)).features);
  return (coord) => {
    for (const stars of catalogues) {
      let best = null;
      for (const s of stars) {
        const [lon, lat] = s.geometry.coordinates;
        const d = Math.hypot((lon - coord[0]) * Math.cos((lat * Math.PI) / 180), lat - coord[1]);
        if (d <= starMatchDegrees && (!best || d < best.d)) best = { d, mag: s.properties.mag };
      }
      if (best) return best.mag;
    }
    throw new Error(`no catalogue star at ${coord}`);
  };
}

/// The package's polylines of one figure.
function figureLines(packageDir, id) {
  const [file, key] = id.startsWith('asterism:')
    ? ['asterisms.json', id.slice('asterism:'.length)]
    : ['constellations.lines.json', id];
  const features = readJson(path.join(packageDir, 'data', file)).features.filter((f) => f.id === key);
  if (features.length === 0) throw new Error(`${file} has no figure ${key}`);
  return features.flatMap((f) => f.geometry.coordinates);
}

/// A real figure as a flat star list.
function realStarList(packageDir, id, magnitudeAt) {
  const coords = [];
  const indexOf = new Map();
  const lines = [];
  const starIndex = (c) => {
    const key = `${c[0]},${c[1]}`;
    if (!indexOf.has(key)) {
      indexOf.set(key, coords.length);
      coords.push(c);
    }
    return indexOf.get(key);
  };
  for (const polyline of figureLines(packageDir, id)) {
    for (let k = 1; k < polyline.length; ++k) {
      const a = starIndex(polyline[k - 1]);
      const b = starIndex(polyline[k]);
      const seen = lines.some(([i, j]) => (i === a && j === b) || (i === b && j === a));
      if (a !== b && !seen) lines.push([a, b]);
    }
  }
  const vectors = coords.map(unitVector);
  const centre = normalize(vectors.reduce((s, v) => [s[0] + v[0], s[1] + v[1], s[2] + v[2]], [0, 0, 0]));
  const east = normalize(cross([0, 0, 1], centre));
  const north = cross(centre, east);
  const stars = vectors.map((v, i) => {
    const depth = dot(v, centre);
    return [-dot(v, east) / depth, dot(v, north) / depth, bandOf(magnitudeAt(coords[i]))];
  });
  return { stars, lines };
}

/// Scales and centres a star list so its longest side is figureExtent.
function fitted({ stars, lines }) {
  const xs = stars.map((s) => s[0]);
  const ys = stars.map((s) => s[1]);
  const [minX, maxX, minY, maxY] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
  const scale = figureExtent / Math.max(maxX - minX, maxY - minY);
  const cx = (minX + maxX) / 2;
  const cy = (minY + maxY) / 2;
  const round = (v) => Math.round(v * 10) / 10;
  return {
    stars: stars.map(([x, y, band]) => [round((x - cx) * scale), round((y - cy) * scale), band]),
    lines,
  };
}

/// Star names by band, the brightest band first, numbered from 1 within each band.
function starNames(stars) {
  const count = { L: 0, M: 0, S: 0 };
  return stars.map(([, , band]) => `Star${band}${++count[band]}`);
}

function lineNode(a, b, nameA, nameB) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  return {
    name: `Line_${nameA}_${nameB}`,
    pos: [Math.round(((a[0] + b[0]) / 2) * 10) / 10, Math.round(((a[1] + b[1]) / 2) * 10) / 10],
    size: [Math.round(Math.hypot(dx, dy) * 10) / 10, lineThickness],
    rot: Math.round(((Math.atan2(dy, dx) * 180) / Math.PI) * 100) / 100,
    components: [{ type: 'Image', sprite: lineSprite, raycastTarget: false }],
  };
}

function starNode([x, y, band], name) {
  const look = starLook[band];
  return {
    name,
    pos: [x, y],
    size: [look.size, look.size],
    components: [
      { type: 'Image', sprite: look.sprite, raycastTarget: false },
      { type: 'CircleCollider', radius: colliderRadius },
    ],
  };
}

/// The template: lines first so the stars are drawn over them.
function template(no, list) {
  const { stars, lines } = fitted(list);
  const names = starNames(stars);
  const margin = starLook.L.size;
  const width = Math.max(...stars.map((s) => Math.abs(s[0]))) * 2 + margin;
  const height = Math.max(...stars.map((s) => Math.abs(s[1]))) * 2 + margin;
  return {
    name: templateName(no),
    size: [Math.round(width), Math.round(height)],
    components: [{ type: 'obj_seiza', mainTextureRect: '.', soundNo: soundTable }],
    children: [
      ...lines.map(([i, j]) => lineNode(stars[i], stars[j], names[i], names[j])),
      ...stars.map((s, i) => starNode(s, names[i])),
    ],
  };
}

/// The package's licence, kept next to the templates made from its data.
function writeNotice(packageDir, numbers) {
  const version = readJson(path.join(packageDir, 'package.json')).version;
  const files = numbers.map((no) => `${templateName(no)}.json`).join(' ');
  const text =
    `The star positions, magnitudes and figure lines of the constellation templates\n${files}\n` +
    `in this folder were converted by tools/celestial/make_constellations.js from the data of\n` +
    `d3-celestial ${version} (https://github.com/ofrohn/d3-celestial), distributed under this licence:\n\n` +
    fs.readFileSync(path.join(packageDir, 'LICENSE'), 'utf8');
  fs.writeFileSync(path.join(templateFolder, 'constellations_LICENSE.txt'), text.endsWith('\n') ? text : text + '\n');
}

function main() {
  const packageDir = process.argv[2];
  if (!packageDir || !fs.existsSync(path.join(packageDir, 'data', 'constellations.lines.json'))) {
    console.error('usage: make_constellations.js <d3-celestial package folder>');
    process.exit(2);
  }
  const magnitudeAt = makeMagnitudeFinder(packageDir);
  const lists = Object.entries(realFigures).map(([no, id]) => [no, realStarList(packageDir, id, magnitudeAt)]);
  const invented = readJson(path.join(__dirname, 'invented_figures.json'));
  for (const [no, figure] of Object.entries(invented.figures)) lists.push([no, figure]);

  fs.mkdirSync(templateFolder, { recursive: true });
  for (const [no, list] of lists) {
    const file = path.join(templateFolder, `${templateName(no)}.json`);
    fs.writeFileSync(file, JSON.stringify(template(Number(no), list), null, 1) + '\n');
  }
  writeNotice(packageDir, Object.keys(realFigures));
  console.log(`wrote ${lists.length} constellation templates to ${templateFolder}`);
}

main();
