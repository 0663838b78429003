// Storage that fails never stops the game: with the quota used up from the first start, with IndexedDB
// refusing to open (as a private window may), with too little room left for a big word list chosen,
// and with the site's data cleared while the tab is open, the game starts, plays and saves into its
// memory, and the page says once that it cannot keep the files.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const lib = require('./lib');

async function limitQuota(page, server, bytes) {
  const session = await page.target().createCDPSession();
  await session.send('Storage.overrideQuotaForOrigin',
                     { origin: `http://127.0.0.1:${server.address().port}/`, quotaSize: bytes });
  return session;
}

// The note on the page, once, however many saves failed.
async function expectNoteOnce(page) {
  await page.waitForFunction(() => document.querySelectorAll('#noosle-storage-note').length > 0, { timeout: 20000 });
  const notes = await page.evaluate(() => document.querySelectorAll('#noosle-storage-note').length);
  if (notes !== 1) lib.fail(`the page says ${notes} times that it cannot keep the files`);
  const said = await page.evaluate(() => document.querySelector('#noosle-storage-note').textContent);
  const wanted = lib.playerText('webStorageNotKept');
  if (!wanted || said !== wanted) lib.fail(`the note says "${said}", not the text of its key "${wanted}"`);
}

// Options saved twice and a word solved: the frames go on, the saved settings lie in the folder.
async function playOn(page) {
  await lib.waits.mainMenu(page);
  for (let i = 0; i < 2; ++i) {
    await lib.clickWidget(page, 240, 240);  // "Optionen"
    await lib.waits.optionsMenu(page);
    await lib.clickWidget(page, 160, 380);  // "Speichern"
    await lib.waits.mainMenu(page);
  }
  if (!(await lib.playerFile(page, 'settings.dat')).includes('"Test"')) lib.fail('the settings are not in memory');
  await lib.clickWidget(page, 240, 200);  // "Spiel Starten"
  await lib.waits.playScreen(page);
  await page.keyboard.type('abc', { delay: 40 });
  await lib.waits.dialog(page);
  await expectNoteOnce(page);
}

lib.run('storage failures', async (t) => {
  let browser = await t.launch(lib.newProfile());
  let page = await browser.newPage();
  await limitQuota(page, t.server, 1);  // 0 would mean no override
  await lib.openGame(browser, t.server, lib.setupFiles(1), page);
  await playOn(page);
  await browser.close();

  browser = await t.launch(lib.newProfile());
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
  });
  await lib.openGame(browser, t.server, lib.setupFiles(1), page);
  await playOn(page);
  await browser.close();

  // A word list larger than what is left: its choice comes back, the list is played from memory.
  const words = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'noosle-words-')), 'Gross.txt');
  // Random letters: the browser's storage compresses what repeats.
  const letters = Array.from(require('crypto').randomBytes(120000), (b) => String.fromCharCode(65 + b % 26));
  const terms = letters.join('').match(/.{6}/g).join('\r\n');
  fs.writeFileSync(words, '[Test]\r\nABC\r\n' + terms + '\r\n');
  browser = await t.launch(lib.newProfile());
  page = await browser.newPage();
  await limitQuota(page, t.server, 50000);  // room for the settings, none for the list
  await lib.openGame(browser, t.server, lib.setupFiles(1), page);
  await lib.waits.mainMenu(page);
  await lib.storageSettled(page);
  if (await page.evaluate(() => Module.noosleStorage.broken())) lib.fail('the settings did not fit');
  await lib.clickWidget(page, 240, 240);  // "Optionen"
  await lib.waits.optionsMenu(page);
  await lib.clickWidget(page, 240, 290);  // "Begriffe"
  await lib.waits.wordFileScreen(page);
  await lib.chooseFile(page, words);
  await expectNoteOnce(page);

  await browser.close();

  // The site's data cleared: the storage closes under the running game.
  browser = await t.launch(lib.newProfile());
  page = await lib.openGame(browser, t.server, lib.setupFiles(1));
  await lib.waits.mainMenu(page);
  await lib.storageSettled(page);
  const session = await page.target().createCDPSession();
  await session.send('Storage.clearDataForOrigin',
                     { origin: `http://127.0.0.1:${t.server.address().port}`, storageTypes: 'indexeddb' });
  await playOn(page);
});
