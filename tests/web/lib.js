// Shared steps of the browser tests: the built page served on 127.0.0.1, Debian's chromium driven by
// puppeteer-core, the canvas compared pixel for pixel with the desktop's golden pictures.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const source = path.resolve(__dirname, '../..');
const buildDir = process.env.NOOSLE_WEB_BUILD || path.join(source, 'build-web');
const goldens = path.join(source, 'tests/golden');
const artifacts = process.env.NOOSLE_CAPTURES || path.join(buildDir, 'captures');

function fail(message) {
  throw new Error(message);
}

// The page's files as a plain web server sends them; wasm with its own type, which the browser compiles
// while it downloads.
function serve() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream' };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(buildDir, path.normalize(name));
    if (!file.startsWith(buildDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A browser with a profile of its own: the same profile again is the same player's browser, restarted.
async function launch(profile) {
  const args = ['--force-color-profile=srgb', '--autoplay-policy=user-gesture-required', '--mute-audio',
                '--disable-gpu', '--window-size=800,600'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');  // chromium refuses to run as root with its sandbox
  }
  return puppeteer.launch({
    executablePath: process.env.NOOSLE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
    defaultViewport: { width: 800, height: 600 },
  });
}

function newProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'noosle-web-'));
}

// The page opened with still panels; files handed in land in the player's folder before the game starts.
async function openGame(browser, server, givenFiles, blankPage) {
  const page = blankPage || await browser.newPage();
  page.on('pageerror', (error) => console.error('page error: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') console.error('console: ' + message.text());
  });
  if (givenFiles) {
    const given = {};
    for (const [name, text] of Object.entries(givenFiles)) given[name] = Array.from(Buffer.from(text, 'latin1'));
    await page.evaluateOnNewDocument((files) => {
      window.noosleGivenFiles = {};
      for (const [name, bytes] of Object.entries(files)) window.noosleGivenFiles[name] = new Uint8Array(bytes);
    }, given);
  }
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?still=1`);
  await page.waitForFunction(() => window.Module && Module.noosleFramesShown > 0, { timeout: 20000 });
  return page;
}

// The files the real-window tests write: effects on, music off, speed 15, the group "Test" of one word, ABC.
function setupFiles(mode) {
  const limits = { 3: 30, 4: 90, 5: 180 };
  return {
    'test.txt': '[Test]\r\nABC\r\n',
    'settings.dat': `1\r\n0\r\n0\r\n15\r\n"/player/test.txt"\r\n"Test"\r\n" "\r\n${mode}\r\n${limits[mode] || 30}\r\n`,
  };
}

// A score file whose DeathMatch table holds five entries, the other tables empty: with "Tester" entered
// at 6 points it is the table of the golden highscore screen.
const rankedScores = '[SpielModus = 2]\r\n"Eva",10\r\n"Jan",8\r\n"Kim",3\r\n"Lea",2\r\n"Max",1\r\n' +
  [3, 4, 5].map((mode) => `[SpielModus = ${mode}]\r\n` + '"",0\r\n'.repeat(5)).join('');

// A file of the player's folder, as the game left it there.
async function playerFile(page, name) {
  const bytes = await page.evaluate((file) => Array.from(Module.FS.readFile('/player/' + file)), name);
  return Buffer.from(bytes).toString('latin1');
}

function goldenDataUrl(name) {
  return 'data:image/png;base64,' + fs.readFileSync(path.join(goldens, name + '.png')).toString('base64');
}

// Pixels of the canvas (the game's, or another of the page by its id) that differ from the golden picture,
// in the part x y w h or whole.
async function goldenDifference(page, name, part, canvasId = 'noosle') {
  return page.evaluate(async (url, box, id) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = 640;
    scratch.height = 480;
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0);
    const [x, y, w, h] = box || [0, 0, 640, 480];
    const want = context.getImageData(x, y, w, h).data;
    const got = document.getElementById(id).getContext('2d').getImageData(x, y, w, h).data;
    let differing = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) ++differing;
    }
    return differing;
  }, goldenDataUrl(name), part || null, canvasId);
}

async function saveCanvas(page, file, canvasId = 'noosle') {
  const url = await page.evaluate((id) => document.getElementById(id).toDataURL('image/png'), canvasId);
  fs.mkdirSync(artifacts, { recursive: true });
  fs.writeFileSync(path.join(artifacts, file), Buffer.from(url.split(',')[1], 'base64'));
  return path.join(artifacts, file);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until the canvas shows exactly the golden picture (or its part); on a timeout the canvas is kept.
async function expectGolden(page, name, part, tries = 300) {
  let n = -1;
  for (let i = 0; i < tries; ++i) {
    n = await goldenDifference(page, name, part);
    if (n === 0) return;
    await sleep(50);
  }
  const kept = await saveCanvas(page, name + '.actual.png');
  fail(`the canvas never became the golden ${name}${part ? ' in ' + part.join(',') : ''} (${n} pixels differ);` +
       ` see ${kept}`);
}

// The canvas point of a page pixel, as the page scales it.
async function pagePoint(page, x, y) {
  return page.evaluate((px, py) => {
    const r = document.getElementById('noosle').getBoundingClientRect();
    return [r.left + (px + 0.5) * r.width / 640, r.top + (py + 0.5) * r.height / 480];
  }, x, y);
}

async function clickAt(page, x, y) {
  const [cx, cy] = await pagePoint(page, x, y);
  await page.mouse.click(cx, cy);
}

async function pointerAway(page) {
  const [cx, cy] = await pagePoint(page, 630, 470);
  await page.mouse.move(cx, cy);
}

// A menu widget by its home (the top-left of its 150 x 28 button): its middle clicked.
async function clickWidget(page, x, y) {
  await clickAt(page, x + 75, y + 14);
  await pointerAway(page);
}

async function tapWidget(page, x, y) {
  const [cx, cy] = await pagePoint(page, x + 75, y + 14);
  await page.touchscreen.tap(cx, cy);
}

// A letter of the board: A at (56, 235), seven a row 40 px apart, later rows from x = 60.
function letterPlace(letter) {
  const index = letter.toUpperCase().charCodeAt(0) - 65;
  const row = Math.floor(index / 7);
  const column = index % 7;
  return [(row === 0 ? 56 : 60) + column * 40, 235 + row * 40];
}

async function clickLetter(page, letter) {
  const [x, y] = letterPlace(letter);
  await clickAt(page, x + 14, y + 14);
}

// Waits until a widget resting at (x, y) has arrived as it stands in the golden picture of its screen.
async function widgetHome(page, x, y, golden) {
  await expectGolden(page, golden, [x + 3, y + 4, 12, 20]);
}

const waits = {
  mainMenu: (page) => widgetHome(page, 240, 360, 'main_menu'),
  optionsMenu: (page) => widgetHome(page, 320, 380, 'options_menu'),
  soundScreen: (page) => widgetHome(page, 240, 380, 'sound_screen'),
  wordFileScreen: (page) => widgetHome(page, 240, 390, 'word_file_screen'),
  modeScreen: (page) => widgetHome(page, 240, 340, 'game_mode_screen'),
  highscoreScreen: (page) => widgetHome(page, 240, 375, 'highscore_screen'),
  playScreen: (page) => widgetHome(page, 240, 430, 'play_screen_start'),
  dialog: (page) => widgetHome(page, 240, 290, 'dialog_solved'),
  freshBoard: (page) => expectGolden(page, 'play_screen_start', [56, 235, 268, 29]),
};

// From the main menu, the game of the setup files by keys, in the tab brought to the front: "Spiel Starten",
// ABC solved (6 points) and its box closed with Enter, then eleven misses, up to the box they bring (in
// DeathMatch, the one asking for the highscore's name).
async function solveThenLose(page) {
  await page.bringToFront();
  await clickWidget(page, 240, 200);  // "Spiel Starten"
  await waits.playScreen(page);
  await page.keyboard.type('abc', { delay: 40 });
  await waits.dialog(page);
  await page.keyboard.press('Enter');
  await waits.freshBoard(page);
  await page.keyboard.type('defghijklmn', { delay: 40 });
  await waits.dialog(page);
}

// The word file screen's "Datei auswählen": the file chosen, or the choice cancelled (file null).
async function chooseFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }),
                                       clickWidget(page, 170, 260)]);  // "Datei auswählen"
  if (file) {
    await chooser.accept([file]);
  } else {
    await chooser.cancel();
  }
  // The button's caption back from "Dateiauswahl …": the game has the answer.
  await expectGolden(page, 'word_file_screen', [170, 260, 150, 28]);
}

// Until every file the game saved is in the browser's storage (or the storage is given up).
async function storageSettled(page) {
  await page.waitForFunction(() => Module.noosleStorage.settled(), { timeout: 20000 });
}

// The player's text of a key as the game's table holds it (UTF-8): the translation of the build's language
// (NOOSLE_LANGUAGE, German by default), the German text where it has none.
function playerText(key) {
  const entry = (language) => {
    const file = path.join(source, 'po', `${language}.po`);
    if (!fs.existsSync(file)) return '';
    const block = fs.readFileSync(file, 'utf8').split(/\n\s*\n/)
      .find((b) => b.split('\n').some((line) => line === `msgctxt "${key}"`));
    if (!block) return '';
    const field = (name) => {
      const lines = block.split('\n');
      const at = lines.findIndex((line) => line.startsWith(`${name} "`));
      if (at < 0) return '';
      let text = JSON.parse(lines[at].slice(name.length + 1));
      for (let i = at + 1; i < lines.length && lines[i].startsWith('"'); ++i) text += JSON.parse(lines[i]);
      return text;
    };
    return field('msgstr') || (language === 'de' ? field('msgid') : '');
  };
  return entry(process.env.NOOSLE_LANGUAGE || 'de') || entry('de');
}

// Runs one test body with a server and closes everything after it; a failure exits non-zero.
function run(name, body) {
  (async () => {
    const server = await serve();
    const opened = [];
    const context = {
      server,
      launch: async (profile) => {
        const browser = await launch(profile);
        opened.push(browser);
        return browser;
      },
    };
    try {
      await body(context);
      console.log(name + ': all passed');
    } catch (error) {
      console.error('FAIL: ' + (error && error.stack ? error.stack : error));
      process.exitCode = 1;
    } finally {
      for (const browser of opened) await browser.close().catch(() => {});
      server.close();
    }
  })();
}

module.exports = {
  run, newProfile, rankedScores, playerFile, openGame, setupFiles, expectGolden, goldenDifference, saveCanvas, clickAt, clickWidget,
  tapWidget, clickLetter, pointerAway, waits, solveThenLose, sleep, fail, buildDir, storageSettled, chooseFile,
  playerText,
};
