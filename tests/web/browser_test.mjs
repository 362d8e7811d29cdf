// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's headless Chromium, as a child on a phone would play it: touches
// (Input.dispatchTouchEvent) on the game's buttons, found by the names the scenarios use.
//   node tests/web/browser_test.mjs [SITE [OUT]]
// SITE defaults to build-web/game/site (scripts/web.sh builds it); the screenshots of the title,
// the flight and the book go to OUT (default build-web/browser-test) to be looked at.
//  - threads (a cross-origin isolated page): no console error, the first frame filling the page,
//    the settings, a custom rocket built and launched with a flick, a flight steered by a finger,
//    a photograph taken and saved, the book showing it, kept as a download past the grown-ups'
//    gate and asked for research; then a reload, after which all of that is still there;
//  - without threads (a page served without isolation), drawn with WebGL rather than the
//    software renderer that headless Chromium gets: a photograph saved and in the book;
//  - the headless scenarios replayed in the page without threads.
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { Browser } from './chromium.mjs';
import { Game, launch, point, repo, serve, sleep, steerToAnObject } from './game_page.mjs';

const site = resolve(process.argv[2] || join(repo, 'build-web/game/site'));
const out = resolve(process.argv[3] || join(repo, 'build-web/browser-test'));
mkdirSync(out, { recursive: true });

// Scenarios replayed in the page: flows through every scene, a photograph with its research
// request, a scene started on its own.
const scenarios = ['flow_title_book_back.json', 'flow_game_book_back.json', 'research_planet_photo.json',
                   's04_Launch/launch_full_en.json', 's06_Book/book_no_pictures.json'];

let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) ++failures;
};

// Names of photographs that show something (the object pairs after the date), and of any.
const named = (file) => /^PIC_V02_[0-9]{12}_[0-9]+\.jpg$/.test(file);

// The title's picture fills the page, drawn by the renderer expected: the red planet at the
// bottom right is drawn there.
async function fillsThePage(game, expected) {
  const red = await game.colourAt(await game.where('PlanetRed'));
  const renderer = await game.page.evaluate('Module.renderer');
  check(renderer === expected && red[0] > red[2] + 60,
        `the picture fills the page (${renderer} renderer; the red planet shows rgb ${red})`);
}

// Photographs of space objects, each saved, until one shows an object of the catalog; then the
// book.
async function photograph(game, shots) {
  await sleep(1000);
  for (let attempt = 0; attempt < 5 && !(await game.files('Save')).some(named); ++attempt) {
    await steerToAnObject(game, 30);
    if (shots && attempt === 0) await game.screenshot('flight.png');
    await game.tap('CameraButton');
    await game.tap('ShutterButton');
    await game.where('SaveButton', 5000);
    await sleep(800);
    await game.tap('SaveButton');
    await game.where('panelUI1/CameraButton', 5000);
  }
  await game.tap('panelUI1/BookButton');
  await game.waitForScene('s06_Book');
}

