// Drives the browser build in headless Chromium as a phone's player would, one check after the
// other; the first that breaks fails the run with its name and why.
// node web/check.cjs URL BUILD_DIR SCREENSHOT_DIR NODE_MODULES
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { readPng } = require('./png-pixels.cjs');
const [url, buildDir, screenshotDir, modules] = process.argv.slice(2);
const { chromium } = require(path.join(modules, 'playwright-core'));

// What a player downloads, gzip-compressed as a server would send it.
const DownloadLimit = 3 * 1024 * 1024;
const DownloadFiles = ['skyrotor.html', 'skyrotor.js', 'skyrotor.wasm', 'skyrotor.data'];
// A phone held upright, three device pixels to the CSS pixel.
const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };
const Profile = path.join(buildDir, 'chromium-profile');
// Generous: Chromium draws with its software WebGL, and CI machines may have two cores.
const Wait = 60;

class CheckFailed extends Error {}

function launch() {
  return chromium.launchPersistentContext(Profile, {
    ...Phone,
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--use-gl=swiftshader',
      '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
}

// One page of the game: its game events (the JSON lines of --events), its console and errors.
class GamePage {
  constructor(page) {
    this.page = page;
    this.events = [];
    this.console = [];
    this.errors = [];
    page.on('console', (message) => {
      const text = message.text();
      this.console.push(text);
      if (text.startsWith('{')) {
        try {
          this.events.push(JSON.parse(text));
        } catch (e) {
          // Not an event after all; it stays in the console lines.
        }
      }
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  async open(address) {
    this.events = [];
    this.console = [];
    await this.page.goto(address);
    return this;
  }

  // Resolves once the condition holds, polled; fails after a while with what was awaited.
  async until(label, condition, seconds = Wait) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const value = await condition();
      if (value) {
        return value;
      }
      if (this.errors.length) {
        throw new CheckFailed(label + ': page errors: ' + this.errors.join('; '));
      }
      const unloaded = this.console.find((line) => line.includes('cannot load'));
      if (unloaded) {
        throw new CheckFailed(label + ': ' + unloaded);
      }
      if (Date.now() > deadline) {
        throw new CheckFailed('no ' + label + ' within ' + seconds + ' s');
      }
      await this.page.waitForTimeout(100);
    }
  }

  event(label, test, seconds) {
    return this.until(label, () => this.events.find(test), seconds);
  }

  scene(name, after = -1) {
    return this.event(name, (e) => e.event === 'scene' && e.name === name && e.frame > after);
  }

  status() {
    return this.page.evaluate(() => {
      if (typeof Module === 'undefined' || !Module.skyrotorRunning) {
        return null;
      }
      Module.ccall('skyrotor_status', null, [], []);
      return Module.skyrotorStatus || null;
    });
  }

  // Waits for the given number of the page's animation frames: the game's own pace.
  animationFrames(count) {
    return this.page.evaluate((n) => new Promise((resolve) => {
      const step = () => (--n <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), count);
  }

  // The centre of a named control in CSS pixels of the page, or null when it does not show.
  locate(name) {
    return this.page.evaluate((control) => {
      Module.ccall('skyrotor_locate', null, ['string'], [control]);
      Module.ccall('skyrotor_status', null, [], []);
      const at = Module.skyrotorLocated;
      if (!at) {
        return null;
      }
      const canvas = Module.canvas;
      const box = canvas.getBoundingClientRect();
      const status = Module.skyrotorStatus;
      return { x: box.left + (at.x * box.width) / status.screenWidth,
        y: box.top + ((status.screenHeight - at.y) * box.height) / status.screenHeight };
    }, name);
  }

  async tap(name) {
    const at = await this.until(name + ' on the screen', () => this.locate(name));
    const before = this.events.length;
    await this.page.touchscreen.tap(at.x, at.y);
    await this.until(name + ' pressed', () => this.events.slice(before).find(
      (e) => e.event === 'button' && e.name === name));
  }

  // One finger down, moved in steps, lifted: SDL sees real touch events.
  async drag(from, to, steps = 20) {
    const session = await this.page.context().newCDPSession(this.page);
    const touch = (type, point) => session.send('Input.dispatchTouchEvent',
      { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
    await touch('touchStart', from);
    for (let i = 1; i <= steps; i++) {
      await touch('touchMove', { x: from.x + ((to.x - from.x) * i) / steps,
        y: from.y + ((to.y - from.y) * i) / steps });
      await this.animationFrames(2);
    }
    return { session, lift: () => touch('touchEnd', null) };
  }

  // Screenshots until one shows the picture at all four edges (the middle of each, a few
  // pixels in, not black); the last one is kept in file.
  async pictureReachesTheEdges(file) {
    let black = [];
    await this.until('the picture at every edge of the screen', async () => {
      await this.page.screenshot({ path: file });
      const shot = readPng(fs.readFileSync(file));
      const edges = [[2, shot.height >> 1], [shot.width - 3, shot.height >> 1],
        [shot.width >> 1, 2], [shot.width >> 1, shot.height - 3]];
      black = edges.filter(([x, y]) => shot.pixel(x, y).every((v) => v < 8));
      return black.length === 0;
    }, 20).catch((error) => {
      throw new CheckFailed(error.message + ': black at ' +
        black.map((p) => p.join(',')).join(' and ') + ' in ' + file);
    });
  }

  // The store as the game has it, once every copy of it into IndexedDB has finished.
  async savedStore() {
    await this.until('the store copied into IndexedDB', () => this.page.evaluate(
      () => !Module.skyrotorStoreCopies));
    return this.readStore();
  }

  readStore() {
    return this.page.evaluate(() => {
      try {
        return JSON.parse(FS.readFile('/store/store.json', { encoding: 'utf8' }));
      } catch (e) {
        return null;
      }
    });
  }

  async back() {
    const before = (await this.status()).frame;
    await this.page.evaluate(() => history.back());
    // The game takes the back at its next frame.
    await this.until('a frame after the back gesture',
      async () => (await this.status()).frame > before + 2);
  }
}

const checks = [];
function check(name, body) {
  checks.push({ name, body });
}

check('download size', async () => {
  let total = 0;
  const parts = DownloadFiles.map((file) => {
    const size = zlib.gzipSync(fs.readFileSync(path.join(buildDir, file)), { level: 9 }).length;
    total += size;
    return file + ' ' + (size / 1024).toFixed(0) + ' KiB';
  });
  const line = 'download ' + (total / (1024 * 1024)).toFixed(2) + ' MiB gzip (' +
    parts.join(', ') + ')';
  if (total > DownloadLimit) {
    throw new CheckFailed(line + ': above the ' + DownloadLimit / (1024 * 1024) + ' MiB limit');
  }
  return line;
});

check('title screen, drawn at CSS pixels', async (game) => {
  const started = Date.now();
  // A link may carry flags; one that would move the store is dropped, the rest are taken.
  await game.open(url + '?--data-dir&/elsewhere&--events');
  await game.scene('TitleScene');
  const loaded = Date.now() - started;
  if (!game.console.some((line) => line.includes('ignoring "--data-dir" from the address'))) {
    throw new CheckFailed('a --data-dir in the address was not dropped');
  }
  const buffer = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  if (buffer[0] !== Phone.viewport.width || buffer[1] !== Phone.viewport.height) {
    throw new CheckFailed('the drawing buffer is ' + buffer.join(' x ') + ', not the ' +
      Phone.viewport.width + ' x ' + Phone.viewport.height + ' CSS pixels of the page');
  }
  await game.until('the start button', () => game.locate('StartButton'));
  // The picture is there; a second more and the fade-in is over for the README's screenshot.
  await game.pictureReachesTheEdges(path.join(screenshotDir, 'web.png'));
  await game.animationFrames(60);
  await game.page.screenshot({ path: path.join(screenshotDir, 'web.png') });
  return 'title ' + loaded + ' ms after navigation began; drawing buffer ' + buffer.join(' x ');
});

check('malformed address', async (game) => {
  await game.open(url + '?--events&%&%E0%A4%A&--difficulty&hard');
  await game.scene('TitleScene');
  const dropped = game.console.filter((line) => line.includes('does not decode'));
  if (dropped.length !== 2) {
    throw new CheckFailed('expected two undecodable parts dropped, console said: ' +
      game.console.join(' | '));
  }
});

check('refused flags show a message on the page', async (game) => {
  const seen = [];
  for (const address of ['?--seed&abc', '?--stage&nope']) {
    await game.open(url + address);
    const text = await game.until('a message for ' + address, () => game.page.evaluate(() => {
      const status = document.getElementById('status');
      return status.className === 'failed' && !status.hidden ? status.textContent : null;
    }));
    if (!text.includes('could not start') || text.split('\n').length < 2) {
      throw new CheckFailed(address + ' shows "' + text + '"');
    }
    seen.push(text.split('\n')[1]);
  }
  return seen.join(' / ');
});

check('touch: Start, Normal, a drag steers and fires', async (game) => {
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  await game.tap('StartButton');
  await game.tap('NormalButton');
  const scene = await game.scene('GameScene');
  await game.event('the helicopter under control',
    (e) => e.event === 'player_state' && e.state === 'Move' && e.frame > scene.frame);
  const from = { x: 195, y: 600 };
  const finger = await game.drag(from, { x: 195, y: 590 }, 5);
  const first = await game.event('a shot', (e) => e.event === 'shot' && e.frame > scene.frame);
  const moved = await game.drag({ x: 195, y: 590 }, { x: 95, y: 590 }, 30);
  const later = await game.event('a shot from further left',
    (e) => e.event === 'shot' && e.x < first.x - 1);
  await finger.lift();
  await moved.lift();
  // The stage's tune streams from its Ogg file; a failure to load it is on the console.
  await game.event('the stage music', (e) => e.event === 'music' && e.action === 'play');
  await game.animationFrames(30);
  await game.until('the music loaded', () => true);
  return 'shots from x ' + first.x.toFixed(2) + ' then ' + later.x.toFixed(2);
});

check('autoplay flies and fires with no finger', async (game) => {
  await game.open(url + '?--events&--scene&GameScene&--autoplay');
  const scene = await game.scene('GameScene');
  const shot = await game.event('a shot', (e) => e.event === 'shot' && e.frame > scene.frame);
  return 'first shot on frame ' + shot.frame;
});

check('back closes the difficulty panel and leaves the settings; two backs keep the page',
  async (game) => {
    await game.open(url + '?--events');
    await game.scene('TitleScene');
    await game.tap('StartButton');
    await game.until('the difficulty panel', () => game.locate('NormalButton'));
    await game.back();
    await game.until('the difficulty panel closed', async () => !(await game.locate('NormalButton')));
    await game.tap('SettingButton');
    const settings = await game.scene('SettingScene');
    await game.back();
    const title = await game.scene('TitleScene', settings.frame);
    await game.back();
    await game.back();
    const status = await game.status();
    if (status === null || status.scene !== 'TitleScene' || !game.page.url().includes('skyrotor.html')) {
      throw new CheckFailed('two backs on the title left ' + game.page.url());
    }
    if (game.events.some((e) => e.event === 'scene' && e.frame > title.frame)) {
      throw new CheckFailed('two backs on the title changed the scene');
    }
  });

check('a hidden page pauses and resumes', async (game) => {
  await game.open(url + '?--events&--scene&GameScene');
  await game.scene('GameScene');
  const setHidden = (hidden) => game.page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
      get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await game.animationFrames(10);
  const hiddenAt = (await game.status()).frame;
  await game.animationFrames(60);
  const stillAt = (await game.status()).frame;
  if (stillAt !== hiddenAt) {
    throw new CheckFailed('the game ran ' + (stillAt - hiddenAt) + ' frames while hidden');
  }
  await setHidden(false);
  await game.until('frames after showing again', async () => (await game.status()).frame > stillAt + 10);
});

check('rotation to landscape keeps the picture filling the screen', async (game) => {
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  const landscape = { width: Phone.viewport.height, height: Phone.viewport.width };
  await game.page.setViewportSize(landscape);
  const status = await game.until('the picture refitted to ' + landscape.width + ' x ' +
    landscape.height, async () => {
    const now = await game.status();
    const buffer = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height,
      Module.canvas.clientWidth, Module.canvas.clientHeight]);
    return now.screenWidth === landscape.width && now.screenHeight === landscape.height &&
      buffer.every((v, i) => v === [landscape.width, landscape.height][i % 2]) ? now : null;
  });
  // Once faded in, the picture (the title, and on a wide screen the panels that frame it)
  // reaches every edge of the screen: nothing is left black around it.
  await game.pictureReachesTheEdges(path.join(buildDir, 'web-landscape.png'));
  await game.page.setViewportSize(Phone.viewport);
  return 'screen ' + status.screenWidth + ' x ' + status.screenHeight;
});

check('settings OK survives a reload', async (game) => {
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  await game.tap('SettingButton');
  await game.scene('SettingScene');
  const handle = await game.until('the slider', () => game.locate('Slider'));
  const finger = await game.drag(handle, { x: handle.x + 80, y: handle.y }, 10);
  await finger.lift();
  await game.event('the slider moved', (e) => e.event === 'slider');
  await game.tap('OkButton');
  const saved = await game.savedStore();
  const wanted = saved && saved.PlayerMoveSpeedAdjust;
  if (typeof wanted !== 'number') {
    throw new CheckFailed('OK saved no sensitivity: ' + JSON.stringify(saved));
  }
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  const store = await game.readStore();
  const kept = store && store.PlayerMoveSpeedAdjust;
  if (kept !== wanted) {
    throw new CheckFailed('after a reload the store holds ' + JSON.stringify(store) +
      ', not the sensitivity ' + wanted);
  }
  game.keptSensitivity = kept;
  return 'sensitivity ' + kept;
});

check('high score survives a reload; frames a second over ten seconds of play', async (game) => {
  // Start from a stored high score that any hit beats; the air test stage ends the game soon.
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  await game.page.evaluate(() => new Promise((resolve, reject) => {
    const store = JSON.parse(FS.readFile('/store/store.json', { encoding: 'utf8' }));
    store.HighScoreNormal = 1;
    FS.writeFile('/store/store.json', JSON.stringify(store));
    FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
  }));
  await game.open(url + '?--events&--scene&GameScene&--stage&airtest&--difficulty&normal');
  const scene = await game.scene('GameScene');
  await game.event('the helicopter under control',
    (e) => e.event === 'player_state' && e.state === 'Move' && e.frame > scene.frame);
  // The finger stays down: the helicopter fires and stays in the enemies' way.
  const finger = await game.drag({ x: 195, y: 600 }, { x: 195, y: 596 }, 2);
  const rate = await game.page.evaluate(() => new Promise((resolve) => {
    Module.ccall('skyrotor_status', null, [], []);
    const firstFrame = Module.skyrotorStatus.frame;
    const start = performance.now();
    let animationFrames = 0;
    const count = () => {
      animationFrames += 1;
      const spent = performance.now() - start;
      if (spent < 10000) {
        requestAnimationFrame(count);
        return;
      }
      Module.ccall('skyrotor_status', null, [], []);
      resolve({ animation: (animationFrames * 1000) / spent,
        game: ((Module.skyrotorStatus.frame - firstFrame) * 1000) / spent });
    };
    requestAnimationFrame(count);
  }));
  // The game steps once per animation frame, never more often.
  if (rate.game > rate.animation * 1.05 + 1) {
    throw new CheckFailed(rate.game.toFixed(1) + ' game frames a second over ' +
      rate.animation.toFixed(1) + ' animation frames: the loop is not on animation frames');
  }
  await game.page.screenshot({ path: path.join(buildDir, 'web-game.png') });
  const over = await game.event('game over', (e) => e.event === 'game_over', 240);
  await finger.lift();
  const best = game.events.filter((e) => e.event === 'high_score' && e.frame <= over.frame).pop();
  if (!best || best.value <= 1) {
    throw new CheckFailed('no high score above the stored one by the game over');
  }
  // Giving up on the game-over panel keeps the score, and the title follows.
  await game.tap('TitleButton');
  await game.scene('TitleScene', over.frame);
  await game.savedStore();
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  const store = await game.readStore();
  if (!store || store.HighScoreNormal !== best.value) {
    throw new CheckFailed('after a reload the store holds ' + JSON.stringify(store) +
      ', not the high score ' + best.value);
  }
  return 'high score ' + best.value + ' kept; ' + rate.animation.toFixed(1) +
    ' animation frames and ' + rate.game.toFixed(1) + ' game frames a second';
});

async function main() {
  fs.rmSync(Profile, { recursive: true, force: true });
  let context = await launch();
  let failed = false;
  let kept = null;
  for (const { name, body } of checks) {
    const page = await context.newPage();
    const game = new GamePage(page);
    try {
      const detail = await body(game);
      if (game.keptSensitivity !== undefined) {
        kept = game.keptSensitivity;
      }
      console.log('web check: ' + name + ': ok' + (detail ? ' (' + detail + ')' : ''));
    } catch (error) {
      failed = true;
      console.error('web check: ' + name + ': FAILED: ' + error.message);
      break;
    } finally {
      await page.close();
    }
  }
  if (!failed) {
    // A browser closed and started again on the same profile finds the settings kept.
    await context.close();
    context = await launch();
    const game = new GamePage(await context.newPage());
    try {
      await game.open(url + '?--events');
      await game.scene('TitleScene');
      const store = await game.readStore();
      if (!store || store.PlayerMoveSpeedAdjust !== kept) {
        throw new CheckFailed('after a browser restart the store holds ' + JSON.stringify(store));
      }
      console.log('web check: settings survive a browser restart: ok');
    } catch (error) {
      failed = true;
      console.error('web check: settings survive a browser restart: FAILED: ' + error.message);
    }
  }
  await context.close();
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error('web check: ' + error.stack);
  process.exit(1);
});
