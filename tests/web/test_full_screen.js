// Full screen chosen under "Grafik" and saved takes effect without a reload: the browser grants it only at the
// player's own click or key, so it is asked for at the next click after saving. A window saved again leaves
// full screen at once.
'use strict';
const lib = require('./lib');

const fullScreen = (page) => page.evaluate(() => document.fullscreenElement !== null);

// Optionen → Grafik, the screen mode switched, OK, and "Speichern" back to the main menu.
async function switchAndSave(page) {
  await lib.clickWidget(page, 240, 240);  // "Optionen"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 240, 250);  // "Grafik"
  await lib.expectGolden(page, 'graphics_screen', [243, 369, 12, 20]);  // its "OK" has arrived
  await lib.clickWidget(page, 240, 235);  // "Fenstermodus" ↔ "Vollbildmodus"
  await lib.clickWidget(page, 240, 365);  // "OK"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 160, 380);  // "Speichern"
  await lib.waits.mainMenu(page);  // shown once the save has reached the browser's storage
}

lib.run('full screen', async (t) => {
  const browser = await t.launch(lib.newProfile());
  const page = await lib.openGame(browser, t.server, lib.setupFiles(2));
  await lib.waits.mainMenu(page);
  await switchAndSave(page);
  if ((await lib.playerFile(page, 'settings.dat')).split('\r\n')[2] !== '1') lib.fail('full screen was not saved');
  if (await fullScreen(page)) lib.fail('full screen before a click after saving');
  await lib.clickAt(page, 630, 470);  // a click on the page where nothing is
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });

  await switchAndSave(page);
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
});
