// The game in a phone's browser: Debian's headless chromium with a phone's
// screen (360 x 740 points at pixel ratio 3, touch), driven over the DevTools
// protocol. One browser profile goes through a first visit, the game's input,
// a reload and an offline start, in that order, as a player's phone would.
//   node --test web/test/        (scripts/test runs it after building the web site)
// KLONDIKE_WEB_SITE: the built site (default build-web/site);
// KLONDIKE_WEB_SHOTS: where the screenshots and figures go (default build-web/shots).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.KLONDIKE_WEB_SITE || join(here, '../../build-web/site'));
const shots = resolve(process.env.KLONDIKE_WEB_SHOTS || join(here, '../../build-web/shots'));

const PHONE = { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PHONE_AGENT =
  'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36';
// Where the render demo puts its button and its text field (reference pixels from
// the bottom left, on a 1080 x 2220 screen that is the reference size), in page points.
const DEMO_BUTTON = { x: (30 + 240) / 3, y: (2220 - 225) / 3 };
const DEMO_FIELD = { x: (1080 - 30 - 240) / 3, y: (2220 - 225) / 3 };

// The real game's controls, from the 540 x 1110 window points that the
// screens' layout uses (the phone's page is two thirds of that).
const atWindowPoint = (x, y) => ({ x: (x * 2) / 3, y: (y * 2) / 3 });
const PLAY = atWindowPoint(270, 643);
const POPUP_YES = atWindowPoint(372, 650);
const STOCK = atWindowPoint(497, 148);
// --random-seed 4 makes the first deal one with the king of diamonds on the
// first pile and the queen of spades on the fourth (four cards high).
const FIRST_PILE_TOP = atWindowPoint(45, 263);
const FOURTH_PILE_TOP = atWindowPoint(270, 300);

let server;
let browser;
let page;
let base;
let profile;
const figures = {};
const logLines = [];

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH (scripts/setup installs Debian\'s)');
}

// ---- driving the game ----

async function openGame(query = '') {
  await page.goto(base + query, { waitUntil: 'load' });
  await waitFrames(30, 60000);
}

// Waits for a line of the game's log that contains text, written after line number since.
async function waitLog(text, since, timeout = 60000) {
  const start = Date.now();
  while (Date.now() - start < timeout) {
    if (logLines.slice(since).some((line) => line.includes(text))) return;
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error(`no "${text}" in the game's log after line ${since}`);
}

async function waitSeconds(seconds) {
  await new Promise((done) => setTimeout(done, seconds * 1000));
}

async function frames() {
  return page.evaluate(() => (window.Module && Module.klondikeStats ? Module.klondikeStats.frames : 0));
}

async function waitFrames(count, timeout = 20000) {
  const start = await frames();
  await page.waitForFunction((n) => window.Module && Module.klondikeStats && Module.klondikeStats.frames >= n,
    { timeout, polling: 50 }, start + count);
}

// Touches the game saw since the mark, phases and drawable pixels from the bottom left.
async function inputSince(mark) {
  return page.evaluate((m) => Module.klondikeStats.input.filter((seen) => seen.frame >= m), mark);
}

// A point of the page (points from the top left) as the game's screen pixels.
function toScreen(point) {
  return { x: point.x * PHONE.deviceScaleFactor, y: (PHONE.height - point.y) * PHONE.deviceScaleFactor };
}

function assertNear(seen, point, what) {
  const expected = toScreen(point);
  assert.ok(Math.abs(seen.x - expected.x) <= 3 && Math.abs(seen.y - expected.y) <= 3,
    `${what} at (${seen.x}, ${seen.y}), expected (${expected.x}, ${expected.y})`);
}

async function tap(point) {
  const mark = await frames();
  await page.touchscreen.touchStart(point.x, point.y);
  await waitFrames(3);
  await page.touchscreen.touchEnd();
  await waitFrames(3);
  return mark;
}

// A finger put down, moved in steps (each seen in frames of its own) and lifted.
async function drag(from, to, steps = 8) {
  const mark = await frames();
  await page.touchscreen.touchStart(from.x, from.y);
  await waitFrames(2);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await waitFrames(1);
  }
  await page.touchscreen.touchEnd();
  await waitFrames(3);
  return mark;
}

async function screenshot(name) {
  const path = join(shots, `${name}.png`);
  await page.screenshot({ path });
  return path;
}

