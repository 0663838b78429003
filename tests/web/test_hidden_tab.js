// A timed game of 30 seconds whose tab goes behind another for longer than the time left: the browser runs no
// frames meanwhile and nothing is drawn, yet the clock goes on as on the desktop. The frames back show it at
// 00:00 at once, the gallows runs on and the time-up box asks for the name, as the desktop's window shows it.
'use strict';
const lib = require('./lib');

const timeLabel = [450, 42, 150, 28];

lib.run('hidden tab', async (t) => {
  const browser = await t.launch(lib.newProfile());
  const page = await lib.openGame(browser, t.server, lib.setupFiles(3));
  await lib.waits.mainMenu(page);
  await lib.solveThenLose(page);
  await page.keyboard.press('Enter');
  await lib.waits.freshBoard(page);

  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 5000 });
  const framesHidden = await page.evaluate(() => Module.noosleFramesShown);
  // The second frame the canvas takes once the tab is seen again, kept aside as it was: the time label is
  // drawn before the clock counts, so the first frame back still shows the time before.
  await page.evaluate(() => {
    const kept = document.createElement('canvas');
    kept.id = 'noosle-back';
    kept.width = 640;
    kept.height = 480;
    kept.style.display = 'none';
    document.body.appendChild(kept);
    const put = CanvasRenderingContext2D.prototype.putImageData;
    let shownBack = 0;
    window.noosleFramesBackKept = false;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      put.apply(this, args);
      if (this.canvas.id === 'noosle' && document.visibilityState === 'visible' && ++shownBack === 2) {
        kept.getContext('2d').drawImage(this.canvas, 0, 0);
        window.noosleFramesBackKept = true;
      }
    };
  });
  await lib.sleep(31000);  // more than the 30 seconds the game had
  if (await page.evaluate(() => Module.noosleFramesShown) !== framesHidden) lib.fail('frames were drawn while hidden');

  await page.bringToFront();
  await other.close();
  await page.waitForFunction(() => window.noosleFramesBackKept, { timeout: 5000 });
  const back = await lib.goldenDifference(page, 'dialog_time_up_name_typed', timeLabel, 'noosle-back');
  if (back !== 0) {
    await lib.saveCanvas(page, 'hidden_tab_back.png', 'noosle-back');
    lib.fail(`the second frame back did not show the clock at 00:00 (${back} pixels differ)`);
  }
  await lib.waits.dialog(page);
  await page.keyboard.type('Uhr', { delay: 40 });
  await lib.expectGolden(page, 'dialog_time_up_name_typed');
});
