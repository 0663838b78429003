// Sound in the browser: nothing sounds before the player's first click (browsers forbid it), the music asked
// for at the start begins with that click and loops, a click on a button sounds its effect, and a music file the
// browser cannot decode leaves silence while the game plays on.
'use strict';
const lib = require('./lib');

// Every sound the page starts, and the state of its audio when it did.
async function recordSounds(page) {
  await page.evaluateOnNewDocument(() => {
    window.soundStarts = [];
    window.audioContexts = [];
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...options) {
        super(...options);
        window.audioContexts.push(this);
      }
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...when) {
      window.soundStarts.push({ loop: this.loop, seconds: this.buffer.duration });
      return start.apply(this, when);
    };
  });
}

// Music on, with the given file; effects on.
function withMusic(tune) {
  const files = lib.setupFiles(1);
  files['settings.dat'] = files['settings.dat'].replace(/^1\r\n0\r\n/, '1\r\n1\r\n').replace('" "', `"${tune}"`);
  return files;
}

// Puppeteer's own evaluate counts as the player's gesture: before the first click the page is read without one.
async function quietly(session, expression) {
  const { result } = await session.send('Runtime.evaluate', { expression, userGesture: false, returnByValue: true });
  return result.value;
}

async function openWithSounds(t, files) {
  const browser = await t.launch(lib.newProfile());
  const page = await browser.newPage();
  await recordSounds(page);
  await page.evaluateOnNewDocument((given) => {
    window.noosleGivenFiles = {};
    for (const [name, text] of Object.entries(given)) {
      window.noosleGivenFiles[name] = Uint8Array.from(text, (c) => c.charCodeAt(0));
    }
  }, files);
  const session = await page.createCDPSession();
  await page.goto(`http://127.0.0.1:${t.server.address().port}/index.html?still=1`);
  for (let i = 0; i < 200 && !(await quietly(session, 'window.Module && Module.noosleFramesShown > 60')); ++i) {
    await lib.sleep(50);
  }
  return { page, session };
}

const audioRunning = (session) => quietly(session, "audioContexts.some((c) => c.state === 'running')");
const starts = (session) => quietly(session, 'soundStarts');

lib.run('sound', async (t) => {
  let { page, session } = await openWithSounds(t, withMusic('/noosle/data/snd/noosle_tune.wav'));
  if (await audioRunning(session)) lib.fail('sound was allowed before any click');
  if ((await starts(session)).some((s) => !s.loop)) lib.fail('an effect sounded before any click');
  await lib.clickWidget(page, 240, 240);  // "Optionen": the first click, with its effect
  await lib.waits.optionsMenu(page);
  if (!(await audioRunning(session))) lib.fail('the first click did not start the sound');
  const after = await starts(session);
  if (!after.some((s) => s.loop && s.seconds > 5)) lib.fail('the music does not loop: ' + JSON.stringify(after));
  if (!after.some((s) => !s.loop && s.seconds < 2)) lib.fail('the click made no sound: ' + JSON.stringify(after));

  ({ page, session } = await openWithSounds(t, withMusic('/player/test.txt')));
  await lib.waits.mainMenu(page);
  await lib.clickWidget(page, 240, 240);
  await lib.waits.optionsMenu(page);
  await lib.expectGolden(page, 'options_menu');
  if ((await starts(session)).some((s) => s.loop)) lib.fail('a word list played as music');
});