async function withThreads(browser, server) {
  console.log('--- with threads, cross-origin isolated');
  const game = await Game.open(browser, server.url + '?lang=en&verbose=1', out);
  check(await game.page.evaluate('self.crossOriginIsolated && Module.threads'), 'the page is isolated and runs the threaded game');
  const first = await game.page.evaluate('window.plometFirstFrame');
  check(first > 0, `the first frame is shown (${(first / 1000).toFixed(2)} s after the page began)`);
  await game.tapAt(point(0.5, 0.5));
  check(await game.page.evaluate("document.getElementById('start').hidden"), 'a tap on the start picture starts the game');
  await game.waitForScene('s01_Title');
  await game.screenshot('title.png');
  await fillsThePage(game, 'software');

  await game.tap('btnSetting');
  await game.tap('RowSE/Switch');
  await game.tap('winSetting/Window/CloseButton');
  check((await game.preferences()).SE === -1, 'the sound-effects switch is off');

  await launch(game, { custom: true });
  check((await game.preferences()).ROCKETTYPE === 99, 'the custom rocket is launched');
  await photograph(game, true);
  const saved = await game.files('Save');
  check(saved.some(named) && (await game.files('SaveThum')).length === saved.length,
        `photographs and their thumbnails saved (${saved.join(', ')})`);
  await sleep(1500);
  await game.screenshot('book.png');
  await game.tap(`lstParent/${saved.find(named)}`);
  // Keeping the photograph is a way out of the game: past the gate, it downloads the JPEG.
  await game.page.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: out, eventsEnabled: true });
  await game.page.evaluate("window.plometDownloads = []; Module.onDownload = (name, size) => plometDownloads.push([name, size])");
  await game.tap('btnKeepPhoto');
  check((await game.page.evaluate('plometDownloads.length')) === 0, 'keeping the photograph asks the gate first');
  await game.answerGate();
  await game.page.waitFor('plometDownloads.length === 1', { timeout: 5000, what: 'the download' });
  const [[downloaded, size]] = await game.page.evaluate('plometDownloads');
  check(/^Plomet [0-9-]+ [0-9.]+ .+\.jpg$/.test(downloaded) && size > 10000 &&
        (await game.page.evaluate("Module.FS.readdir('/downloads/Plomet').length")) === 2,
        `past the gate it is downloaded as "${downloaded}" (${size} bytes) and no copy stays`);
  await game.tap('btnResearch');
  await game.waitForScene('s05_Game', 20000);
  const asked = await game.preferences();
  check(asked.DICRESEARCHER === 1, `a research request is stored (${asked.DICRESEARCHNO1}, ${asked.DICRESEARCHNO2})`);
  check(await game.settled(), 'every change is kept in the browser');

  console.log('--- after a reload');
  await game.load(server.url + '?lang=en&verbose=1');
  const kept = await game.preferences();
  check(kept.SE === -1, 'the setting is still there');
  check(kept.ROCKETTYPE === 99 && kept.ROCKETBASE === 1 && kept.ROCKETWING === 2 && kept.ROCKETSKIRTS === 3,
        'the custom rocket is still there');
  check(kept.DICRESEARCHER === 1 && kept.DICRESEARCHNO1 === asked.DICRESEARCHNO1 &&
        kept.DICRESEARCHNO2 === asked.DICRESEARCHNO2, 'the research request is still there');
  const after = await game.files('Save');
  check(JSON.stringify(after) === JSON.stringify(saved) && (await game.files('SaveThum')).length === saved.length,
        `the photographs are still there (${after.join(', ')})`);
  await game.tapAt(point(0.5, 0.5));
  await game.waitForScene('s01_Title');
  await game.tap('panelBody/BookButton');
  await game.waitForScene('s06_Book');
  await sleep(1500);
  await game.screenshot('book_after_reload.png');
  check(await game.where('lstParent/PIC_*').then(() => true, () => false), 'the book shows the photograph');
  const errors = game.errors();
  check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
}

async function withoutThreads(browser, server) {
  console.log('--- without threads, a page that is not isolated, drawn with WebGL');
  const game = await Game.open(browser, server.url + '?lang=ja&verbose=1&renderer=webgl', out);
  check(await game.page.evaluate('!self.crossOriginIsolated && Module.threads === false'), 'the page runs the game without threads');
  await game.tapAt(point(0.5, 0.5));
  await game.waitForScene('s01_Title');
  await fillsThePage(game, 'webgl');
  await launch(game, { custom: false });
  await photograph(game, false);
  const saved = await game.files('Save');
  check(saved.length > 0 && (await game.files('SaveThum')).length === saved.length,
        `photographs and their thumbnails saved (${saved.join(', ')})`);
  check(await game.where('lstParent/PIC_*').then(() => true, () => false), 'the book shows the photograph');
  check(await game.settled(), 'every change is kept in the browser');
  const errors = game.errors();
  check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
}

async function replays(browser, server) {
  console.log('--- the headless scenarios in the page');
  for (const name of scenarios) {
    const page = await browser.newPage();
    const scene = name.includes('/') ? '&scene=' + name.split('/')[0] : '';
    const lang = /_en\.json$/.test(name) ? 'en' : 'ja';
    const started = Date.now();
    await page.navigate(`${server.url}?lang=${lang}${scene}&scenario=${encodeURIComponent(name)}`);
    await page.waitFor('window.plometScenarioResult !== undefined', { timeout: 120000, what: name });
    const result = await page.evaluate('window.plometScenarioResult');
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    const errors = page.consoleLines().filter(([level]) => level === 'error').map(([, t]) => t);
    check(result === 0 && errors.length === 0, `${name} passes in the page (${seconds} s)` +
          (errors.length ? ': ' + errors.join(' | ') : ''));
    await page.browser.send('Target.closeTarget', { targetId: page.targetId });
  }
}

const isolated = await serve(site, true);
const plain = await serve(site, false);
const browser = await Browser.start();
try {
  await withThreads(browser, isolated);
  await withoutThreads(browser, plain);
  // The replays run in the page without threads: in the threaded page a headless replay can
  // stall for good while a frame waits on a worker (a fault still to mend); the threaded game
  // itself is played by touch above.
  await replays(browser, plain);
} catch (error) {
  check(false, error.stack || String(error));
} finally {
  await browser.close();
  isolated.stop();
  plain.stop();
}
console.log(failures ? `--- ${failures} failed` : '--- the browser test passed');
process.exit(failures ? 1 : 0);
