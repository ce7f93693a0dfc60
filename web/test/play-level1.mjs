// Plays the browser build in Debian's headless Chromium as a phone player would, at 800 x 360
// landscape, menus by touch, the tractor by keyboard: the home screen (and its promotion panel from the local promotion
// server), Play, Level 1, driven to its finish, Levels; then a reload, and the level-select
// screen must still show Level 1 as done (the save went through IndexedDB).
//   node play-level1.mjs --url http://127.0.0.1:PORT/ --promo http://127.0.0.1:PORT2 --shots DIR
// Exits 0 when all of it worked; prints what it measured.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const options = { url: 'http://127.0.0.1:8000/', promo: '', shots: '' };
for (let i = 2; i + 1 < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
const viewport = { width: 800, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                   isLandscape: true };
const reference = { width: 1280, height: 720 }; // the UI's canvas units
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}

// A point of the UI, in canvas units from the screen's centre (y up), in page pixels.
function screenPoint(x, y) {
  const scale = Math.min(viewport.width / reference.width, viewport.height / reference.height);
  return { x: viewport.width / 2 + x * scale, y: viewport.height / 2 - y * scale };
}

async function tap(page, x, y) {
  const p = screenPoint(x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// The colour of the screen at UI point (x, y), from a screenshot decoded by the page itself.
async function colourAt(page, x, y) {
  const p = screenPoint(x, y);
  const dpr = viewport.deviceScaleFactor;
  const shot = await page.screenshot({ encoding: 'base64',
                                       clip: { x: p.x - 1, y: p.y - 1, width: 2, height: 2 } });
  return page.evaluate(async (png, dpr) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return Array.from(g.getImageData(dpr - 1, dpr - 1, 1, 1).data.slice(0, 3));
  }, shot, dpr);
}

// Level 1's success panel: a cream sheet with the green Next button at its lower right.
async function successPanelShows(page) {
  const [pr, pg, pb] = await colourAt(page, -220, 0);
  const [cr, cg, cb] = await colourAt(page, 234, -150);
  return pr > 220 && pg > 220 && pb > 210 && cg > cr + 30 && cg > cb + 50;
}

async function waitFor(page, what, fn, timeout, ...args) {
  try {
    await page.waitForFunction(fn, { timeout, polling: 100 }, ...args);
    return true;
  } catch {
    return check(false, what);
  }
}

async function framesGoBy(page, n) {
  const from = await page.evaluate(() => window.furrow.frame);
  await page.waitForFunction((f) => window.furrow.frame >= f, { timeout: 30000, polling: 50 }, from + n);
}

async function shoot(page, name) {
  if (options.shots) await page.screenshot({ path: join(options.shots, name) });
}

const profile = mkdtempSync(join(tmpdir(), 'furrow-chromium-'));
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
              '--autoplay-policy=no-user-gesture-required', '--mute-audio'];
// Chromium's sandbox cannot start as root (CI containers); anywhere else it stays on.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new',
                                         userDataDir: profile, args });
