// SPDX-License-Identifier: GPL-3.0-or-later
// The game's page in Chromium for the browser test and the web benchmark: the local web server,
// and a finger on the page that finds the game's buttons by the names the scenarios use.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
// A phone held upright, with the game's own proportions.
export const screen = { width: 375, height: 667, deviceScaleFactor: 2, mobile: true };
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A point on the screen as fractions of its width and height from the top left.
export const point = (x, y) => ({ x: x * screen.width, y: y * screen.height });

// One web server, cross-origin isolated or not, on a free port.
export async function serve(site, isolated) {
  const flags = [join(repo, 'scripts/web-serve.mjs'), site, '--port', '0', '--scenarios', join(repo, 'tests/scenarios')];
  if (!isolated) flags.push('--no-isolation');
  const child = spawn(process.execPath, flags, { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolveUrl, reject) => {
    child.stdout.on('data', (chunk) => {
      const m = /serving (\S+)/.exec(chunk.toString());
      if (m) resolveUrl(m[1]);
    });
    child.on('exit', (code) => reject(new Error(`the web server ended (${code})`)));
  });
  return { url, stop: () => child.kill() };
}

// The game's page and a finger on it.
export class Game {
  constructor(page, out) {
    this.page = page;
    this.out = out;
  }

  static async open(browser, url, out) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', screen);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    const game = new Game(page, out);
    await game.load(url);
    return game;
  }

  async load(url) {
    const started = Date.now();
    await this.page.navigate(url);
    await this.page.waitFor('window.plometFirstFrame', { timeout: 60000, what: 'the first frame' });
    this.loadSeconds = (Date.now() - started) / 1000;
  }

  scene() { return this.page.evaluate("Module.ccall('plomet_scene', 'string', [], [])"); }

  async waitForScene(name, timeout = 20000) {
    await this.page.waitFor(`Module.ccall('plomet_scene', 'string', [], []) === ${JSON.stringify(name)}`,
                            { timeout, what: `the scene ${name}` });
    await sleep(700);  // the fade in
  }

  // Where the game's nodes matching a pattern are, in the page's pixels.
  positions(pattern) {
    return this.page.evaluate(`(() => {
      const at = Module.ccall('plomet_node_positions', 'string', ['string'], [${JSON.stringify(pattern)}]);
      const box = document.getElementById('canvas').getBoundingClientRect();
      return at ? at.split(';').map((p) => p.split(' ').map(Number))
                    .map(([fx, fy]) => ({ x: box.left + fx * box.width, y: box.top + fy * box.height })) : [];
    })()`);
  }

  // Where the first node matching a pattern is; waits until one is shown.
  async where(pattern, timeout = 10000) {
    const until = Date.now() + timeout;
    for (;;) {
      const [first] = await this.positions(pattern);
      if (first) return first;
      if (Date.now() > until) throw new Error(`no ${pattern} on the screen`);
      await sleep(100);
    }
  }

  // The text a node of the game shows, or "".
  text(pattern) {
    return this.page.evaluate(`Module.ccall('plomet_node_text', 'string', ['string'], [${JSON.stringify(pattern)}])`);
  }

  // A grown-up answers the gate's sum ("9 × 8 =") on its keys.
  async answerGate() {
    await this.where('parentalGate/Window/Question');
    const [a, b] = (await this.text('parentalGate/Window/Question')).match(/[0-9]+/g).map(Number);
    for (const digit of String(a * b)) await this.tap(`parentalGate/Window/Keypad/Key${digit}`);
    await this.tap('parentalGate/Window/Keypad/KeyOk');
  }

  touch(type, points) {
    return this.page.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id, radiusX: 8, radiusY: 8, force: 1 })),
    });
  }

  async tapAt(point) {
    await this.touch('touchStart', [point]);
    await sleep(80);
    await this.touch('touchEnd', []);
    await sleep(250);
  }

  async tap(pattern) { await this.tapAt(await this.where(pattern)); }

  // A finger put down, moved in steps to each point in turn, held, and lifted.
  async drag(points, { stepMs = 16, holdMs = 0 } = {}) {
    await this.touch('touchStart', [points[0]]);
    for (let i = 1; i < points.length; ++i) {
      const from = points[i - 1], to = points[i];
      for (let s = 1; s <= 6; ++s) {
        await sleep(stepMs);
        await this.touch('touchMove', [{ x: from.x + ((to.x - from.x) * s) / 6, y: from.y + ((to.y - from.y) * s) / 6 }]);
      }
    }
    if (holdMs) await sleep(holdMs);
    await this.touch('touchEnd', []);
  }

  async screenshot(name) {
    const file = join(this.out, name);
    writeFileSync(file, await this.page.screenshot());
    console.log(`     screenshot ${file}`);
  }

  // The colour the page shows at a point, as [red, green, blue]: the first pixel of a PNG of
  // the point, which every PNG row filter leaves as it is (it has no neighbours to add).
  async colourAt({ x, y }) {
    const { data } = await this.page.send('Page.captureScreenshot', { format: 'png', clip: { x, y, width: 1, height: 1, scale: 1 } });
    const png = Buffer.from(data, 'base64');
    const pixels = [];
    let depth, type;
    for (let at = 8; at < png.length;) {
      const length = png.readUInt32BE(at), kind = png.toString('latin1', at + 4, at + 8), body = png.subarray(at + 8, at + 8 + length);
      if (kind === 'IHDR') [depth, type] = [body[8], body[9]];
      if (kind === 'IDAT') pixels.push(body);
      at += 12 + length;
    }
    if (depth !== 8 || (type !== 2 && type !== 6)) throw new Error(`a screenshot in an unexpected PNG form (${depth}, ${type})`);
    return [...inflateSync(Buffer.concat(pixels)).subarray(1, 4)];
  }

  // The game's files in the browser: its folder listing and its preferences.
  files(folder) {
    return this.page.evaluate(`(() => { try { return Module.FS.readdir('/data/plomet/${folder}').filter((n) => !n.startsWith('.')); } catch (e) { return []; } })()`);
  }
  preferences() {
    return this.page.evaluate("JSON.parse(new TextDecoder().decode(Module.FS.readFile('/data/plomet/prefs.json')))");
  }
  settled() { return this.page.evaluate('Module.storageSettled()'); }

  errors() { return this.page.consoleLines().filter(([level]) => level === 'error').map(([, text]) => text); }
}

