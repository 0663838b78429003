// The player's files outlive the browser: a highscore entered and an option saved, the browser closed and
// started again with the same profile, and the game shows both from the browser's storage.
'use strict';
const lib = require('./lib');

lib.run('restart', async (t) => {
  const profile = lib.newProfile();
  let browser = await t.launch(profile);
  let page = await lib.openGame(browser, t.server, { ...lib.setupFiles(2), 'score.dat': lib.rankedScores });
  await lib.waits.mainMenu(page);
  await lib.solveThenLose(page);
  await page.keyboard.type('Tester', { delay: 40 });
  await page.keyboard.press('Enter');
  await lib.waits.highscoreScreen(page);
  await lib.clickWidget(page, 240, 375);  // "Zurück"
  await lib.waits.mainMenu(page);

  await lib.clickWidget(page, 240, 240);  // "Optionen"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 240, 210);  // "Sound"
  await lib.expectGolden(page, 'sound_screen');
  await lib.clickWidget(page, 240, 290);  // "Effekte: AN" -> "Effekte: AUS"
  await lib.clickWidget(page, 240, 380);  // "OK"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 160, 380);  // "Speichern"
  await lib.waits.mainMenu(page);  // shown once the save has reached the browser's storage
  if ((await lib.playerFile(page, 'settings.dat')).split('\r\n')[0] !== '0') lib.fail('the effects were not saved off');
  await browser.close();

  browser = await t.launch(profile);
  page = await lib.openGame(browser, t.server);
  await lib.waits.mainMenu(page);
  await lib.expectGolden(page, 'main_menu_deathmatch');
  await lib.clickWidget(page, 240, 320);  // "Highscore"
  await lib.waits.highscoreScreen(page);
  await lib.expectGolden(page, 'highscore_screen');  // "Tester" with 6 points among the five
  await lib.clickWidget(page, 240, 375);
  await lib.waits.mainMenu(page);
  await lib.clickWidget(page, 240, 240);  // "Optionen"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 240, 210);  // "Sound"
  await lib.waits.soundScreen(page);
  // One click from the stored "AUS" gives "AN", the screen as it was at first; from "AN" it would not.
  await lib.clickWidget(page, 240, 290);
  await lib.expectGolden(page, 'sound_screen');
});
