// SPDX-License-Identifier: GPL-3.0-or-later
// The game's page in Chromium for the browser test and the web benchmark: the local web server,
// and a finger on the page that finds the game's buttons by the names the scenarios use.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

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
