// Plays the browser build in Debian's headless Chromium as a phone player would, at 800 x 360
// landscape, all by touch (Chromium's own touch input, several fingers at once): the home screen
// (and its promotion panel from the local promotion server), Play, Level 1's lesson step by step
// as its hints ask, driven to its finish, Levels; then a reload, and the level-select screen must
// still show Level 1 as done (the save went through IndexedDB). Buttons are found by asking the
// game where they are (window.furrow.ui), so a moved button moves the finger with it.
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

// Where the game shows a node of its UI (page pixels, its text, whether a touch presses it).
const ui = (page, path) => page.evaluate((p) => window.furrow.ui(p), path);
const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });

// Waits until the node at `path` is shown and `ready(node)` holds; the node, or null on timeout.
async function waitForUi(page, path, timeout, ready = (n) => n.pressable) {
  const until = Date.now() + timeout;
  do {
    const node = await ui(page, path);
    if (node && ready(node)) return node;
    await sleep(100);
  } while (Date.now() < until);
  return null;
}

// Fingers on the touch screen through Chromium's own touch input (DevTools' dispatchTouchEvent):
// every event lists the fingers down after it; one missing from the list has lifted. Each touch
// gets a new id, as a phone's browser gives it.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map(); // finger id -> page point
    this.next = 1;         // the id of the next touch
  }
  async send(type) {
    const touchPoints = [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 6,
                                                           radiusY: 6, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  // A finger touches `point`; its id.
  async press(point) {
    const id = this.next++;
    this.down.set(id, point);
    await this.send('touchStart');
    return id;
  }
  async move(id, point) {
    this.down.set(id, point);
    await this.send('touchMove');
  }
  // Chromium does not always lift the right one of several fingers, so all lift and the others
  // touch again where they were.
  async lift(id) {
    if (!this.down.delete(id)) return;
    const others = [...this.down];
    this.down.clear();
    await this.send('touchEnd');
    if (!others.length) return;
    for (const [other, point] of others) this.down.set(other, point);
    await this.send('touchStart');
  }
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

// A player's tap on the button at `path`, once the game shows it; false if it never does.
async function tap(page, fingers, path, what) {
  const node = await waitForUi(page, path, 30000);
  if (!check(node !== null, `${what} is shown and can be pressed`)) return false;
  const finger = await fingers.press(centre(node));
  await framesGoBy(page, 2);
  await fingers.lift(finger);
  await framesGoBy(page, 2);
  return true;
}

// Seconds since `t0` (Date.now()), for the printed timings.
const since = (t0) => ((Date.now() - t0) / 1000).toFixed(1);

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

  // Play, then Level 1 on the level-select screen, then its lesson: each step is done when the
  // hint moves on to the next.
  const fingers = new Fingers(await page.createCDPSession());
  const toLevel = Date.now();
  await tap(page, fingers, 'Canvas/Play', 'the home screen\'s Play');
  await tap(page, fingers, 'Canvas/Level 1', 'Level 1 on the level-select screen');
  const controls = 'Touch Controls/Controls/';
  const engine = await waitForUi(page, controls + 'Engine', 30000);
  check(engine !== null, 'Level 1 shows the touch controls');
  console.log(`measured: Level 1 playing ${since(toLevel)} s after the tap on Play`);
  const hint = async () => (await ui(page, 'HUD/Canvas/Hint'))?.text ?? '';
  // A finger on the touch control `name`, held; its id, or null if the control is not there.
  const press = async (name) => {
    const node = await waitForUi(page, controls + name, 10000);
    if (node) return fingers.press(centre(node));
    check(false, `the ${name} control can be pressed`);
    return null;
  };
  const lessonStarted = Date.now();
  let steps = 0;
  // Carries out one step, then waits until the hint changes; false if it never does.
  const step = async (what, act, timeout = 30000) => {
    const before = await hint();
    const t0 = Date.now();
    await act();
    const moved = await waitForUi(page, 'HUD/Canvas/Hint', timeout, (n) => n.text !== before);
    if (!check(moved !== null, `lesson step "${what}" done by touch`)) return false;
    console.log(`measured: ${what} took ${since(t0)} s`);
    steps++;
    return true;
  };
  let gas, right, brake;
  (await step('engine', async () => {
    const engine = await press('Engine');
    await framesGoBy(page, 2);
    await fingers.lift(engine);
  })) &&
    (await step('drive', async () => { gas = await press('Gas'); })) &&
    (await step('steer', async () => { right = await press('Steer Buttons/Steer Right'); })) &&
    (await step('brake', async () => {
      await fingers.lift(right);
      await fingers.lift(gas);
      brake = await press('Brake');
    })) &&
    (await step('look around', async () => {
      await fingers.lift(brake);
      // A finger dragged over the open middle of the screen turns the view.
      const from = { x: viewport.width / 2, y: viewport.height * 0.4 };
      const look = await fingers.press(from);
      for (let i = 1; i <= 8; i++) {
        await fingers.move(look, { x: from.x + 8 * i, y: from.y });
        await framesGoBy(page, 1);
      }
      await fingers.lift(look);
    }));
  console.log(`measured: the lesson's ${steps} steps took ${since(lessonStarted)} s`);

  // Then to the finish gate ahead, the GAS pedal held until the success panel shows.
  const drove = Date.now();
  let won = null;
  gas = await press('Gas');
  if (gas !== null) {
    const shot = (async () => {
      await sleep(4000);
      await shoot(page, 'web-level1.png');
    })();
    // Steered as the small map shows: the player's dot turned to its heading, the goal's dot.
    // Generous: a slow machine draws few frames.
    let steer = null, side = null;
    const until = Date.now() + 180000;
    while (!won && Date.now() < until) {
      won = await ui(page, 'Canvas/Success Panel/Sheet/Levels');
      const me = await ui(page, 'HUD/Canvas/Map/Player Dot');
      const goal = await ui(page, 'HUD/Canvas/Map/Goal Dot');
      let want = null;
      if (me && goal) {
        const a = (me.rotation * Math.PI) / 180;
        const [hx, hy] = [-Math.sin(a), -Math.cos(a)]; // heading on the page, y down
        const [bx, by] = [centre(goal).x - centre(me).x, centre(goal).y - centre(me).y];
        const error = (Math.atan2(hx * by - hy * bx, hx * bx + hy * by) * 180) / Math.PI;
        want = error > 4 ? 'Right' : error < -4 ? 'Left' : null;
      }
      if (want !== side) {
        if (steer !== null) await fingers.lift(steer);
        steer = want ? await press('Steer Buttons/Steer ' + want) : null;
        side = want;
      }
      await sleep(100);
    }
    if (steer !== null) await fingers.lift(steer);
    await shot;
    await fingers.lift(gas);
  }
  check(won !== null, `level 1 finished (success panel after ${since(drove)} s of driving)`);
  await sleep(700); // the success panel hides the pedals; the tractor rolls out
  await shoot(page, 'web-level1-won.png');
  const savesBefore = await page.evaluate(() => window.furrow.saves);
  await tap(page, fingers, 'Canvas/Success Panel/Sheet/Levels', 'the success panel\'s Levels');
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
