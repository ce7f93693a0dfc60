// Plays the browser build in Debian's headless Chromium as a phone player would, at 800 x 360
// landscape, all by touch (Chromium's own touch input, several fingers at once): the home screen
// (and its promotion panel from the local promotion server), Play, Level 1's lesson step by step
// as it asks, driven to its finish, Levels; then a reload, and the level-select screen must
// still show Level 1 as done (the save went through IndexedDB). The test asks the game what it
// needs to know (window.furrow: where a button is, which lesson step waits and for what, where
// the tractor and its goal are), so a moved button moves the finger with it and reworded hints
// change nothing. A failed check names the stage and saves a screenshot beside the others.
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
let stage = 'start';  // what the test is doing, named in failures
let page = null;      // the game's tab, once open
async function check(ok, what) {
  if (ok) {
    console.log(`ok   ${what}`);
    return true;
  }
  failures++;
  let shot = '';
  if (options.shots && page) {
    const file = join(options.shots, `failed-${failures}.png`);
    try {
      await apartFromScreenshots(() => page.screenshot({ path: file }));
      shot = ` (screen saved to ${file})`;
    } catch (e) {
      shot = ` (no screenshot: ${e.message})`;
    }
  }
  console.log(`FAIL [${stage}] ${what}${shot}`);
  return false;
}

// page.evaluate, again when a navigation or reload cut it off (the page's new document answers).
const cutOff = /Execution context was destroyed|Cannot find context|navigat|Target closed|detached Frame/i;
async function evaluate(fn, ...args) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await page.evaluate(fn, ...args);
    } catch (e) {
      if (attempt >= 20 || !cutOff.test(e.message)) throw e;
      await sleep(250);
    }
  }
}

// What the game answers of its state (window.furrow.NAME(arg)); null before the game runs.
const ask = (name, arg) => evaluate((n, a) => (window.furrow?.started ? window.furrow[n](a) : null), name, arg);
// Where the game shows a node of its UI (page pixels, its text, whether a touch presses it).
const ui = (path) => ask('ui', path);
const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });

// Polls `read` until `ready(value)` holds; the value, or null on timeout.
async function poll(read, timeout, ready) {
  const until = Date.now() + timeout;
  do {
    const value = await read();
    if (value && ready(value)) return value;
    await sleep(100);
  } while (Date.now() < until);
  return null;
}

// Waits until the node at `path` is shown and `ready(node)` holds; the node, or null on timeout.
const waitForUi = (path, timeout, ready = (n) => n.pressable) => poll(() => ui(path), timeout, ready);

// Fingers on the touch screen through Chromium's own touch input (DevTools' dispatchTouchEvent):
// every event lists the fingers down after it; one missing from the list has lifted. Each touch
// gets a new touch id, as a phone's browser gives it; the test keeps its own handle per finger.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map(); // finger handle -> { point: page point, touch: its touch id now }
    this.next = 1;         // the next handle and touch id
  }
  async send(type) {
    const touchPoints = [...this.down.values()].map(({ point, touch }) => ({
      id: touch, x: point.x, y: point.y, radiusX: 6, radiusY: 6, force: 1 }));
    await apartFromScreenshots(() => this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints }));
  }
  // A finger touches `point`; its handle.
  async press(point) {
    const finger = this.next++;
    this.down.set(finger, { point, touch: finger });
    await this.send('touchStart');
    return finger;
  }
  async move(finger, point) {
    this.down.get(finger).point = point;
    await this.send('touchMove');
  }
  // Chromium does not always lift the right one of several fingers, so all lift and the others
  // touch again where they were, as new touches.
  async lift(finger) {
    if (!this.down.delete(finger)) return;
    const others = [...this.down];
    this.down.clear();
    await this.send('touchEnd');
    if (!others.length) return;
    for (const [other, { point }] of others) this.down.set(other, { point, touch: this.next++ });
    await this.send('touchStart');
  }
}

