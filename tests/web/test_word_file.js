// The player's own word list through the page's file input: the chooser cancelled changes nothing; a file
// chosen (its name with an umlaut) is kept in the player's folder, named by the settings, played from, and
// still there when the page is loaded again.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const lib = require('./lib');

// Solves the three-letter word typed; the round-end box shows only when the word was that one.
async function solveWord(page, letters) {
  await lib.clickWidget(page, 240, 200);  // "Spiel Starten"
  await lib.waits.playScreen(page);
  await page.keyboard.type(letters, { delay: 40 });
  await lib.waits.dialog(page);
}

lib.run('word file', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'noosle-words-'));
  const words = path.join(folder, 'Wörter.txt');
  fs.writeFileSync(words, '[Tiere]\r\nHUND\r\n[Farben]\r\nROT\r\n');
  const browser = await t.launch(lib.newProfile());
  const page = await lib.openGame(browser, t.server, lib.setupFiles(1));
  await lib.waits.mainMenu(page);
  await lib.clickWidget(page, 240, 240);  // "Optionen"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 240, 290);  // "Begriffe"
  await lib.waits.wordFileScreen(page);
  await lib.expectGolden(page, 'word_file_screen');

  await lib.chooseFile(page, null);
  await lib.expectGolden(page, 'word_file_screen');  // the button's caption back, the list as it was
  await lib.chooseFile(page, words);
  await lib.clickWidget(page, 320, 330);  // the group: "Tiere" -> "Farben"
  await lib.clickWidget(page, 240, 390);  // "OK"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 160, 380);  // "Speichern"
  await lib.waits.mainMenu(page);
  const kept = '/player/Dateien/Wörter.txt';
  const settings = (await lib.playerFile(page, 'settings.dat')).split('\r\n');
  if (settings[4] !== `"${Buffer.from(kept).toString('latin1')}"` || settings[5] !== '"Farben"') {
    lib.fail('settings: ' + JSON.stringify(settings));
  }
  if (await lib.playerFile(page, 'Dateien/Wörter.txt') !== '[Tiere]\r\nHUND\r\n[Farben]\r\nROT\r\n') {
    lib.fail('the chosen file was not kept whole');
  }
  await solveWord(page, 'rot');

  await page.close();
  const again = await lib.openGame(browser, t.server);
  await lib.waits.mainMenu(again);
  await solveWord(again, 'rot');
});
