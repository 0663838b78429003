// A whole DeathMatch game in the browser by the pointer, compared with the desktop's golden pictures on the
// way: the main menu (nothing drawn while the tab is hidden), the play screen, the round-end message boxes, the highscore entry (a name typed, taken back and typed anew), the
// highscore screen and the quit question; a tap works as a click; "Beenden" then "Ja" brings back the menu.
'use strict';
const lib = require('./lib');

lib.run('mouse game', async (t) => {
  const browser = await t.launch(lib.newProfile());
  const page = await lib.openGame(browser, t.server, { ...lib.setupFiles(2), 'score.dat': lib.rankedScores });
  // While the tab is hidden nothing goes into the canvas; shown again, the page is whole at once.
  // Hidden while the menu flies in, so that there is something to draw.
  const shownBefore = await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    return Module.noosleFramesShown;
  });
  await lib.sleep(500);
  const shownHidden = await page.evaluate(() => Module.noosleFramesShown);
  if (shownHidden !== shownBefore) lib.fail(`${shownHidden - shownBefore} frames went into a hidden tab's canvas`);
  await page.evaluate(() => { delete document.visibilityState; });
  await lib.expectGolden(page, 'main_menu_deathmatch');

  await lib.waits.mainMenu(page);
  await lib.expectGolden(page, 'main_menu_deathmatch');

  await lib.clickWidget(page, 240, 200);  // "Spiel Starten"
  await lib.waits.playScreen(page);
  await lib.expectGolden(page, 'play_screen_start');
  for (const letter of 'abc') await lib.clickLetter(page, letter);
  await lib.waits.dialog(page);
  await lib.expectGolden(page, 'dialog_solved');
  await lib.tapWidget(page, 240, 290);  // "Ist ja schon gut..." by a finger
  await lib.waits.freshBoard(page);
  for (const letter of 'defghijklmn') await lib.clickLetter(page, letter);
  await lib.waits.dialog(page);
  await lib.pointerAway(page);
  await lib.expectGolden(page, 'dialog_name_empty');

  await page.keyboard.type('Zorro', { delay: 40 });
  await lib.expectGolden(page, 'dialog_name_typed');
  for (let i = 0; i < 5; ++i) await page.keyboard.press('Backspace');
  await lib.expectGolden(page, 'dialog_name_empty');
  await page.keyboard.type('Tester', { delay: 40 });
  await lib.clickWidget(page, 240, 290);  // the name confirmed by the button
  await lib.waits.highscoreScreen(page);
  await lib.expectGolden(page, 'highscore_screen');
  const table = await lib.playerFile(page, 'score.dat');
  if (!table.startsWith('[SpielModus = 2]\r\n"Eva",10\r\n"Jan",8\r\n"Tester",6\r\n"Kim",3\r\n"Lea",2\r\n')) {
    lib.fail('score file: ' + JSON.stringify(table));
  }

  await lib.clickWidget(page, 240, 375);  // "Zurück"
  await lib.waits.mainMenu(page);
  await lib.clickWidget(page, 240, 360);  // "Beenden"
  await lib.expectGolden(page, 'quit_question');
  await lib.clickAt(page, 315, 254);  // "Ja": a page cannot close its tab; the game starts again
  await lib.waits.mainMenu(page);
  await lib.pointerAway(page);
  await lib.expectGolden(page, 'main_menu_deathmatch');
});
