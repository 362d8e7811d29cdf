// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game in the page: the threaded program where the page is cross-origin isolated
// (the only place a browser lets threads share memory), the one without threads elsewhere;
// the start picture until a first tap, which browsers need before a page may make sound.
//
// The address may carry the game's language (?lang=ja, en, fr: any the game ships), and, for replaying a headless
// scenario in the page, ?scenario=NAME.json (a file under scenarios/ of this site) with
// ?scene=NAME; ?verbose=1 prints the game's info lines too.
'use strict';

(function () {
  const address = new URLSearchParams(location.search);
  const start = document.getElementById('start');
  const canvas = document.getElementById('canvas');
  const threads = self.crossOriginIsolated === true && typeof SharedArrayBuffer === 'function';
  const program = threads ? 'plomet-threads.js' : 'plomet.js';

  // A scenario's name is a plain path under scenarios/, never a way elsewhere.
  const scenario = address.get('scenario');
  const scenarioPattern = /^(?:[A-Za-z0-9_-]+\/)*[A-Za-z0-9_-]+\.json$/;
  const choice = (name, allowed) => (allowed.includes(address.get(name)) ? address.get(name) : null);
  const scene = address.get('scene');
  const scenePattern = /^[A-Za-z0-9_]+$/;

  // The data package (plomet-data.js) holds the assets, the translations and the font.
  const args = ['--assets-dir', '/assets'];
  const lang = /^[a-z]{2,3}$/.test(address.get('lang') || '') ? address.get('lang') : null;
  if (lang) args.push('--lang', lang);
  if (address.get('verbose') === '1') args.push('--verbose');
  if (scene && scenePattern.test(scene)) args.push('--scene', scene);

  // The game's own lines: what it reports on its error output is an error unless it says it is
  // a warning or for information.
  const output = (line) => console.log(line);
  const errorOutput = (line) => {
    if (/^plomet: info:/.test(line)) console.log(line);
    else if (/^plomet: warning:/.test(line)) console.warn(line);
    else console.error(line);
    if (line === 'plomet: info: the first frame is shown' && !window.plometFirstFrame) {
      window.plometFirstFrame = performance.now();
    }
  };
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // SDL asks the browser to cancel every touch it takes. A touch that follows a finger's quick
  // movement may already be the browser's to pan with and cannot be cancelled: asking then only
  // fills the console with a complaint.
  if (typeof TouchEvent === 'function') {
    const cancel = TouchEvent.prototype.preventDefault;
    TouchEvent.prototype.preventDefault = function () {
      if (this.cancelable) cancel.call(this);
    };
  }

  const Module = {
    canvas,
    arguments: args,
    print: output,
    printErr: errorOutput,
    threads,
    locateFile: (path) => path,
  };
  window.Module = Module;

  const load = (src) => {
    const script = document.createElement('script');
    script.src = src;
    script.async = false;
    document.body.appendChild(script);
  };

  if (scenario !== null) {
    // A replay: headless, at fixed frames, its screenshots and dumps left in /out for the
    // caller to read; the result is window.plometScenarioResult (0 passed, 1 failed, 2 bad script).
    start.hidden = true;
    if (!scenarioPattern.test(scenario)) {
      console.error('plomet: error: not a scenario name: ' + scenario);
      window.plometScenarioResult = 2;
      return;
    }
    args.push('--headless', '--script', '/scenario.json', '--out', '/out');
    Module.postRun = [() => { window.plometScenarioResult = Module.mainExitStatus(); }];
    Module.preRun = [() => {
      Module.addRunDependency('scenario');
      fetch('scenarios/' + scenario)
        .then((response) => {
          if (!response.ok) throw new Error('scenarios/' + scenario + ': ' + response.status);
          return response.arrayBuffer();
        })
        .then((bytes) => {
          Module.FS.writeFile('/scenario.json', new Uint8Array(bytes));
          Module.removeRunDependency('scenario');
        })
        .catch((error) => {
          console.error('plomet: error: ' + error.message);
          window.plometScenarioResult = 2;
        });
    }];
    load('plomet-data.js');
    load(program);
    return;
  }

  // The page is the game's window: it fills the screen, whichever way the device is held. A
  // browser has nowhere to quit to, and kept photos become downloads.
  args.push('--window', window.innerWidth + 'x' + window.innerHeight, '--noquit', '--pictures_dir=/downloads');

  const play = () => {
    start.hidden = true;
    canvas.focus();
    // Sound may start only from a tap; SDL made its audio context before that.
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    if (matchMedia('(pointer: coarse)').matches && document.fullscreenEnabled && !document.fullscreenElement) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  };
  start.addEventListener('click', play);
  Module.postRun = [() => start.classList.remove('loading')];
  // A game that has stopped (a grown-up quit it) starts again from the start picture.
  Module.onGameEnded = () => {
    start.hidden = false;
    start.removeEventListener('click', play);
    start.addEventListener('click', () => location.reload());
  };
  load('plomet-data.js');
  load(program);
})();
