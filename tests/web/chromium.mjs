// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven over its DevTools protocol through the pipe it opens for
// that (--remote-debugging-pipe: JSON messages ended by a NUL byte on file descriptors 3 and 4),
// so no browser is downloaded and no socket is opened for it.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

// Chromium from PLOMET_CHROMIUM, else the first chromium on PATH.
export function findChromium() {
  if (process.env.PLOMET_CHROMIUM) return process.env.PLOMET_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  return null;
}

export class Browser {
  static async start() {
    const executable = findChromium();
    if (!executable) throw new Error('no chromium on PATH (Debian package chromium) and no PLOMET_CHROMIUM');
    const profile = mkdtempSync(join(tmpdir(), 'plomet-chromium-'));
    const flags = [
      '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
      '--disable-gpu', '--disable-quic', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-extensions', '--disable-default-apps', '--mute-audio',
      '--autoplay-policy=user-gesture-required', '--enable-unsafe-swiftshader', 'about:blank',
    ];
    // Chromium will not start as root without giving up its sandbox; a user keeps it.
    if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
    const child = spawn(executable, flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    child.stderr.on('data', (chunk) => { browser.stderr += chunk; });
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.stderr = '';
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let pending = '';
    child.stdio[4].on('data', (chunk) => {
      pending += chunk.toString('utf8');
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        const message = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        this.dispatch(message);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.exited.then(() => {
      for (const { reject } of this.waiting.values()) reject(new Error('chromium ended: ' + this.stderr.slice(-2000)));
      this.waiting.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (!call) return;
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  on(listener) { this.listeners.push(listener); }

  // A new tab, attached, with its protocol domains on.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await Promise.all(['Page.enable', 'Runtime.enable', 'Log.enable'].map((m) => page.send(m)));
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch {
      // it may be gone already
    }
    if (this.child.exitCode === null) this.child.kill('SIGKILL');
    await this.exited;
    // Its helper processes may still be writing the profile for a moment.
    for (let tries = 0; ; ++tries) {
      try {
        rmSync(this.profile, { recursive: true, force: true });
        break;
      } catch (error) {
        if (tries >= 20) throw error;
        await new Promise((r) => setTimeout(r, 200));
      }
    }
  }
}

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.events = [];
    browser.on((message) => {
      if (message.sessionId === sessionId) this.events.push(message);
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  // The value of a JavaScript expression in the page (promises awaited).
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails) {
      throw new Error('in the page: ' + (result.exceptionDetails.exception?.description || result.exceptionDetails.text));
    }
    return result.result.value;
  }

  // Waits until the expression is true in the page, checking every `every` ms.
  async waitFor(expression, { timeout = 30000, every = 50, what = expression } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      if (await this.evaluate(`Boolean(${expression})`)) return;
      if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, every));
    }
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const check = setInterval(() => {
        if (this.events.some((e) => e.method === 'Page.loadEventFired' && !e.seen)) {
          for (const e of this.events) if (e.method === 'Page.loadEventFired') e.seen = true;
          clearInterval(check);
          resolve();
        }
      }, 20);
    });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  // Console lines and uncaught exceptions since the page was opened, as [level, text].
  consoleLines() {
    const lines = [];
    for (const e of this.events) {
      if (e.method === 'Runtime.consoleAPICalled') {
        lines.push([e.params.type, e.params.args.map((a) => a.value ?? a.description ?? '').join(' ')]);
      } else if (e.method === 'Runtime.exceptionThrown') {
        const d = e.params.exceptionDetails;
        lines.push(['error', d.exception?.description || d.text]);
      } else if (e.method === 'Log.entryAdded') {
        lines.push([e.params.entry.level, e.params.entry.text + (e.params.entry.url ? ' ' + e.params.entry.url : '')]);
      }
    }
    return lines;
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}
