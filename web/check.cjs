// Loads the browser build in headless Chromium as a phone would show it, checks the title
// screen, taps Start then Normal and checks the game scene runs.
// node web/check.cjs URL TITLE.png GAME.png NODE_MODULES
'use strict';
const path = require('path');
const [url, screenshot, gameScreenshot, modules] = process.argv.slice(2);
const { chromium } = require(path.join(modules, 'playwright-core'));

// Where the buttons sit in a 390 x 844 portrait viewport (CSS pixels).
const Viewport = { width: 390, height: 844 };
const StartButton = { x: 195, y: 573 };
const NormalButton = { x: 195, y: 515 };

function fail(message) {
  console.error('web check: ' + message);
  process.exit(1);
}

async function main() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  const page = await browser.newPage({ viewport: Viewport, hasTouch: true, isMobile: true });
  const events = [];
  const errors = [];
  const waiters = [];
  const consoleLines = [];
  page.on('console', (message) => {
    const text = message.text();
    consoleLines.push(text);
    if (text.startsWith('{')) {
      try {
        events.push(JSON.parse(text));
      } catch (e) {
        return;
      }
      waiters.forEach((waiter) => waiter());
    } else {
      console.log('page: ' + text);
    }
  });
  page.on('pageerror', (error) => errors.push(error.message));

  // Resolves with the first event matching, or fails after a while.
  function eventWhere(label, test, seconds = 30) {
    return new Promise((resolve) => {
      const look = () => {
        const found = events.find(test);
        if (found) {
          clearTimeout(timer);
          waiters.splice(waiters.indexOf(look), 1);
          resolve(found);
        }
      };
      const timer = setTimeout(() => fail('no ' + label + ' within ' + seconds + ' s' +
        (errors.length ? ' (page errors: ' + errors.join('; ') + ')' : '')), seconds * 1000);
      waiters.push(look);
      look();
    });
  }
  const scene = (name) => (e) => e.event === 'scene' && e.name === name;
  const button = (name) => (e) => e.event === 'button' && e.name === name;

  const started = Date.now();
  // A link may carry flags; one that would move the store is dropped, the rest are taken.
  await page.goto(url + '?--data-dir&/elsewhere&--events');
  await eventWhere('title screen', scene('TitleScene'));
  const loaded = Date.now() - started;
  if (!consoleLines.some((line) => line.includes('ignoring "--data-dir" from the address'))) {
    fail('a --data-dir in the address was not dropped');
  }
  // A moment so the first pictures are on the canvas.
  await page.waitForTimeout(1500);
  await page.screenshot({ path: screenshot });

  await page.touchscreen.tap(StartButton.x, StartButton.y);
  await eventWhere('Start button', button('StartButton'));
  await page.waitForTimeout(500);
  await page.touchscreen.tap(NormalButton.x, NormalButton.y);
  await eventWhere('Normal button', button('NormalButton'));
  const game = await eventWhere('game scene', scene('GameScene'));

  // The game runs on: held down, the finger steers and the helicopter fires.
  await page.waitForTimeout(3000);
  await page.mouse.move(195, 600);
  await page.mouse.down();
  await page.mouse.move(150, 560, { steps: 20 });
  const shot = await eventWhere('shots from the helicopter',
    (e) => (e.event === 'fire' || e.event === 'shot') && e.frame > game.frame, 20);
  await page.mouse.up();
  const rate = await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    let frames = 0;
    const count = () => {
      frames += 1;
      const spent = performance.now() - start;
      if (spent < 3000) {
        requestAnimationFrame(count);
      } else {
        resolve((frames * 1000) / spent);
      }
    };
    requestAnimationFrame(count);
  }));
  await page.screenshot({ path: gameScreenshot });
  await browser.close();
  if (errors.length) {
    fail('page errors: ' + errors.join('; '));
  }
  console.log('title screen ' + loaded + ' ms after loading began; game scene from frame ' +
    game.frame + '; first shot on frame ' + shot.frame + '; ' + rate.toFixed(1) + ' animation frames a second');
}

main().catch((error) => fail(error.message));