async function waitFor(what, fn, timeout, ...args) {
  const until = Date.now() + timeout;
  for (;;) {
    try {
      await page.waitForFunction(fn, { timeout: Math.max(1, until - Date.now()), polling: 100 }, ...args);
      return true;
    } catch (e) {
      if (Date.now() < until && cutOff.test(e.message)) continue;
      return check(false, what);
    }
  }
}

async function framesGoBy(n) {
  const from = await evaluate(() => window.furrow.frame);
  return waitFor(`${n} frames are drawn`, (f) => window.furrow.frame >= f, 30000, from + n);
}

// While Chromium takes a screenshot of a page that emulates a denser screen, it briefly changes
// that emulation, and a touch dispatched meanwhile lands at half its coordinates (a finger on
// STEER at x 133 reaches the page at x 66). Touches and screenshots therefore take turns.
let turn = Promise.resolve();
function apartFromScreenshots(action) {
  const run = turn.then(action);
  turn = run.catch(() => {});
  return run;
}

async function shoot(name) {
  if (options.shots) await apartFromScreenshots(() => page.screenshot({ path: join(options.shots, name) }));
}

// A player's tap on the button at `path`, once the game shows it; false if it never does.
async function tap(fingers, path, what) {
  const node = await waitForUi(path, 30000);
  if (!(await check(node !== null, `${what} is shown and can be pressed`))) return false;
  const finger = await fingers.press(centre(node));
  await framesGoBy(2);
  await fingers.lift(finger);
  await framesGoBy(2);
  return true;
}

// Seconds since `t0` (Date.now()), for the printed timings.
const since = (t0) => ((Date.now() - t0) / 1000).toFixed(1);

async function play(errors, promoReplies) {
  stage = 'home screen';
  const query = options.promo ? '?setting=' + encodeURIComponent('promo.host=' + options.promo) : '';
  const opened = Date.now();
  await page.goto(options.url + query, { waitUntil: 'load' });
  if (!(await waitFor('the home screen draws', () => window.furrow.firstFrameAt > 0, 60000))) return;
  const firstFrame = await evaluate(() => window.furrow.firstFrameAt);
  // A measurement, not a check: it says how fast this machine is as much as how lean the game is.
  console.log(`measured: first frame ${Math.round(firstFrame)} ms after the page opened ` +
              `(${Date.now() - opened} ms by the test's clock)`);
  if (options.promo) {
    for (let i = 0; i < 100 && promoReplies.length < 2; i++) await sleep(100);
    await check(promoReplies.length >= 2 && promoReplies.every((s) => s === 200),
                `promotion reply and icon fetched from the local server (${promoReplies.join(', ')})`);
  }
  await framesGoBy(30);
  await shoot('web-home.png');

  stage = 'resizing';
  // The drawing follows the page's size and pixel density (a phone turned, a zoom).
  await page.setViewport({ ...viewport, width: 640, height: 320, deviceScaleFactor: 3 });
  await framesGoBy(5);
  const drawn = await evaluate(() => [Module.canvas.width, Module.canvas.height]);
  await check(drawn[0] === 1920 && drawn[1] === 960, `canvas redrawn at 640 x 320 x 3 (${drawn.join(' x ')})`);
  await page.setViewport(viewport);
  await framesGoBy(5);

  stage = 'hidden page';
  // Hidden (another tab, the screen locked): no frames run until the page shows again.
  const hide = (hidden) => evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  const frameHidden = await evaluate(() => window.furrow.frame);
  await sleep(500);
  const stillHidden = await evaluate(() => window.furrow.frame);
  await hide(false);
  await framesGoBy(5);
  await check(stillHidden - frameHidden <= 1, `paused while hidden (${stillHidden - frameHidden} frames ran)`);

  stage = 'to Level 1';
  const fingers = new Fingers(await page.createCDPSession());
  const toLevel = Date.now();
  if (!(await tap(fingers, 'Canvas/Play', 'the home screen\'s Play'))) return;
  if (!(await tap(fingers, 'Canvas/Level 1', 'Level 1 on the level-select screen'))) return;
  const controls = new Controls(fingers, 'Touch Controls/Controls/');
  if (!(await check((await waitForUi(controls.prefix + 'Engine', 30000)) !== null,
                    'Level 1 shows the touch controls'))) return;
  console.log(`measured: Level 1 playing ${since(toLevel)} s after the tap on Play`);

  if (!(await playLesson(controls))) return;
  const drove = Date.now();
  if (!(await driveToGoal(controls))) return;
  console.log(`measured: the drive to the finish took ${since(drove)} s`);
  await sleep(700); // the success panel hides the pedals; the tractor rolls out
  await shoot('web-level1-won.png');

  stage = 'saving';
  const savesBefore = await evaluate(() => window.furrow.saves);
  if (!(await tap(fingers, 'Canvas/Success Panel/Sheet/Levels', 'the success panel\'s Levels'))) return;
  await framesGoBy(30);
  await waitFor('the progress reaches IndexedDB', (n) => window.furrow.saves > n, 10000, savesBefore - 1);
  await sleep(500); // a write-back still running finishes

  stage = 'reload';
  // A reload: the level-select screen reads the save back from IndexedDB.
  const dump = '/tmp/level-select.json';
  const select = '?scene=' + encodeURIComponent('Level Selects') + '&frames=10&dump=' + dump;
  await page.goto(options.url + select, { waitUntil: 'load' });
  if (!(await waitFor('the level-select screen plays its frames', () => window.furrow.over !== null, 60000))) return;
  await shoot('web-level-select.png');
  const level1 = await evaluate((file) => {
    const state = JSON.parse(FS.readFile(file, { encoding: 'utf8' }));
    const nodes = state.frames[state.frames.length - 1].nodes;
    const entry = nodes.find((n) => n.path === 'Canvas/Level 1');
    const c = entry && entry.components.find((c) => c.type === 'LevelSelectEntry');
    return c ? c.fields : {};
  }, dump);
  await check(level1.completed === true,
              `after the reload Level 1 is still done (completed ${level1.completed}, ${level1.earned} stars)`);
}

