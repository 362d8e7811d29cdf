#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the real constellations' star lists out of the star-map data of the d3-celestial
// package into tools/celestial/real_figures.json, from which tools/make_constellations.py
// writes the constellation templates. The list is committed, so building the assets needs
// neither node nor the package; run this only to refresh it, after
// `npm install d3-celestial@VERSION` in a scratch folder outside the repository:
//
//   node tools/celestial/extract_star_lists.js /tmp/celestial/node_modules/d3-celestial
//
// Every figure becomes a flat star list { stars: [[x, y, band]], lines: [[i, j]] } with y up,
// from a gnomonic projection about its centre, north up and east to the left, as the sky is seen.

'use strict';

const fs = require('fs');
const path = require('path');

const outputFile = path.join(__dirname, 'real_figures.json');
const generator = 'tools/celestial/extract_star_lists.js';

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
/// A line vertex is that star when their positions agree within this many degrees.
const starMatchDegrees = 0.02;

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

/// The package's licence, which its data keeps wherever it goes, as lines without their ends.
function licenceLines(packageDir) {
  return fs.readFileSync(path.join(packageDir, 'LICENSE'), 'utf8').trimEnd().split(/\r?\n/);
}

/// The list file: one star a line, so a refresh shows in a diff star by star.
function listText(packageDir, magnitudeAt) {
  const pkg = readJson(path.join(packageDir, 'package.json'));
  const figures = Object.entries(realFigures).map(([no, id]) => {
    const { stars, lines } = realStarList(packageDir, id, magnitudeAt);
    return (
      `  ${JSON.stringify(no)}: {\n   "figure": ${JSON.stringify(id)},\n   "stars": [\n` +
      stars.map((s) => `    ${JSON.stringify(s)}`).join(',\n') +
      `\n   ],\n   "lines": ${JSON.stringify(lines)}\n  }`
    );
  });
  const about =
    'Star lists of the real constellations by catalog number: stars [x, y, band] in gnomonic ' +
    'projection about the figure centre (y up, east to the left), band L, M or S by magnitude, ' +
    'and lines [i, j] between stars by index.';
  return (
    `{\n "generated_by": ${JSON.stringify(generator)},\n "about": ${JSON.stringify(about)},\n` +
    ` "source": ${JSON.stringify(`${pkg.name} ${pkg.version} (https://github.com/ofrohn/d3-celestial)`)},\n` +
    ` "licence": [\n${licenceLines(packageDir).map((l) => `  ${JSON.stringify(l)}`).join(',\n')}\n ],\n` +
    ` "figures": {\n${figures.join(',\n')}\n }\n}\n`
  );
}

function main() {
  const packageDir = process.argv[2];
  if (!packageDir || !fs.existsSync(path.join(packageDir, 'data', 'constellations.lines.json'))) {
    console.error('usage: extract_star_lists.js <d3-celestial package folder>');
    process.exit(2);
  }
  fs.writeFileSync(outputFile, listText(packageDir, makeMagnitudeFinder(packageDir)));
  console.log(`wrote ${Object.keys(realFigures).length} star lists to ${outputFile}`);
}

main();
