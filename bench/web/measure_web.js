// The browser build's figures: the time from loading the page to its first frame (a fresh profile each run,
// served from 127.0.0.1), what a player downloads (gzip -9, as a compressing server sends it), and the CPU of
// all of headless chromium's processes at rest on the main menu, beside two floors: the same game with its
// canvas redrawn whole every frame (each put widened to the whole page), and a bare page that draws a whole
// new picture into such a canvas every frame. Also the game at rest with its panels held still (frames run,
// nothing changes), what any page keeping a frame's pace costs before it draws (a bare page whose frames
// change a 16 x 16 patch of the canvas, and one whose frames change nothing) and a blank page. Each figure is
// the median of the runs. Not a test: the figures depend on the machine.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const lib = require('../../tests/web/lib');

const runs = Number(process.env.NOOSLE_MEASURE_RUNS || 3);
const seconds = Number(process.env.NOOSLE_MEASURE_SECONDS || 10);
const ticksPerSecond = 100;  // USER_HZ of /proc on Linux

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Processor ticks of a process and all its descendants so far.
function treeTicks(root) {
  const parents = new Map();
  const ticks = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch (e) {
      // the process ended meanwhile
    }
  }
  let total = 0;
  for (const [pid, value] of ticks) {
    for (let p = pid; p > 1; p = parents.get(p)) {
      if (p === root) {
        total += value;
        break;
      }
      if (!parents.has(p)) break;
    }
  }
  return total;
}

async function cpuShare(browser) {
  const root = browser.process().pid;
  const before = treeTicks(root);
  await lib.sleep(seconds * 1000);
  return (treeTicks(root) - before) / ticksPerSecond / seconds * 100;
}

// Every put of the game's page widened to the whole canvas: the same frames, redrawn whole.
function putWhole() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, x, y) {
    return put.call(this, image, x, y);
  };
}

// A bare page: its canvas, and every frame a new picture of w x h put into it at x, y (nothing when w is 0).
const barePage = (x, y, w, h) => `<!doctype html><html><body style="margin:0;background:#000">
<canvas id="noosle" width="640" height="480" style="image-rendering:pixelated"></canvas><script>
const context = document.getElementById('noosle').getContext('2d', { alpha: false });
const image = ${w} > 0 ? context.createImageData(${w}, ${h}) : null;
const pixels = image ? new Uint32Array(image.data.buffer) : null;
let frame = 0;
(function draw() {
  ++frame;
  if (image) {
    for (let i = 0; i < pixels.length; ++i) pixels[i] = 0xFF000000 | ((i + frame) & 0xFFFFFF);
    context.putImageData(image, ${x}, ${y});
  }
  requestAnimationFrame(draw);
})();
</script></body></html>`;
const floorPage = barePage(0, 0, 640, 480);
const patchPage = barePage(312, 232, 16, 16);  // fewer pixels than the menu's swing changes in a frame
const pacePage = barePage(0, 0, 0, 0);

lib.run('measure', async (t) => {
  const firstFrames = [];
  const loaded = [];
  const menu = [];
  const whole = [];
  const floor = [];
  const still = [];
  const patch = [];
  const pace = [];
  const blank = [];
  const url = `http://127.0.0.1:${t.server.address().port}/index.html`;
  for (let i = 0; i < runs; ++i) {
    const browser = await t.launch(lib.newProfile());
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.noosleFirstFrameAt > 0, { timeout: 20000 });
    firstFrames.push(await page.evaluate(() => Module.noosleFirstFrameAt));
    loaded.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
    await page.mouse.move(790, 590);
    await lib.waits.mainMenu(page);
    await lib.sleep(2000);  // the texts faded in: the menu at rest, its panel swinging
    menu.push(await cpuShare(browser));
    await page.evaluateOnNewDocument(putWhole);
    await page.reload();
    await lib.waits.mainMenu(page);
    await lib.sleep(2000);
    whole.push(await cpuShare(browser));
    const other = await browser.newPage();
    await page.close();
    await other.goto(url + '?still=1');
    await lib.waits.mainMenu(other);
    await lib.sleep(2000);
    still.push(await cpuShare(browser));
    await other.setContent(floorPage);
    await lib.sleep(2000);
    floor.push(await cpuShare(browser));
    await other.setContent(patchPage);
    await lib.sleep(2000);
    patch.push(await cpuShare(browser));
    await other.setContent(pacePage);
    await lib.sleep(2000);
    pace.push(await cpuShare(browser));
    await browser.close();
    // A browser of its own: a page left behind would still be settling.
    const idle = await t.launch(lib.newProfile());
    await (await idle.newPage()).setContent('<!doctype html><html><body style="background:#000"></body></html>');
    await lib.sleep(2000);
    blank.push(await cpuShare(idle));
    await idle.close();
  }
  let raw = 0;
  let compressed = 0;
  const sizes = [];
  for (const name of ['index.html', 'noosle.js', 'noosle.wasm', 'noosle.data']) {
    const bytes = fs.readFileSync(path.join(lib.buildDir, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    compressed += packed;
    sizes.push(`${name} ${(bytes.length / 1024).toFixed(0)} KB -> ${(packed / 1024).toFixed(0)} KB`);
  }
  console.log(`runs: ${runs}, ${seconds} s of CPU each`);
  console.log(`first frame after the page's start: ${median(firstFrames).toFixed(0)} ms ` +
              `(runs: ${firstFrames.map((v) => v.toFixed(0)).join(', ')}; page loaded at ${median(loaded).toFixed(0)} ms)`);
  console.log(`download: ${(raw / 1048576).toFixed(2)} MB, gzip -9 ${(compressed / 1048576).toFixed(2)} MB (${sizes.join('; ')})`);
  console.log(`CPU, main menu at rest: ${median(menu).toFixed(1)} % (runs: ${menu.map((v) => v.toFixed(1)).join(', ')})`);
  console.log(`load average: ${require('os').loadavg().map((v) => v.toFixed(1)).join(', ')}`);
  const line = (what, values) => console.log(`CPU, ${what}: ${median(values).toFixed(1)} % ` +
                                             `(runs: ${values.map((v) => v.toFixed(1)).join(', ')})`);
  line('the game redrawing its canvas whole every frame', whole);
  line('a bare page drawing a whole new picture every frame', floor);
  line('main menu with still panels (frames run, nothing changes)', still);
  line('a bare page changing a 16 x 16 patch of its canvas every frame', patch);
  line('a bare page whose frames change nothing', pace);
  line('a blank page', blank);
});
