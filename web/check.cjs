// Drives the browser build in headless Chromium as a phone's player would, one check after the
// other; the first that breaks fails the run with its name and why. It serves the site itself,
// so that it can cut the network off and put a second build at the same address.
// node web/check.cjs SITE SECOND_SITE WORK_DIR NODE_MODULES DESKTOP_GAME
'use strict';
const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { readPng } = require('./png-pixels.cjs');
const [siteDir, secondSiteDir, buildDir, modules, desktopGame] = process.argv.slice(2);
const { chromium } = require(path.join(modules, 'playwright-core'));
const screenshotDir = path.join(buildDir, 'screenshots');

// What a player downloads, gzip-compressed as a server would send it: the page and every file
// the worker keeps.
const DownloadLimit = 3 * 1024 * 1024;
const siteBuild = (dir) => JSON.parse(fs.readFileSync(path.join(dir, 'build.json'), 'utf8'));

// The address the phone opens: a folder served from here, which can go offline or be replaced.
const Served = path.join(buildDir, 'served');
const Types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json', '.png': 'image/png' };
let offline = false;
function serve(dir) {
  fs.rmSync(Served, { recursive: true, force: true });
  fs.cpSync(dir, Served, { recursive: true });
}
const server = http.createServer((request, response) => {
  if (offline) {
    request.socket.destroy();
    return;
  }
  const file = path.join(Served, decodeURIComponent(new URL(request.url, 'http://x').pathname));
  if (!file.startsWith(Served + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404);
    response.end();
    return;
  }
  response.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache' });
  fs.createReadStream(file).pipe(response);
});
let url = null;
// A phone held upright, three device pixels to the CSS pixel.
const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };
const Profile = path.join(buildDir, 'chromium-profile');
// Generous: Chromium draws with its software WebGL, and CI machines may have two cores.
const Wait = 60;

class CheckFailed extends Error {}

const Executable = process.env.CHROMIUM || '/usr/bin/chromium';
const Arguments = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--use-gl=swiftshader', '--enable-unsafe-swiftshader'];
// Most checks let sound start without a gesture, so that no check waits on one by accident.
const NoGestureForSound = '--autoplay-policy=no-user-gesture-required';

function launch() {
  return chromium.launchPersistentContext(Profile, {
    ...Phone, executablePath: Executable, args: Arguments.concat([NoGestureForSound]),
  });
}