// Colour counts of a screenshot (or of one rectangle of it, in screen pixels from the top left).
async function pixels(path, rect) {
  const data = readFileSync(path).toString('base64');
  return page.evaluate(async (png, area) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const box = area || { x: 0, y: 0, width: image.width, height: image.height };
    const canvas = document.createElement('canvas');
    canvas.width = box.width;
    canvas.height = box.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, -box.x, -box.y);
    const rgba = context.getImageData(0, 0, box.width, box.height).data;
    let cardWhite = 0;
    const colours = new Set();
    for (let i = 0; i < rgba.length; i += 4) {
      if (rgba[i] > 235 && rgba[i + 1] > 230 && rgba[i + 2] > 215) cardWhite++;
      colours.add(((rgba[i] >> 4) << 8) | ((rgba[i + 1] >> 4) << 4) | (rgba[i + 2] >> 4));
    }
    return { width: image.width, height: image.height, cardWhite: cardWhite / (rgba.length / 4),
             colours: colours.size, rgba: Array.from(rgba) };
  }, data, rect);
}

function difference(a, b) {
  let changed = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) +
        Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > 60) changed++;
  }
  return changed / (a.rgba.length / 4);
}

// ---- the stored folder, as the browser keeps it ----

// The page's database of the stored folder: path -> contents (files only).
async function storedFiles() {
  return page.evaluate(() => new Promise((done, fail) => {
    const open = indexedDB.open('/persistent');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onerror = () => fail(cursor.error);
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) {
          db.close();
          done(files);
          return;
        }
        if (at.value.contents) files[at.key] = Array.from(at.value.contents);
        at.continue();
      };
    };
  }));
}

async function replaceStoredFile(path, bytes) {
  await page.evaluate((key, contents) => new Promise((done, fail) => {
    const open = indexedDB.open('/persistent');
    open.onsuccess = () => {
      const db = open.result;
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const read = store.get(key);
      read.onsuccess = () => {
        const entry = read.result;
        entry.contents = new Uint8Array(contents);
        entry.timestamp = new Date();
        const write = store.put(entry, key);
        write.onsuccess = () => { db.close(); done(); };
        write.onerror = () => fail(write.error);
      };
      read.onerror = () => fail(read.error);
    };
    open.onerror = () => fail(open.error);
  }), path, Array.from(bytes));
}

// The page going to the background and back, as the browser tells it.
async function hideAndShowPage() {
  const writes = await page.evaluate(() => Module.klondikeStorage.writes);
  await page.evaluate(() => {
    const tell = (hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    };
    tell(true);
    window.klondikeShowAgain = () => tell(false);
  });
  await page.waitForFunction((n) => Module.klondikeStorage.writes > n && !Module.klondikeStorage.writing,
    { timeout: 10000 }, writes);
  await page.evaluate(() => window.klondikeShowAgain());
}