// The level's touch controls held by fingers, by name ('Gas', 'Steer Buttons/Steer Right').
class Controls {
  constructor(fingers, prefix) {
    this.fingers = fingers;
    this.prefix = prefix;
    this.held = new Map(); // control name -> finger id
  }
  // A finger on the control, kept there; false if the control cannot be pressed (a failed check
  // unless `quiet`).
  async hold(name, quiet = false) {
    if (this.held.has(name)) return true;
    const node = await waitForUi(this.prefix + name, 10000);
    if (!node) return quiet ? false : check(false, `the ${name} control can be pressed`);
    this.held.set(name, await this.fingers.press(centre(node)));
    await this.confirm(`pressing ${name}`);
    return true;
  }
  async release(name, confirm = true) {
    if (!this.held.has(name)) return;
    await this.fingers.lift(this.held.get(name));
    this.held.delete(name);
    if (confirm) await this.confirm(`lifting ${name}`);
  }
  // Every finger up (at the end of a drive the success panel has already let the controls go).
  async releaseAll() {
    for (const name of [...this.held.keys()]) await this.release(name, false);
  }
  // "Gas (pressed), Steer Buttons/Steer Left (NOT pressed)": the fingers the test holds, and
  // whether the game shows their controls held.
  async describe() {
    const parts = [];
    for (const name of this.held.keys())
      parts.push(`${name} (${(await ui(this.prefix + name))?.pressed ? 'pressed' : 'NOT pressed'})`);
    return parts.join(', ') || 'nothing';
  }
  // After a finger went down or up: every control a finger holds shows pressed in the game once
  // the next frames have read the touches, unless something drawn over it took it away (the
  // success panel covers the pedals). A control shown up under a finger is a failed check.
  async confirm(what) {
    await framesGoBy(2);
    for (const name of this.held.keys()) {
      const node = await ui(this.prefix + name);
      if (node?.pressable && !node.pressed)
        await check(false, `after ${what} the game shows ${name} held (${await this.describe()})`);
    }
  }
  async tap(name) {
    if (!(await this.hold(name))) return false;
    await framesGoBy(2);
    await this.release(name);
    return true;
  }
}

