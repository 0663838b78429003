// A result that makes the table is kept from the moment it qualifies, under the name as far as it is typed:
// the tab closed while the name is typed (nothing is written at unload), the game opened again holds it.
'use strict';
const lib = require('./lib');

lib.run('closed during the name', async (t) => {
  const browser = await t.launch(lib.newProfile());
  const page = await lib.openGame(browser, t.server, { ...lib.setupFiles(2), 'score.dat': lib.rankedScores });
  await lib.waits.mainMenu(page);
  await lib.solveThenLose(page);
  await page.keyboard.type('Te', { delay: 40 });
  await page.waitForFunction(
    () => /"Te",6/.test(new TextDecoder('latin1').decode(Module.FS.readFile('/player/score.dat'))), { timeout: 10000 });
  await lib.storageSettled(page);
  await page.close();

  const again = await lib.openGame(browser, t.server);
  const table = (await lib.playerFile(again, 'score.dat')).split('\r\n').slice(0, 6);
  const want = ['[SpielModus = 2]', '"Eva",10', '"Jan",8', '"Te",6', '"Kim",3', '"Lea",2'];
  if (JSON.stringify(table) !== JSON.stringify(want)) lib.fail('the stored table: ' + JSON.stringify(table));
});
