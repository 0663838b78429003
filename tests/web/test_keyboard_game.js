// A whole DeathMatch game in the browser by the keyboard alone, set to full screen, the pointer off the canvas: Tab and Shift+Tab
// walk the main menu, Enter starts, the focus walks the letter board (Enter and Space press), Enter closes the
// round-end box, a name with an umlaut and a blank is typed as a German keyboard sends it (with letters the
// fonts lack, folded, and an emoji, left out) and confirmed, and
// the arrow and Space lead back. The browser's own use of Tab, Space and Backspace stays off meanwhile.
'use strict';
const lib = require('./lib');

// Whether the caption area of the button resting at (x, y) shows the hover colour: how the focus looks.
async function buttonLit(page, x, y) {
  return page.evaluate((bx, by) => {
    const data = document.getElementById('noosle').getContext('2d').getImageData(bx + 5, by + 5, 140, 20).data;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === 0xC8 && data[i + 1] === 0xC8 && data[i + 2] === 0xC8) return true;
    }
    return false;
  }, x, y);
}

async function waitFocus(page, x, y) {
  for (let i = 0; i < 200; ++i) {
    if (await buttonLit(page, x, y)) return;
    await lib.sleep(50);
  }
  await lib.saveCanvas(page, 'focus_timeout.png');
  lib.fail(`the button at (${x}, ${y}) never showed the focus`);
}

async function keys(page, ...names) {
  for (const name of names) await page.keyboard.press(name, { delay: 20 });
}

// A key of a German keyboard as the browser reports it: the character it types, at its place on the board.
async function germanKey(session, character, code) {
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, code, text: character });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character, code });
}

lib.run('keyboard game', async (t) => {
  const browser = await t.launch(lib.newProfile());
  const files = lib.setupFiles(2);
  files['settings.dat'] = files['settings.dat'].replace(/^1\r\n0\r\n0\r\n/, '1\r\n0\r\n1\r\n');  // full screen
  const page = await lib.openGame(browser, t.server, files);
  await page.mouse.move(790, 590);  // beside the canvas: nothing lit by the pointer
  await lib.waits.mainMenu(page);
  if (await buttonLit(page, 240, 200)) lib.fail('a button showed a focus before any key');
  // The game's keys that the browser was still allowed to act on (move its focus, scroll, go back).
  await page.evaluate(() => {
    const own = ['Tab', 'Enter', ' ', 'Backspace', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
    window.noosleKeysLeft = [];
    window.addEventListener('keydown', (e) => {
      if (own.includes(e.key) && !e.defaultPrevented) window.noosleKeysLeft.push(e.key);
    });
  });

  if (await page.evaluate(() => document.fullscreenElement !== null)) lib.fail('full screen before any key');
  await keys(page, 'Tab');
  await waitFocus(page, 240, 200);  // "Spiel Starten"
  // The browser grants full screen only on the player's own key or click: asked for at the first.
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  await keys(page, 'Tab');
  await waitFocus(page, 240, 240);  // "Optionen"
  if (await buttonLit(page, 240, 200)) lib.fail('the focus stayed on "Spiel Starten" as well');
  await page.keyboard.down('Shift');
  await keys(page, 'Tab');
  await page.keyboard.up('Shift');
  await waitFocus(page, 240, 200);
  await keys(page, 'Enter');
  await lib.waits.playScreen(page);

  await keys(page, 'Tab', 'Enter', 'Space', 'Enter');  // A, B and C of "ABC": the focus goes on from a letter chosen
  await lib.waits.dialog(page);
  await lib.expectGolden(page, 'dialog_solved');
  await keys(page, 'Enter');  // "Ist ja schon gut..."
  await lib.waits.freshBoard(page);
  // Eleven misses: four Tabs reach D, then the focus goes on by itself to the next letter still offered.
  await keys(page, 'Tab', 'Tab', 'Tab', 'Tab', 'Enter');
  for (let i = 0; i < 10; ++i) await keys(page, 'Enter');
  await lib.waits.dialog(page);
  await lib.expectGolden(page, 'dialog_name_empty');

  const session = await page.createCDPSession();
  await germanKey(session, 'J', 'KeyJ');
  await germanKey(session, 'ö', 'Semicolon');
  // A Polish key's Ł, then a ł and an emoji put into the text field as a character picker does: the letters
  // the fonts lack fold to L and l as in the word files, the emoji has no form and is left out.
  await germanKey(session, 'Ł', 'KeyL');
  for (const character of ['ł', '\u{1F600}']) {
    await page.keyboard.sendCharacter(character);
    await lib.sleep(60);
  }
  await germanKey(session, ' ', 'Space');
  await germanKey(session, 'ß', 'Minus');
  await keys(page, 'Backspace');  // "ß" taken back
  await page.keyboard.type('J', { delay: 30 });
  await keys(page, 'Tab');  // the button takes the focus once a name is there; Tab types nothing
  await waitFocus(page, 240, 290);
  await keys(page, 'Enter');
  await lib.waits.highscoreScreen(page);
  const text = await lib.playerFile(page, 'score.dat');
  if (!text.startsWith('[SpielModus = 2]\r\n"J\xF6Ll J",6\r\n"",0\r\n')) lib.fail('score file: ' + JSON.stringify(text));

  await keys(page, 'ArrowUp');
  await waitFocus(page, 240, 375);  // "Zurück"
  await keys(page, 'Space');
  await lib.waits.mainMenu(page);
  const left = await page.evaluate(() => window.noosleKeysLeft);
  if (left.length !== 0) lib.fail('the browser kept its own use of ' + left.join(', '));
  const scrolledBy = await page.evaluate(() => window.scrollY + document.scrollingElement.scrollTop);
  if (scrolledBy !== 0) lib.fail('the page scrolled');
});