// A browser of one check's own, on a fresh profile: { context, close() }.
async function launchOwn(own) {
  const browser = await chromium.launch({ executablePath: Executable,
    args: own.gestureForSound ? Arguments : Arguments.concat([NoGestureForSound]) });
  const context = await browser.newContext(Phone);
  return { context, close: () => browser.close() };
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

  pageState() {
    return this.page.evaluate(() => SkyrotorPage.state());
  }

  // Resolves once the page's service worker is the given site's build, controls the page and
  // keeps exactly that build's files, byte for byte as the site serves them, in the one cache
  // of that build; what it keeps.
  workerKeeps(site) {
    const build = siteBuild(site);
    const digests = Object.fromEntries(build.files.map((file) => [file,
      crypto.createHash('sha256').update(fs.readFileSync(path.join(site, file))).digest('hex')]));
    return this.until('the service worker keeping build ' + build.build, () => this.page.evaluate(
      async ({ wanted, digests }) => {
        const worker = navigator.serviceWorker.controller;
        if (!worker) {
          return null;
        }
        const workerBuild = await new Promise((resolve) => {
          const channel = new MessageChannel();
          channel.port1.onmessage = (event) => resolve(event.data);
          worker.postMessage('build', [channel.port2]);
          setTimeout(() => resolve(null), 1000);
        });
        const names = await caches.keys();
        if (workerBuild !== wanted || names.length !== 1 || names[0] !== 'skyrotor-' + wanted) {
          return null;
        }
        const base = new URL('.', location.href).href;
        const cache = await caches.open(names[0]);
        const kept = [];
        for (const request of await cache.keys()) {
          const file = request.url.slice(base.length);
          const bytes = await (await cache.match(request)).arrayBuffer();
          const digest = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)),
            (b) => b.toString(16).padStart(2, '0')).join('');
          if (digests[file] !== digest) {
            return null;
          }
          kept.push(file);
        }
        return kept.length === Object.keys(digests).length ? kept : null;
      }, { wanted: build.build, digests }));
  }

  // As the player switching to another app and back: the page says it is hidden, or shown.
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      Object.defineProperty(document, 'visibilityState', { configurable: true,
        get: () => (value ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  async key(name) {
    await this.page.keyboard.press(name);
  }

  async back() {
    const before = (await this.status()).frame;
    await this.page.evaluate(() => history.back());
    // The game takes the back at its next frame.
    await this.until('a frame after the back gesture',
      async () => (await this.status()).frame > before + 2);
  }
}

// A replay the page handed over as a download, saved in the work folder.
async function downloadedReplay(game, button, file) {
  const [download] = await Promise.all([game.page.waitForEvent('download'), game.tap(button)]);
  await download.saveAs(file);
  return file;
}

// The game events the desktop build prints playing a replay headless.
function desktopEvents(file) {
  const out = childProcess.execFileSync(desktopGame, ['--headless', '--replay', file, '--events'],
    { encoding: 'utf8', maxBuffer: 512 * 1024 * 1024 });
  return out.split('\n').filter((line) => line.startsWith('{')).map((line) => JSON.parse(line));
}

// The browser's events over the frames the desktop's run covers must be the desktop's, one for
// one; the first that differs is named.
function sameEvents(label, browser, desktop) {
  if (!desktop.length) {
    throw new CheckFailed(label + ': the desktop build printed no events');
  }
  const first = desktop[0].frame;
  const last = desktop[desktop.length - 1].frame;
  const seen = browser.filter((e) => e.frame >= first && e.frame <= last);
  for (let i = 0; i < Math.max(seen.length, desktop.length); i++) {
    const a = JSON.stringify(seen[i]);
    const b = JSON.stringify(desktop[i]);
    if (a !== b) {
      throw new CheckFailed(label + ': event ' + i + ' of ' + desktop.length + ' differs: browser ' +
        a + ', desktop ' + b);
    }
  }
  return desktop.length;
}

const checks = [];
// own: the check runs in a browser of its own (its clock is the check's, or its sound must wait
// for a gesture as on a phone) rather than in the shared profile.
function check(name, body, own = null) {
  checks.push({ name, body, own });
}

check('download size', async () => {
  let total = 0;
  const parts = siteBuild(siteDir).files.concat(['sw.js']).map((file) => {
    const size = zlib.gzipSync(fs.readFileSync(path.join(siteDir, file)), { level: 9 }).length;
    total += size;
    return file.replace(/-[0-9.]+-[0-9a-f]+\./, '.') + ' ' + (size / 1024).toFixed(0) + ' KiB';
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

check('manifest valid, its icons there, the page installable', async (game) => {
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  const session = await game.page.context().newCDPSession(game.page);
  const manifest = await session.send('Page.getAppManifest');
  if (manifest.errors.length) {
    throw new CheckFailed('the manifest has faults: ' + JSON.stringify(manifest.errors));
  }
  const data = JSON.parse(manifest.data);
  const wanted = { display: 'standalone', orientation: 'portrait' };
  for (const [key, value] of Object.entries(wanted)) {
    if (data[key] !== value) {
      throw new CheckFailed('the manifest\'s ' + key + ' is ' + JSON.stringify(data[key]));
    }
  }
  for (const key of ['name', 'short_name', 'start_url', 'theme_color', 'background_color']) {
    if (typeof data[key] !== 'string' || !data[key]) {
      throw new CheckFailed('the manifest has no ' + key);
    }
  }
  const sizes = [];
  for (const icon of data.icons || []) {
    const address = new URL(icon.src, manifest.url).href;
    const bytes = await game.page.evaluate(async (where) => {
      const response = await fetch(where);
      return response.ok ? Array.from(new Uint8Array(await response.arrayBuffer())) : null;
    }, address);
    if (!bytes) {
      throw new CheckFailed('the icon ' + icon.src + ' is not there');
    }
    const png = readPng(Buffer.from(bytes));
    if (icon.sizes !== png.width + 'x' + png.height) {
      throw new CheckFailed(icon.src + ' is ' + png.width + 'x' + png.height + ', not ' + icon.sizes);
    }
    sizes.push(icon.sizes + (icon.purpose === 'maskable' ? ' maskable' : ''));
  }
  if (!sizes.includes('192x192') || !sizes.includes('512x512')) {
    throw new CheckFailed('no 192 and 512 pixel icons: ' + sizes.join(', '));
  }
  await game.workerKeeps(siteDir);
  const installable = await session.send('Page.getInstallabilityErrors');
  if (installable.installabilityErrors.length) {
    throw new CheckFailed('not installable: ' + JSON.stringify(installable.installabilityErrors));
  }
  return 'icons ' + sizes.join(', ') + '; theme ' + data.theme_color;
});

check('service worker installed; offline, a reload reaches the title and a game starts',
  async (game) => {
    await game.open(url + '?--events');
    await game.scene('TitleScene');
    const kept = await game.workerKeeps(siteDir);
    offline = true;
    await game.page.context().setOffline(true);
    try {
      game.events = [];
      await game.page.reload();
      await game.scene('TitleScene');
      await game.tap('StartButton');
      await game.tap('NormalButton');
      await game.scene('GameScene');
    } finally {
      offline = false;
      await game.page.context().setOffline(false);
    }
    return kept.length + ' files kept';
  });

check('the screen stays awake in a game, sleeps on pause; full screen from the start tap',
  async (game) => {
    // As a phone grants an open page; headless Chromium asks nobody.
    const browser = await game.page.context().browser();
    const session = browser ? await browser.newBrowserCDPSession() :
      await game.page.context().newCDPSession(game.page);
    await session.send('Browser.grantPermissions',
      { origin: new URL(url).origin, permissions: ['wakeLockScreen'] });
    await game.open(url + '?--events');
    await game.scene('TitleScene');
    const onTitle = await game.pageState();
    if (onTitle.wakeLockHeld || onTitle.fullScreen) {
      throw new CheckFailed('on the title: ' + JSON.stringify(onTitle));
    }
    await game.tap('StartButton');
    await game.tap('NormalButton');
    const scene = await game.scene('GameScene');
    await game.until('the wake lock in a game', async () => (await game.pageState()).wakeLockHeld);
    const playing = await game.pageState();
    await game.key('P');
    await game.event('the pause', (e) => e.event === 'pause' && e.action === 'on' &&
      e.frame > scene.frame);
    await game.until('the wake lock released on pause',
      async () => !(await game.pageState()).wakeLockHeld);
    await game.key('P');
    await game.event('the game resumed', (e) => e.event === 'pause' && e.action === 'off');
    await game.until('the wake lock again on resume', async () => (await game.pageState()).wakeLockHeld);
    if (!playing.fullScreen) {
      throw new CheckFailed('the tap that started the game did not ask for the full screen');
    }
  });

check('attract mode after 30 s on the title; a tap ends it and the store stays', async (game) => {
  // The page's clock is the check's: thirty seconds pass as fast as the game can run them.
  await game.page.clock.install();
  await game.open(url + '?--events');
  const title = await game.scene('TitleScene');
  const before = await game.savedStore();
  await game.page.clock.runFor(25000);
  if (game.events.some((e) => e.event === 'demo')) {
    throw new CheckFailed('a demo began before 30 s on the title');
  }
  await game.page.clock.runFor(6000);
  const demo = await game.event('the demo', (e) => e.event === 'demo' && e.action === 'start');
  await game.page.clock.runFor(3000);
  await game.scene('GameScene', title.frame);
  await game.page.touchscreen.tap(195, 422);
  await game.page.clock.runFor(1000);
  await game.event('the demo ended', (e) => e.event === 'demo' && e.action === 'stop');
  await game.scene('TitleScene', demo.frame);
  const after = await game.savedStore();
  if (JSON.stringify(after) !== JSON.stringify(before)) {
    throw new CheckFailed('the demo changed the store: ' + JSON.stringify(before) + ' to ' +
      JSON.stringify(after));
  }
  return 'demo from frame ' + demo.frame;
}, { clock: true });

check('sound starts at the first tap on the title', async (game) => {
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  await game.animationFrames(10);
  const before = (await game.pageState()).sound;
  if (before === 'running') {
    throw new CheckFailed('the sound ran before any gesture: this browser tests nothing here');
  }
  await game.page.touchscreen.tap(20, 420);
  await game.until('the sound running after one tap', async () =>
    (await game.pageState()).sound === 'running');
  return 'sound ' + before + ', then running';
}, { gestureForSound: true });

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
  await game.setHidden(true);
  await game.animationFrames(10);
  const hiddenAt = (await game.status()).frame;
  await game.animationFrames(60);
  const stillAt = (await game.status()).frame;
  if (stillAt !== hiddenAt) {
    throw new CheckFailed('the game ran ' + (stillAt - hiddenAt) + ' frames while hidden');
  }
  await game.setHidden(false);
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
  // The game's loop runs once per animation frame (Emscripten's own count of its runs), and
  // its fixed 60 Hz steps keep to real time: a page that draws less often steps more a frame.
  const rate = await game.page.evaluate(() => new Promise((resolve) => {
    Module.ccall('skyrotor_status', null, [], []);
    const firstFrame = Module.skyrotorStatus.frame;
    const firstRun = Browser.mainLoop.currentFrameNumber;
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
        loop: ((Browser.mainLoop.currentFrameNumber - firstRun) * 1000) / spent,
        game: ((Module.skyrotorStatus.frame - firstFrame) * 1000) / spent });
    };
    requestAnimationFrame(count);
  }));
  if (rate.loop > rate.animation * 1.05 + 1) {
    throw new CheckFailed(rate.loop.toFixed(1) + ' runs of the game\'s loop a second over ' +
      rate.animation.toFixed(1) + ' animation frames: the loop is not on animation frames');
  }
  if (rate.game > 60 * 1.05 + 1) {
    throw new CheckFailed(rate.game.toFixed(1) + ' game frames a second: faster than real time');
  }
  await game.page.screenshot({ path: path.join(buildDir, 'web-game.png') });
  const over = await game.event('game over', (e) => e.event === 'game_over', 240);
  await finger.lift();
  const best = game.events.filter((e) => e.event === 'high_score' && e.frame <= over.frame).pop();
  if (!best || best.value <= 1) {
    throw new CheckFailed('no high score above the stored one by the game over');
  }
  await game.animationFrames(10);
  await game.page.screenshot({ path: path.join(screenshotDir, 'web-game-over.png') });
  // The game so far, handed over from the game-over panel, plays the same on the desktop.
  const atGameOver = await downloadedReplay(game, 'SaveReplayButton',
    path.join(buildDir, 'game-over.replay'));
  // Giving up on the game-over panel keeps the score, and the title follows.
  await game.tap('TitleButton');
  await game.scene('TitleScene', over.frame);
  await game.until('SAVE REPLAY on the title', () => game.locate('SaveReplayButton'));
  await game.animationFrames(40);
  await game.page.screenshot({ path: path.join(screenshotDir, 'web-title-save-replay.png') });
  const wholeGame = await downloadedReplay(game, 'SaveReplayButton',
    path.join(buildDir, 'last-game.replay'));
  const sofar = sameEvents('the replay saved at game over', game.events,
    desktopEvents(atGameOver));
  // It ends on the frame that turned to the title, as the title's first event shows.
  const whole = sameEvents('the last game\'s replay saved on the title', game.events,
    desktopEvents(wholeGame));
  await game.savedStore();
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  const store = await game.readStore();
  if (!store || store.HighScoreNormal !== best.value) {
    throw new CheckFailed('after a reload the store holds ' + JSON.stringify(store) +
      ', not the high score ' + best.value);
  }
  return 'high score ' + best.value + ' kept; ' + rate.animation.toFixed(1) +
    ' animation frames, ' + rate.loop.toFixed(1) + ' runs of the loop and ' +
    rate.game.toFixed(1) + ' game frames a second; replays from ' +
    'the game-over panel and the title give the desktop the same ' + sofar + ' and ' + whole +
    ' events';
});

check('a second build at the same address replaces the first, whole', async (game) => {
  const first = siteBuild(siteDir);
  const second = siteBuild(secondSiteDir);
  await game.open(url + '?--events');
  await game.scene('TitleScene');
  await game.workerKeeps(siteDir);
  serve(secondSiteDir);
  game.events = [];
  await game.page.reload();
  await game.scene('TitleScene');
  const shown = await game.page.evaluate(() => SkyrotorBuild);
  if (shown !== second.build) {
    throw new CheckFailed('after the reload the page is build ' + shown + ', not ' + second.build);
  }
  // Every file the page loaded is the new build's.
  const loaded = await game.page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => entry.name).filter((name) => /skyrotor-[0-9.]+-[0-9a-f]+\./.test(name)));
  const strays = loaded.filter((name) => !name.includes(second.build));
  if (strays.length || loaded.length < 3) {
    throw new CheckFailed('the page loaded ' + JSON.stringify(loaded));
  }
  // The new build's worker takes over, keeps the new files and drops the old build's cache.
  // Chromium looks for a new worker once the page leaves it an idle moment, or after a minute.
  // Here the game's frames keep the page busy (software WebGL), so the player switches away
  // for a moment, as on a phone: the page is hidden and, as a phone's browser does for a
  // hidden page, gets no animation frames, so the game's loop rests while the worker updates.
  await game.setHidden(true);
  await game.page.evaluate(() => Module.pauseMainLoop());
  const kept = await game.workerKeeps(secondSiteDir);
  await game.page.evaluate(() => Module.resumeMainLoop());
  await game.setHidden(false);
  return 'build ' + first.build + ' replaced by ' + second.build + ': ' + loaded.length +
    ' of its files loaded, ' + kept.length + ' kept, the old cache gone';
});

async function main() {
  serve(siteDir);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  url = 'http://127.0.0.1:' + server.address().port + '/skyrotor.html';
  fs.mkdirSync(screenshotDir, { recursive: true });
  fs.rmSync(Profile, { recursive: true, force: true });
  let context = await launch();
  let failed = false;
  let kept = null;
  for (const { name, body, own } of checks) {
    const separate = own ? await launchOwn(own) : null;
    const page = await (separate ? separate.context : context).newPage();
    const game = new GamePage(page);
    const started = Date.now();
    try {
      const detail = await body(game);
      if (game.keptSensitivity !== undefined) {
        kept = game.keptSensitivity;
      }
      console.log('web check: ' + name + ': ok' + (detail ? ' (' + detail + ')' : '') + ', ' +
        ((Date.now() - started) / 1000).toFixed(1) + ' s');
    } catch (error) {
      failed = true;
      console.error('web check: ' + name + ': FAILED: ' + error.message);
      break;
    } finally {
      await page.close();
      if (separate) {
        await separate.close();
      }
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
  server.close();
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error('web check: ' + error.stack);
  process.exit(1);
});