// Runs SQL on a copy of a stored database with Debian's python (no SQLite in this node).
function sqlite(bytes, script) {
  const dir = mkdtempSync(join(tmpdir(), 'klondike-store-'));
  try {
    const file = join(dir, 'preferences.db');
    writeFileSync(file, Buffer.from(bytes));
    const output = execFileSync('/usr/bin/python3', ['-c', `
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
${script}
db.commit()
db.close()
`, file], { encoding: 'utf8' });
    return { output, bytes: readFileSync(file) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const STORE = '/persistent/klondike/preferences.db';

// The match the store holds after the page commits it.
async function storedMatch() {
  await hideAndShowPage();
  const files = await storedFiles();
  assert.ok(files[STORE], 'no stored preferences');
  const read = sqlite(files[STORE], `
row = db.execute("SELECT value FROM preferences WHERE key = 'SAVED_GAME'").fetchone()
print(row[0] if row else "null")`);
  return JSON.parse(read.output);
}

function spot(match, name) {
  const found = match.TableSpotsData.find((s) => s.name === name);
  assert.ok(found, `no ${name} in the stored match`);
  return found.cards;
}

describe('the game in a phone\'s browser', () => {
  before(async () => {
    mkdirSync(shots, { recursive: true });
    server = await serve(site);
    base = `http://127.0.0.1:${server.address().port}/`;
    profile = mkdtempSync(join(tmpdir(), 'klondike-browser-'));
    const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run'];
    // Chromium's sandbox cannot start as root; as anyone else it stays on.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, userDataDir: profile });
    page = await browser.newPage();
    page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    page.on('console', (message) => logLines.push(message.text()));
    await page.emulate({ viewport: PHONE, userAgent: PHONE_AGENT });
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
    if (profile) rmSync(profile, { recursive: true, force: true });
    writeFileSync(join(shots, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log(`web figures: ${JSON.stringify(figures)}`);
  });

  test('loads, fills the screen at the pixel ratio and draws the dealt table', async () => {
    await openGame('?table-demo=42');
    const page_ = await page.evaluate(() => ({
      canvas: [Module.canvas.width, Module.canvas.height],
      scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
      firstFrameMs: Module.klondikeStats.firstFrameMs,
    }));
    assert.deepEqual(page_.canvas, [1080, 2220]);
    assert.equal(page_.scrolls, false);
    figures.firstFrameMs = Math.round(page_.firstFrameMs);
    // The deal takes about five seconds of game time.
    await page.waitForFunction(() => performance.now() > Module.klondikeStats.firstFrameMs + 7000, { timeout: 30000 });
    const timing = await page.evaluate(() => new Promise((done) => {
      const intervals = [];
      let last = performance.now();
      const start = last;
      const step = (now) => {
        intervals.push(now - last);
        last = now;
        if (now - start < 3000) requestAnimationFrame(step);
        else done({ intervals, work: Module.klondikeStats.work.slice(-120) });
      };
      requestAnimationFrame(step);
    }));
    const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
    figures.frameIntervalMedianMs = Number(median(timing.intervals).toFixed(2));
    figures.frameWorkMedianMs = Number(median(timing.work).toFixed(2));
    const table = await pixels(await screenshot('1-table'));
    assert.deepEqual([table.width, table.height], [1080, 2220]);
    // Seven face-up cards are white; an empty or black canvas has none.
    assert.ok(table.cardWhite > 0.02, `card faces cover ${table.cardWhite} of the screen`);
    assert.ok(table.colours > 50, `${table.colours} colours`);
  });

  test('a tap and a drag reach the game\'s input at screen pixels', async () => {
    const point = { x: 180, y: 600 };
    const tapped = (await inputSince(await tap(point))).filter((seen) => seen.phase);
    assert.deepEqual(tapped.map((seen) => seen.phase), ['began', 'ended']);
    tapped.forEach((seen) => assertNear(seen, point, `tap ${seen.phase}`));

    const from = { x: 60, y: 300 };
    const to = { x: 300, y: 650 };
    const dragged = (await inputSince(await drag(from, to))).filter((seen) => seen.phase);
    const phases = dragged.map((seen) => seen.phase);
    assert.equal(phases[0], 'began');
    assert.equal(phases[phases.length - 1], 'ended');
    assert.ok(phases.filter((p) => p === 'moved').length >= 4, `phases ${phases}`);
    assert.equal(new Set(dragged.map((seen) => seen.finger)).size, 1);
    assertNear(dragged[0], from, 'drag start');
    assertNear(dragged[dragged.length - 1], to, 'drag end');
    await screenshot('2-table-after-input');
  });

  test('a button takes a tap; the text field raises the keyboard and takes typed text; back is the back key', async () => {
    await openGame('?render-demo');
    await waitFrames(30);
    const buttonArea = { x: 30, y: 2220 - 300, width: 480, height: 150 };
    const before = await pixels(await screenshot('3-demo'), buttonArea);
    await tap(DEMO_BUTTON);
    await waitFrames(20);
    const afterTap = await pixels(await screenshot('4-demo-button-tapped'), buttonArea);
    assert.ok(difference(before, afterTap) > 0.01, 'the button\'s label did not change');

    await tap(DEMO_FIELD);
    assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), 'keyboard');
    const mark = await frames();
    await page.keyboard.type('Ana Lúcia');
    await waitFrames(5);
    const typed = (await inputSince(mark)).filter((seen) => seen.text).map((seen) => seen.text).join('');
    assert.equal(typed, 'Ana Lúcia');
    await screenshot('5-demo-typed');

    const beforeBack = await frames();
    const address = page.url();
    await page.evaluate(() => history.back());
    await waitFrames(10);
    assert.ok((await inputSince(beforeBack)).some((seen) => seen.back), 'no back key');
    assert.equal(page.url(), address);
    assert.ok(await frames() > beforeBack + 5, 'the game stopped with the back step');
  });

  test('the real game: a match dealt from the main screen, played by touch and resumed after a reload', async () => {
    let mark = logLines.length;
    await openGame('?screens&random-seed=4');
    await waitLog('home_screen_opened', mark);
    await waitSeconds(1);
    await screenshot('8-main');

    mark = logLines.length;
    await tap(PLAY);
    await waitLog('match_start', mark);
    await waitSeconds(8); // the shuffle and the deal
    await screenshot('9-dealt');

    // The queen of spades dragged onto the king of diamonds, then a card drawn by a tap.
    await drag(FOURTH_PILE_TOP, FIRST_PILE_TOP, 10);
    await waitSeconds(1.5);
    await tap(STOCK);
    await waitSeconds(1.5);
    const played = await storedMatch();
    assert.ok(played, 'no stored match after two moves');
    const firstPile = spot(played, 'Pile1');
    assert.deepEqual(firstPile.map((card) => [card.name, card.isFacedUp]),
      [['KING DIAMONDS', true], ['QUEEN SPADES', true]]);
    assert.equal(spot(played, 'Pile4').filter((card) => card.isFacedUp).length, 1, 'the card under the queen turned up');
    assert.equal(spot(played, 'Waste').length, 1);
    assert.equal(played.Movements, 2);
    const beforeReload = await pixels(await screenshot('10-played'), { x: 0, y: 0, width: 1080, height: 1400 });

    // Closing the tab mid-match loses nothing: the reloaded game offers the match and resumes it.
    mark = logLines.length;
    await page.reload({ waitUntil: 'load' });
    await waitLog('home_screen_opened', mark);
    await waitSeconds(1);
    mark = logLines.length;
    await tap(PLAY);
    await waitLog('game_saved_screen_opened', mark);
    await waitSeconds(1);
    await screenshot('11-saved-game-offered');
    await tap(POPUP_YES);
    await waitLog('Starting SavedGame with GameSeed: ' + played.GameSeed, mark);
    await waitSeconds(4);
    const resumed = await pixels(await screenshot('12-resumed'), { x: 0, y: 0, width: 1080, height: 1400 });
    const again = await storedMatch();
    assert.deepEqual(again.TableSpotsData, played.TableSpotsData);
    assert.equal(again.Movements, played.Movements);
    assert.equal(again.Score, played.Score);
    assert.ok(difference(beforeReload, resumed) < 0.02, 'the resumed table looks other than the one left');
  });

  test('a reload keeps what the store held', async () => {
    // Hiding the page commits the store to the browser's database.
    await hideAndShowPage();
    const first = await storedFiles();
    assert.ok(first[STORE], `no stored preferences in ${Object.keys(first)}`);
    assert.equal(Buffer.from(first[STORE].slice(0, 15)).toString(), 'SQLite format 3');
    // A value the game has kept, put in as the store keeps its values (key, type 0 = int, value).
    const seeded = sqlite(first[STORE], `
db.execute("INSERT OR REPLACE INTO preferences (key, type, value) VALUES ('WEB_TEST', 0, 4242)")`);
    await replaceStoredFile(STORE, seeded.bytes);

    // A slow phone: the browser's database answers late. The game must still
    // wait for it before it opens the store.
    await page.evaluateOnNewDocument(() => {
      const open = indexedDB.open.bind(indexedDB);
      indexedDB.open = (...args) => {
        const request = open(...args);
        Object.defineProperty(request, 'onsuccess', {
          set(handler) { request.addEventListener('success', (e) => setTimeout(() => handler.call(request, e), 1500)); },
        });
        return request;
      };
    });
    await page.reload({ waitUntil: 'load' });
    await waitFrames(30, 60000);
    assert.equal(await page.evaluate(() => Module.klondikeStats.storageReadAtFirstFrame), true);
    await screenshot('6-reloaded');
    // The reloaded game opened that file: had it started before the folder was read,
    // it would have made an empty store and written it over the kept one here.
    await hideAndShowPage();
    const second = await storedFiles();
    assert.deepEqual(Object.keys(second).filter((path) => path.includes('.corrupt-')), []);
    const check = sqlite(second[STORE], `
print(json.dumps([db.execute("PRAGMA quick_check").fetchone()[0],
                  db.execute("SELECT type, value FROM preferences WHERE key = 'WEB_TEST'").fetchall()]))`);
    assert.deepEqual(JSON.parse(check.output), ['ok', [[0, 4242]]]);
  });

  test('a second visit starts offline from the service worker', async () => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    const closed = new Promise((done) => server.close(done));
    server.closeAllConnections();
    await closed;
    server = null;
    await page.reload({ waitUntil: 'load' });
    await waitFrames(30, 60000);
    const offline = await page.evaluate(() => fetch('/not-cached').then(() => 'reached', () => 'offline'));
    assert.equal(offline, 'offline');
    const shot = await pixels(await screenshot('7-offline'));
    assert.ok(shot.colours > 50, `${shot.colours} colours offline`);
  });
});