// From the title to the flight, in a rocket of the choice's own (custom: built in the factory).
export async function launch(game, { custom }) {
  await game.tap('SpaceButton');
  await game.waitForScene('s02_Choice');
  if (custom) {
    await game.tap('RightButton');
    await sleep(700);
  }
  await game.tap('StartButton');
  if (custom) {
    await game.waitForScene('s03_Factory');
    for (const part of ['bodyButton1', 'tab_wing', 'wingButton2', 'tab_skirts', 'skirtsButton3']) await game.tap(part);
    await game.tap('OkButton');
  }
  await game.waitForScene('s04_Launch');
  await game.tap('StartButton');
  // The countdown, then the finger that shows how to light the engine: a flick upwards.
  await game.where('imgFinger', 10000);
  await sleep(300);
  await game.drag([point(0.5, 0.62), point(0.5, 0.55), point(0.5, 0.43)]);
  await game.waitForScene('s05_Game', 20000);
}

// The rocket flies towards a finger held on the screen: steer it until a space object is in the
// middle of the screen (the viewfinder), then let go. False when none came within the time.
export async function steerToAnObject(game, seconds) {
  const centre = point(0.5, 0.42);
  const inMiddle = ({ x, y }) => Math.abs(x - centre.x) < 0.15 * screen.width && Math.abs(y - centre.y) < 0.12 * screen.height;
  let down = false;
  for (const until = Date.now() + seconds * 1000; Date.now() < until; await sleep(100)) {
    const objects = await game.positions('objects/*');
    const distance = ({ x, y }) => Math.hypot(x - centre.x, y - centre.y);
    const nearest = objects.sort((a, b) => distance(a) - distance(b))[0];
    if (nearest && inMiddle(nearest)) {
      if (down) await game.touch('touchEnd', []);
      return true;
    }
    // Towards the nearest object, or straight on while there is none; clear of the buttons.
    const along = nearest ? { x: (nearest.x - centre.x) / distance(nearest), y: (nearest.y - centre.y) / distance(nearest) }
                          : { x: 0, y: -1 };
    const finger = {
      x: Math.min(Math.max(centre.x + along.x * 0.3 * screen.width, 0.1 * screen.width), 0.9 * screen.width),
      y: Math.min(Math.max(centre.y + along.y * 0.3 * screen.height, 0.12 * screen.height), 0.78 * screen.height),
    };
    await game.touch(down ? 'touchMove' : 'touchStart', [finger]);
    down = true;
  }
  if (down) await game.touch('touchEnd', []);
  return false;
}
