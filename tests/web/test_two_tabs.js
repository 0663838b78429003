// Two tabs of the game share the browser's storage as two games on the desktop share a folder: a highscore
// entered in each keeps both, though the second tab opened before the first entered its own and never hears
// of it (the two saves cross); a word list one tab chose outlives an option the other saved; and the tab that
// hears of the other's saves has them in its folder.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const lib = require('./lib');

async function enterHighscore(page, name) {
  await lib.solveThenLose(page);
  await page.keyboard.type(name, { delay: 40 });
  await page.keyboard.press('Enter');
  await lib.waits.highscoreScreen(page);
  await lib.clickWidget(page, 240, 375);  // "Zurück"
  await lib.waits.mainMenu(page);
  await lib.storageSettled(page);
}

async function saveOptions(page) {
  await lib.clickWidget(page, 160, 380);  // "Speichern"
  await lib.waits.mainMenu(page);
  await lib.storageSettled(page);
}

lib.run('two tabs', async (t) => {
  const words = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'noosle-words-')), 'Liste.txt');
  fs.writeFileSync(words, '[Tiere]\r\nHUND\r\n');
  const browser = await t.launch(lib.newProfile());
  const first = await lib.openGame(browser, t.server, { ...lib.setupFiles(2), 'score.dat': lib.rankedScores });
  await lib.waits.mainMenu(first);
  await lib.storageSettled(first);
  const unheard = await browser.newPage();
  // This tab hears nothing of the other's saves, as when a save crosses the news of another.
  await unheard.evaluateOnNewDocument(() => {
    const Channel = window.BroadcastChannel;
    window.BroadcastChannel = class extends Channel {
      set onmessage(handler) {}
    };
  });
  const second = await lib.openGame(browser, t.server, null, unheard);
  await lib.waits.mainMenu(second);

  await enterHighscore(first, 'Anna');
  await enterHighscore(second, 'Bert');
  await first.waitForFunction(() => /"Bert",6/.test(new TextDecoder('latin1').decode(Module.FS.readFile('/player/score.dat'))),
                              { timeout: 10000 });

  await first.bringToFront();
  await lib.clickWidget(first, 240, 240);  // "Optionen"
  await lib.waits.optionsMenu(first);
  await lib.clickWidget(first, 240, 290);  // "Begriffe"
  await lib.waits.wordFileScreen(first);
  await lib.chooseFile(first, words);
  await lib.clickWidget(first, 240, 390);  // "OK"
  await lib.waits.optionsMenu(first);
  await saveOptions(first);
  await second.bringToFront();
  await lib.clickWidget(second, 240, 240);  // "Optionen"
  await lib.waits.optionsMenu(second);
  await saveOptions(second);

  const third = await lib.openGame(browser, t.server);
  const table = (await lib.playerFile(third, 'score.dat')).split('\r\n').slice(0, 6);
  const want = ['[SpielModus = 2]', '"Eva",10', '"Jan",8', '"Anna",6', '"Bert",6', '"Kim",3'];
  if (JSON.stringify(table) !== JSON.stringify(want)) lib.fail('the stored table: ' + JSON.stringify(table));
  if (await lib.playerFile(third, 'Dateien/Liste.txt') !== '[Tiere]\r\nHUND\r\n') lib.fail('the word list is gone');
});