// What a player does for each kind of lesson step, by touch.
const lessonActs = {
  engine: (c) => c.tap('Engine'),
  moving: (c) => c.hold('Gas'),
  steer: async (c) => (await c.hold('Gas')) && c.hold('Steer Buttons/Steer Right'),
  stopped: async (c) => {
    await c.release('Steer Buttons/Steer Right');
    await c.release('Gas');
    return c.hold('Brake');
  },
  look: async (c, step) => {
    await c.releaseAll();
    // A finger dragged to and fro over the open middle of the screen turns the view, until the
    // game takes it as looking around.
    const from = { x: viewport.width / 2, y: viewport.height * 0.4 };
    const look = await c.fingers.press(from);
    for (let i = 1; i <= 40; i++) {
      const k = i % 32; // out 128 pixels to the right and back
      await c.fingers.move(look, { x: from.x + 8 * (k < 16 ? k : 32 - k), y: from.y });
      await framesGoBy(1);
      if ((await ask('lesson'))?.step > step) break;
    }
    await c.fingers.lift(look);
    return true;
  },
};

// Level 1's lesson as the game runs it: each waiting step done by touch, until the game says the
// lesson is over. False, after a failed check, if a step is never done.
async function playLesson(controls) {
  const started = Date.now();
  let lesson = await poll(() => ask('lesson'), 10000, () => true);
  if (!(await check(lesson !== null, 'Level 1 has a lesson'))) return false;
  while (lesson.step < lesson.steps) {
    const { step, waitFor: kind } = lesson;
    stage = `lesson step ${step + 1} of ${lesson.steps} (${kind})`;
    const act = lessonActs[kind];
    if (!act) return check(false, `the test knows how to do a "${kind}" step`);
    const t0 = Date.now();
    if (!(await act(controls, step))) return false;
    lesson = await poll(() => ask('lesson'), 30000, (l) => l.step > step);
    const tractor = await ask('tractor');
    if (!(await check(lesson !== null, `"${kind}" done by touch (tractor at ` +
                      `${tractor ? tractor.position.map((v) => v.toFixed(1)).join(', ') : '?'}, ` +
                      `${tractor ? tractor.speed.toFixed(1) : '?'} m/s)`))) return false;
    console.log(`measured: the "${kind}" step took ${since(t0)} s`);
  }
  await controls.releaseAll();
  console.log(`measured: the lesson's ${lesson.steps} steps took ${since(started)} s`);
  return true;
}

// Where to aim for `goal`: a gate is driven through, so the point 12 m beyond it on the far side
// from the tractor; near the gate a small sideways miss then asks for a small turn, not a full
// lock.
function aimPoint(tractor, goal) {
  const [gx, , gz] = goal.position;
  let [nx, , nz] = goal.forward;
  if (nx * (gx - tractor.position[0]) + nz * (gz - tractor.position[2]) < 0) [nx, nz] = [-nx, -nz];
  return [gx + 12 * nx, gz + 12 * nz];
}

// The signed angle (degrees) from the tractor's heading to `aim` [x, z], seen from above:
// positive when it lies to the tractor's right. The ground is x and z; a tractor heading +z has
// +x on its right.
function angleTo(tractor, aim) {
  const [fx, , fz] = tractor.forward;
  const bx = aim[0] - tractor.position[0];
  const bz = aim[1] - tractor.position[2];
  return (Math.atan2(fz * bx - fx * bz, fx * bx + fz * bz) * 180) / Math.PI;
}

const xyz = (v) => v.map((c) => c.toFixed(1)).join(', ');

