// SPDX-License-Identifier: GPL-3.0-or-later
// The web page beside the desktop program, in one run on this machine:
//  - the download, as the local server sends it (brotli), each file and in all;
//  - the start: from the address to the first frame in headless Chromium (a fresh browser
//    profile each time, so nothing is cached), threaded and not, beside the desktop program's
//    cold start to its first frame (empty data and cache folders; headless, as startup_bench);
//  - the flight: the time each requestAnimationFrame step of the page takes while a finger
//    steers, and the frames a second the page shows, beside the desktop's flight frames
//    (game_frame_bench on a screen of the page's canvas size, every frame drawn on the software
//    renderer).
//   node bench/web_bench.mjs [ROUNDS]   (default 5; after scripts/web.sh and a desktop build
//                                        with its benchmarks in build/)
// Run it under `taskset -c 0,1` to see a two-processor machine.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser } from '../tests/web/chromium.mjs';
import { Game, launch, point, repo, serve, sleep } from '../tests/web/game_page.mjs';

const rounds = Number(process.argv[2] || 5);
const site = join(repo, 'build-web/game/site');
const desktop = join(repo, 'build/plomet');
const frameBench = join(repo, 'build/bench/game_frame_bench');
const flightSeconds = 10;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor((sorted.length - 1) / 2)] : NaN;
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : NaN;
};
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

// A cold start of the page: the bytes each file took on the wire and the first frame's time.
async function pageStart(url) {
  const browser = await Browser.start();
  try {
    const page = await browser.newPage();
    await page.send('Network.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width: 375, height: 667, deviceScaleFactor: 2, mobile: true });
    await page.navigate(url);
    await page.waitFor('window.plometFirstFrame', { timeout: 60000, what: 'the first frame' });
    const firstFrame = await page.evaluate('window.plometFirstFrame');
    const names = new Map(), bytes = new Map();
    for (const e of page.events) {
      if (e.method === 'Network.requestWillBeSent') names.set(e.params.requestId, new URL(e.params.request.url).pathname);
      if (e.method === 'Network.loadingFinished') bytes.set(e.params.requestId, e.params.encodedDataLength);
    }
    const files = {};
    for (const [id, size] of bytes) files[names.get(id) || id] = size;
    return { firstFrame, files };
  } finally {
    await browser.close();
  }
}

// A cold start of the desktop program to its first frame, in ms.
function desktopStart() {
  const dir = mkdtempSync(join(tmpdir(), 'plomet-web-bench-'));
  writeFileSync(join(dir, 'one_frame.json'), '[{"frames": 1}]');
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    let firstFrame = null, errors = '';
    const child = spawn(desktop, ['--headless', '--draw-every-frame', '--verbose', '--script', join(dir, 'one_frame.json'),
                                  '--data-dir', join(dir, 'data'), '--cache-dir', join(dir, 'cache'), '--out', dir],
                        { stdio: ['ignore', 'ignore', 'pipe'] });
    child.stderr.on('data', (chunk) => {
      errors += chunk;
      if (firstFrame === null && errors.includes('the first frame is shown')) {
        firstFrame = Number(process.hrtime.bigint() - started) / 1e6;
      }
    });
    child.on('exit', (code) => {
      rmSync(dir, { recursive: true, force: true });
      if (code === 0 && firstFrame !== null) resolve(firstFrame);
      else reject(new Error(`the desktop program failed (${code}): ${errors.slice(-500)}`));
    });
  });
}

// The page's steps while a finger steers the rocket: each step's time and the gaps between them.
async function pageFlight(url) {
  const browser = await Browser.start();
  try {
    const page = await browser.newPage();
    // Every frame callback of the page is timed: the game's step is one of them.
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `
      window.plometSteps = [];
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => ask((time) => {
        const start = performance.now();
        callback(time);
        if (window.plometTiming) window.plometSteps.push([start, performance.now() - start]);
      });` });
    await page.send('Emulation.setDeviceMetricsOverride', { width: 375, height: 667, deviceScaleFactor: 2, mobile: true });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    const game = new Game(page, tmpdir());
    await game.load(url);
    await game.tapAt(point(0.5, 0.5));
    await game.waitForScene('s01_Title');
    await launch(game, { custom: false });
    await sleep(1000);
    await page.evaluate('window.plometTiming = true');
    // A finger held ahead, moved round slowly: the rocket turns, flies and meets objects.
    await game.touch('touchStart', [point(0.5, 0.2)]);
    for (let t = 0; t < flightSeconds * 10; ++t) {
      const a = (t / 50) * Math.PI;
      await game.touch('touchMove', [point(0.5 + 0.3 * Math.sin(a), 0.35 - 0.2 * Math.cos(a))]);
      await sleep(100);
    }
    await game.touch('touchEnd', []);
    const steps = await page.evaluate('window.plometTiming = false, window.plometSteps');
    const work = steps.map(([, ms]) => ms);
    const gaps = steps.slice(1).map(([start], i) => start - steps[i][0]);
    const drawn = await page.evaluate("[Module.renderer, Module.canvas.width + 'x' + Module.canvas.height]");
    return { work, gaps, seconds: (steps.at(-1)[0] - steps[0][0]) / 1000, renderer: drawn[0], screen: drawn[1] };
  } finally {
    await browser.close();
  }
}