try {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const promoReplies = [];
  page.on('response', (r) => { if (options.promo && r.url().startsWith(options.promo)) promoReplies.push(r.status()); });

  // The home screen.
  const query = options.promo ? '?setting=' + encodeURIComponent('promo.host=' + options.promo) : '';
  const opened = Date.now();
  await page.goto(options.url + query, { waitUntil: 'load' });
  await waitFor(page, 'the home screen draws', () => window.furrow.firstFrameAt > 0, 30000);
  const firstFrame = await page.evaluate(() => window.furrow.firstFrameAt);
  // A measurement, not a check: it says how fast this machine is as much as how lean the game is.
  console.log(`measured: first frame ${Math.round(firstFrame)} ms after the page opened ` +
              `(${Date.now() - opened} ms by the test's clock)`);
  if (options.promo) {
    for (let i = 0; i < 50 && promoReplies.length < 2; i++) await sleep(100);
    check(promoReplies.length >= 2 && promoReplies.every((s) => s === 200),
          `promotion reply and icon fetched from the local server (${promoReplies.join(', ')})`);
  }
  await framesGoBy(page, 30);
  await shoot(page, 'web-home.png');

  // The drawing follows the page's size and pixel density (a phone turned, a zoom).
  await page.setViewport({ ...viewport, width: 640, height: 320, deviceScaleFactor: 3 });
  await framesGoBy(page, 5);
  const drawn = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(drawn[0] === 1920 && drawn[1] === 960, `canvas redrawn at 640 x 320 x 3 (${drawn.join(' x ')})`);
  await page.setViewport(viewport);
  await framesGoBy(page, 5);

  // Hidden (another tab, the screen locked): no frames run until the page shows again.
  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  const frameHidden = await page.evaluate(() => window.furrow.frame);
  await sleep(500);
  const stillHidden = await page.evaluate(() => window.furrow.frame);
  await hide(false);
  await framesGoBy(page, 5);
  check(stillHidden - frameHidden <= 1, `paused while hidden (${stillHidden - frameHidden} frames ran)`);

  // Play, then Level 1 on the level-select screen.
  await tap(page, 0, 60);
  await framesGoBy(page, 30);
  await tap(page, -412, 170); // Level 1, the grid's first entry
  await framesGoBy(page, 60);

  // Level 1: engine on, full throttle to the finish gate, with the keyboard's keys (the page has
  // the focus after the player's taps). The on-screen pedals' layout is still moving.
  await page.keyboard.down('KeyE');
  await framesGoBy(page, 3);
  await page.keyboard.up('KeyE');
  await sleep(300);
  await page.keyboard.down('KeyW');
  const drove = Date.now();
  let shotTaken = false;
  let won = false;
  while (!won && Date.now() - drove < 180000) {  // generous: a slow machine draws few frames
    await sleep(250);
    if (!shotTaken && Date.now() - drove > 8000) {
      await shoot(page, 'web-level1.png');
      shotTaken = true;
    }
    won = await successPanelShows(page);
  }
  await page.keyboard.up('KeyW');
  check(won, `level 1 finished (success panel after ${((Date.now() - drove) / 1000).toFixed(1)} s)`);
  await page.keyboard.down('ShiftLeft');
  await sleep(700);
  await page.keyboard.up('ShiftLeft');
  await shoot(page, 'web-level1-won.png');
  const savesBefore = await page.evaluate(() => window.furrow.saves);
  await tap(page, 0, -150); // Levels
  await framesGoBy(page, 30);
  await waitFor(page, 'the progress reaches IndexedDB', (n) => window.furrow.saves > n, 10000,
                savesBefore - 1);
  await sleep(500); // a write-back still running finishes

  // A reload: the level-select screen reads the save back from IndexedDB.
  const dump = '/tmp/level-select.json';
  const select = '?scene=' + encodeURIComponent('Level Selects') + '&frames=10&dump=' + dump;
  await page.goto(options.url + select, { waitUntil: 'load' });
  await waitFor(page, 'the level-select screen plays its frames', () => window.furrow.over !== null, 30000);
  await shoot(page, 'web-level-select.png');
  const level1 = await page.evaluate((file) => {
    const state = JSON.parse(FS.readFile(file, { encoding: 'utf8' }));
    const nodes = state.frames[state.frames.length - 1].nodes;
    const entry = nodes.find((n) => n.path === 'Canvas/Level 1');
    const c = entry && entry.components.find((c) => c.type === 'LevelSelectEntry');
    return c ? c.fields : {};
  }, dump);
  check(level1.completed === true,
        `after the reload Level 1 is still done (completed ${level1.completed}, ${level1.earned} stars)`);
  check(errors.length === 0, 'no page errors' + (errors.length ? ': ' + errors.join(' | ') : ''));
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
writeFileSync(1, failures ? `${failures} check(s) failed\n` : 'all checks passed\n');
process.exit(failures ? 1 : 0);