// Then to the finish the lesson opened, the GAS pedal held (the brake in turns) and the
// steering buttons turning the tractor toward the goal the game's guide names, until the success
// panel shows. Generous in time: a slow machine draws few frames. Prints where the tractor is
// every few seconds, so a failed drive shows its way there.
async function driveToGoal(controls) {
  stage = 'drive to the finish';
  const gate = await poll(() => ask('goal'), 10000, () => true);
  if (!(await check(gate !== null, 'the lesson opened a goal to drive to'))) return false;
  console.log(`the goal: ${gate.path} at ${xyz(gate.position)}`);
  if (!(await controls.hold('Gas'))) return false;
  const shot = sleep(4000).then(() => shoot('web-level1.png'));
  let won = null, side = null, tractor = null, goal = gate, error = 0, rolled = false;
  let stuckSince = null; // when the tractor last stopped making way, null while it rolls
  let reported = 0;      // when the way was last printed
  const until = Date.now() + 180000;
  while (!won && Date.now() < until) {
    won = await ui('Canvas/Success Panel/Sheet/Levels');
    if (won) break;
    tractor = await ask('tractor');
    goal = (await ask('goal')) ?? goal;
    if (!tractor) {
      await sleep(100);
      continue;
    }
    if (tractor.up[1] < 0.5) {
      // On its side or roof: nothing a player steers out of.
      rolled = true;
      break;
    }
    error = angleTo(tractor, aimPoint(tractor, goal));
    // Turns when off by more than 5 degrees, straight again within 2: no wobble at the gate.
    const limit = side ? 2 : 5;
    const want = error > limit ? 'Right' : error < -limit ? 'Left' : null;
    // As a driver does, no more than walking pace in a turn: at full lock and speed a tractor
    // slides wide, and a browser under load reads the controls only every few tenths of a second.
    const slowDown = want !== null && tractor.speed > 2.5;
    await controls.release(slowDown ? 'Gas' : 'Brake');
    if (!(await controls.hold(slowDown ? 'Brake' : 'Gas', true))) {
      won = await ui('Canvas/Success Panel/Sheet/Levels');
      if (won) break;
      return check(false, `the ${slowDown ? 'Brake' : 'Gas'} control can be pressed`);
    }
    if (want !== side) {
      if (side) await controls.release('Steer Buttons/Steer ' + side);
      side = want;
      if (want && !(await controls.hold('Steer Buttons/Steer ' + want, true))) {
        // The success panel covers the controls once the gate is passed.
        won = await ui('Canvas/Success Panel/Sheet/Levels');
        if (won) break;
        return check(false, `the Steer ${want} control can be pressed`);
      }
    }
    if (Date.now() - reported > 5000) {
      reported = Date.now();
      console.log(`  driving: at ${xyz(tractor.position)}, ${tractor.speed.toFixed(1)} m/s, ` +
                  `${error.toFixed(0)} degrees off, steering ${side ?? 'straight'}`);
    }
    if (tractor.speed > 0.3) stuckSince = null;
    else stuckSince ??= Date.now();
    if (stuckSince !== null && Date.now() - stuckSince > 20000) break;
    await sleep(100);
  }
  await shot;
  const holding = await controls.describe();
  await controls.releaseAll();
  const where = tractor
    ? `tractor at ${xyz(tractor.position)}, up ${xyz(tractor.up)}, ${tractor.speed.toFixed(1)} m/s, ` +
      `${error.toFixed(0)} degrees off its aim past the goal at ${xyz(goal.position)}`
    : 'no tractor driven';
  const why = rolled ? '; it rolled over' : stuckSince !== null ? '; it stopped making way' : '';
  return check(won !== null, `level 1 finished by driving to its goal (${where}${why}; holding ${holding})`);
}

const profile = mkdtempSync(join(tmpdir(), 'furrow-chromium-'));
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
              '--autoplay-policy=no-user-gesture-required', '--mute-audio'];
// Chromium's sandbox cannot start as root (CI containers); anywhere else it stays on.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new',
                                         userDataDir: profile, args, protocolTimeout: 120000 });
try {
  page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const promoReplies = [];
  page.on('response', (r) => { if (options.promo && r.url().startsWith(options.promo)) promoReplies.push(r.status()); });
  await play(errors, promoReplies);
  await check(errors.length === 0, 'no page errors' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  // Puppeteer's own failures (a lost browser, a call timed out) end the run with where they hit.
  await check(false, `the test stopped: ${e.stack || e}`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
writeFileSync(1, failures ? `${failures} check(s) failed\n` : 'all checks passed\n');
process.exit(failures ? 1 : 0);