// The desktop's flight frames on a screen of the page's canvas size, from game_frame_bench: its
// p50 and p99 frame lines.
function desktopFlight(screen) {
  return new Promise((resolve, reject) => {
    let output = '';
    const child = spawn(frameBench, [String(flightSeconds), '--screen', screen], { stdio: ['ignore', 'pipe', 'inherit'] });
    child.stdout.on('data', (chunk) => { output += chunk; });
    child.on('exit', (code) => {
      const flight = output.slice(output.indexOf('flight:'));
      const m = /frame\s+p50 ([0-9.]+) ms\s+p99 ([0-9.]+) ms/.exec(flight);
      if (code === 0 && m) resolve({ p50: Number(m[1]), p99: Number(m[2]) });
      else reject(new Error(`game_frame_bench failed (${code})`));
    });
  });
}

for (const needed of [join(site, 'index.html'), desktop, frameBench]) {
  if (!existsSync(needed)) {
    console.error(`${needed} is missing: build the page with scripts/web.sh and the desktop with its benchmarks`);
    process.exit(2);
  }
}
const isolated = await serve(site, true);
const plain = await serve(site, false);
try {
  console.log(`--- start to the first frame, ${rounds} cold starts each (median, then min..max)`);
  const series = { 'page with threads': [], 'page without threads': [], 'desktop program': [] };
  let files = null;
  for (let r = 0; r < rounds; ++r) {
    const threaded = await pageStart(isolated.url + '?verbose=1');
    files = threaded.files;
    series['page with threads'].push(threaded.firstFrame);
    series['page without threads'].push((await pageStart(plain.url + '?verbose=1')).firstFrame);
    series['desktop program'].push(await desktopStart());
  }
  for (const [name, ms] of Object.entries(series)) {
    console.log(`${name.padEnd(22)} ${(median(ms) / 1000).toFixed(2)} s  (${(Math.min(...ms) / 1000).toFixed(2)}..${(Math.max(...ms) / 1000).toFixed(2)})`);
  }
  const page = series['page with threads'], native = series['desktop program'];
  console.log(`page / desktop: x${(median(page) / median(native)).toFixed(2)} (aim: the page's first frame <= 3 s)`);

  console.log('--- the download of the threaded page, as served (brotli)');
  const total = Object.values(files).reduce((a, b) => a + b, 0);
  for (const [name, size] of Object.entries(files).sort((a, b) => b[1] - a[1])) console.log(`${name.padEnd(28)} ${mb(size)}`);
  console.log(`${'in all'.padEnd(28)} ${mb(total)}  (aim <= 25 MB)`);

  console.log(`--- the flight, ${flightSeconds} s of steering`);
  const flight = await pageFlight(isolated.url + '?verbose=1');
  const fps = flight.gaps.length / flight.seconds;
  console.log(`page: ${flight.renderer} renderer on a ${flight.screen} canvas`);
  console.log(`page step     p50 ${median(flight.work).toFixed(2)} ms  p99 ${percentile(flight.work, 0.99).toFixed(2)} ms`);
  console.log(`page frames   ${fps.toFixed(1)} a second; gap p50 ${median(flight.gaps).toFixed(2)} ms  p99 ${percentile(flight.gaps, 0.99).toFixed(2)} ms (aim: 60 a second)`);
  const nativeFlight = await desktopFlight(flight.screen);
  console.log(`desktop frame p50 ${nativeFlight.p50.toFixed(2)} ms  p99 ${nativeFlight.p99.toFixed(2)} ms (software renderer on ${flight.screen}, every frame drawn)`);
  console.log(`page step / desktop frame: p50 x${(median(flight.work) / nativeFlight.p50).toFixed(2)}`);
} finally {
  isolated.stop();
  plain.stop();
}
