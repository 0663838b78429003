// A DeathMatch played on a phone: every choice a tap, and the highscore name typed on the screen's keyboard,
// which names no keys and only changes a text field (as Chrome's insertText does for it here): the field has
// the focus while the name is typed, a tap keeps it there, letters, a letter taken back and a word its
// suggestion replaced all reach the name, and the focus leaves the field with the name confirmed.
'use strict';
const lib = require('./lib');

async function tapAt(page, x, y) {
  const [cx, cy] = await page.evaluate((px, py) => {
    const r = document.getElementById('noosle').getBoundingClientRect();
    return [r.left + (px + 0.5) * r.width / 640, r.top + (py + 0.5) * r.height / 480];
  }, x, y);
  await page.touchscreen.tap(cx, cy);
}

async function tapLetter(page, letter) {
  const index = letter.toUpperCase().charCodeAt(0) - 65;
  const row = Math.floor(index / 7);
  const column = index % 7;
  await tapAt(page, (row === 0 ? 56 : 60) + column * 40 + 14, 235 + row * 40 + 14);
}

const fieldFocused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id === 'noosle-text');

// What a screen keyboard does to the field: its text changed in one step, as the browser then reports it.
async function fieldBecomes(page, text, inputType) {
  await page.evaluate((value, type) => {
    const field = document.getElementById('noosle-text');
    field.value = value;
    field.dispatchEvent(new InputEvent('input', { inputType: type, bubbles: true }));
  }, text, inputType);
}

async function typeOnScreen(page, text) {
  for (const character of text) {
    await page.keyboard.sendCharacter(character);
    await lib.sleep(40);
  }
}

lib.run('screen keyboard', async (t) => {
  const browser = await t.launch(lib.newProfile());
  const page = await lib.openGame(browser, t.server, { ...lib.setupFiles(2), 'score.dat': lib.rankedScores });
  await lib.waits.mainMenu(page);
  await tapAt(page, 315, 214);  // "Spiel Starten"
  await lib.waits.playScreen(page);
  if (await page.$('#noosle-text') !== null && await fieldFocused(page)) lib.fail('a text field has the focus in play');
  for (const letter of 'abc') await tapLetter(page, letter);
  await lib.waits.dialog(page);
  await lib.tapWidget(page, 240, 290);
  await lib.waits.freshBoard(page);
  for (const letter of 'defghijklmn') await tapLetter(page, letter);
  await lib.waits.dialog(page);
  await lib.expectGolden(page, 'dialog_name_empty');

  for (let i = 0; i < 100 && !(await fieldFocused(page)); ++i) await lib.sleep(20);
  if (!(await fieldFocused(page))) lib.fail('the text field has no focus while the name is typed');
  await tapAt(page, 630, 470);  // a tap beside the box: the keyboard stays
  if (!(await fieldFocused(page))) lib.fail('a tap took the focus from the text field');

  await typeOnScreen(page, 'Zorro');
  await lib.expectGolden(page, 'dialog_name_typed');
  for (const left of ['Zorr', 'Zor', 'Zo', 'Z', '']) {
    await fieldBecomes(page, left, 'deleteContentBackward');
    await lib.sleep(40);
  }
  await lib.expectGolden(page, 'dialog_name_empty');
  await typeOnScreen(page, 'Testr');
  await fieldBecomes(page, 'Tester', 'insertReplacementText');  // the keyboard's suggestion for the word
  await lib.sleep(300);
  if (await page.$eval('#noosle-text', (field) => field.value) !== 'Tester') lib.fail('the field lost the name');

  await lib.tapWidget(page, 240, 290);  // the name confirmed
  await lib.waits.highscoreScreen(page);
  await lib.expectGolden(page, 'highscore_screen');
  if (await fieldFocused(page)) lib.fail('the text field kept the focus after the name was confirmed');
  const table = await lib.playerFile(page, 'score.dat');
  if (!table.startsWith('[SpielModus = 2]\r\n"Eva",10\r\n"Jan",8\r\n"Tester",6\r\n"Kim",3\r\n"Lea",2\r\n')) {
    lib.fail('score file: ' + JSON.stringify(table));
  }
});
