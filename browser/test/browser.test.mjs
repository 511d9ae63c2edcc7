// The browser build played in Debian's chromium, headless, at a phone's size: a real
// page from the local server, real touch events, the browser's own IndexedDB.
//   node --test browser/test/browser.test.mjs      (./test --web runs it)
// $WW_WEB_SITE names the site folder (build-web/site), $WW_DESKTOP_EXE the desktop game
// for the save exchange, $WW_WEB_SHOTS where the screenshots go.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  ROOT, Finger, dump, importSave, launchPhone, newProfile, openGame, removeProfile, slotOf, startServer,
  storedSave, waitForFirstFrame, waitForState, watchErrors,
} from './lib.mjs';

const SITE = process.env.WW_WEB_SITE || join(ROOT, 'build-web/site');
const SHOTS = process.env.WW_WEB_SHOTS || join(ROOT, 'build-web/test-shots');
const DESKTOP = process.env.WW_DESKTOP_EXE || join(ROOT, 'build/whiskerwall');

let server;
const profiles = [];
before(async () => {
  assert.ok(existsSync(join(SITE, 'index.html')), `no site in ${SITE}: build it with ./web --build-only`);
  mkdirSync(SHOTS, { recursive: true });
  server = await startServer(SITE);
});
after(() => {
  server?.stop();
  profiles.forEach(removeProfile);
});

function profile() {
  const p = newProfile();
  profiles.push(p);
  return p;
}

// One browser per test; the test fails on any error the game logged in the console.
async function withPhone(options, dir, body) {
  const { context, page } = await launchPhone(dir, options);
  const errors = watchErrors(page);
  try {
    await body(page, context);
  } finally {
    await context.close();
  }
  assert.deepEqual(errors, [], 'errors in the page\'s console');
}

const makeCats = (s) => s.game.cats.filter((c) => c.place === 'make');

// A player past the lessons (a beginner's record starts over at every start, as the game
// rules it): stage 7 and the first two elements open.
function playerRecord(record) {
  const r = structuredClone(record);
  Object.assign(r, { stage: 7, maxStage: 7, tutorial: 3, unlockedTypeCnt: 2, selectCats: [0, 4] });
  r.firstTutorial = r.firstTutorial.map(() => 1);
  return r;
}
const decode = (text) => JSON.parse(Buffer.from(text, 'base64').toString('utf8'));
const encode = (record) => Buffer.from(JSON.stringify(record), 'utf8').toString('base64');

// Answers whatever dialogs the start put up (an absence gift, a new cat) with the back key.
async function closePanels(page) {
  for (let i = 0; i < 8 && (await dump(page)).game.panels.length > 0; ++i) {
    await page.keyboard.press('Escape');
    await page.waitForTimeout(700);
  }
  assert.deepEqual((await dump(page)).game.panels, [], 'every dialog closed');
}

async function makeOneCat(page, finger) {
  let state = await dump(page);
  const before = makeCats(state).length;
  const end = Date.now() + 60000;
  while (makeCats(state).length === before && Date.now() < end) {
    if (state.game.panels.length > 0 && !state.game.stage.isTutorial) await closePanels(page);
    const at = await page.evaluate(() => window.whiskerwall.locate('makeBtn'));
    if (at) await finger.tap(at.x, at.y);
    await page.waitForTimeout(1500);
    state = await dump(page);
  }
  assert.equal(makeCats(state).length, before + 1, 'the make button made one cat');
  return state;
}

test('a new player makes a cat and fields it on slot 15 by touch; every save reaches IndexedDB',
     { timeout: 600000 }, async () => {
  await withPhone({}, profile(), async (page) => {
    const ms = await openGame(page, server.url);
    console.log(`first frame ${Math.round(ms)} ms after the page began to load`);
    // The lesson starts a moment after the first frame.
    let state = await waitForState(page, 'the first lesson', (s) => s.game.stage.isTutorial);
    assert.equal(state.record.stage, 1);
    assert.ok(state.game.slots.length >= 27, 'every slot in game.slots');

    // The lesson opens the make button after a few seconds; tap until a cat comes.
    const finger = await Finger.on(page);
    state = await makeOneCat(page, finger);
    await page.screenshot({ path: join(SHOTS, 'first-stage-finger.png') });
    const made = makeCats(state)[0];
    await finger.drag(slotOf(state, made.slotID), slotOf(state, 15));
    state = await waitForState(page, 'the cat on slot 15', (s) =>
      s.game.cats.some((c) => c.slotID === 15 && c.place === 'field'));
    assert.equal(makeCats(state).length, 0);
    assert.equal(state.record.slotDatas[15].isCat, 1);

    // Every save goes to IndexedDB at once, in the save file's own format.
    await page.evaluate(() => window.whiskerwall.persisted());
    assert.equal(decode(await storedSave(page)).slotDatas[15].isCat, 1, 'the stored save has the cat on slot 15');
    await page.screenshot({ path: join(SHOTS, 'first-stage.png') });
  });
});

test('a player\'s board outlives leaving the tab, a reload and a browser restart', { timeout: 600000 }, async () => {
  const dir = profile();
  let fielded;
  await withPhone({}, dir, async (page) => {
    await openGame(page, server.url);
    const player = encode(playerRecord(decode(await page.evaluate(() => window.whiskerwall.exportSave()))));
    await importSave(page, player);
    assert.equal((await dump(page)).record.stage, 7);
    await closePanels(page);

    const finger = await Finger.on(page);
    let state = await makeOneCat(page, finger);
    const made = makeCats(state)[0];
    fielded = state.game.slots.find((s) => s.id >= 15 && !state.game.cats.some((c) => c.slotID === s.id)).id;
    const onField = (s) => s.game.cats.some((c) => c.slotID === fielded && c.place === 'field');
    // The game offers gifts now and then, which stops the board until answered.
    for (let attempt = 0; attempt < 3 && !onField(state); ++attempt) {
      await closePanels(page);
      await finger.drag(slotOf(state, made.slotID), slotOf(state, fielded));
      state = await waitForState(page, `the cat on slot ${fielded}`, (s) => onField(s) || s.game.panels.length > 0);
    }
    assert.ok(onField(state), `the cat on slot ${fielded}`);

    // Leaving the tab is the app's pause: the record is written and stored then.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.evaluate(() => window.whiskerwall.persisted());
    // The board as the player left it. A page hidden by hand still gets frames, so the
    // stars and the time last seen may move on after the save; the board stays.
    const stored = decode(await storedSave(page));
    const live = decode(await page.evaluate(() => window.whiskerwall.exportSave()));
    assert.deepEqual(stored.slotDatas, live.slotDatas, 'storage holds the live board');
    assert.equal(stored.slotDatas[fielded].isCat, 1);
    await page.evaluate(() => {
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });

    await page.reload();
    await waitForFirstFrame(page);
    state = await dump(page);
    assert.ok(state.game.cats.some((c) => c.slotID === fielded && c.place === 'field'), 'the cat is back after a reload');
    await page.screenshot({ path: join(SHOTS, 'after-reload.png') });
  });

  // Closing the browser and starting it again on the same profile.
  await withPhone({}, dir, async (page) => {
    await openGame(page, server.url);
    const state = await dump(page);
    assert.equal(state.record.slotDatas[fielded].isCat, 1, 'the cat is back after a restart');
  });
});

test('the back gesture and Escape are the back key; the quit question saves and ends the game',
     { timeout: 300000 }, async () => {
  await withPhone({}, profile(), async (page) => {
    await openGame(page, server.url);
    const finger = await Finger.on(page);
    const quitShown = (s) => s.game.panels.some((p) => p.name === 'GameClosePanel');

    await page.keyboard.press('Escape');
    await waitForState(page, 'the quit question', quitShown);
    await page.keyboard.press('Escape');
    await waitForState(page, 'the quit question gone', (s) => !quitShown(s));

    // The browser keeps a history entry of the game's own once the page was touched.
    await finger.tap(540, 400);
    await page.evaluate(() => history.back());
    await waitForState(page, 'the quit question from the back gesture', quitShown);
    assert.equal(new URL(page.url()).pathname, '/', 'the back gesture stayed on the page');

    await finger.tapButton('GameClosePanel.okBtn');
    await page.waitForSelector('#notice:not([hidden])', { timeout: 30000 });
    assert.match(await page.textContent('#notice'), /saved/);
    assert.ok(await storedSave(page), 'the save is in storage after quitting');
  });
});

// A player far along: every field slot holds a cat, six elements, high grades, and
// enemies tough enough to stay on the path a while.
function busyRecord(record) {
  const r = playerRecord(record);
  Object.assign(r, { stage: 24, maxStage: 24, tutorial: 21, unlockedTypeCnt: 6, fieldSlotCnt: 12,
                     enemyHpstr: '3000000' });
  for (let i = 0; i < 12; ++i) {
    Object.assign(r.slotDatas[15 + i], { isCat: 1, catID: (i % 6) * 4 + Math.floor(i / 6) * 3, catGrade: 6 + i });
  }
  return r;
}
test('a save moves between the desktop and the browser; a busy board', { timeout: 600000 }, async (t) => {
  await withPhone({}, profile(), async (page) => {
    await openGame(page, server.url);
    const exported = await page.evaluate(() => window.whiskerwall.exportSave());
    const busy = encode(busyRecord(decode(exported)));

    // Not a save: refused, and the game goes on as it was.
    await assert.rejects(page.evaluate(() => window.whiskerwall.importSave('not a save at all')),
                         /not a Whiskerwall save/);
    assert.equal((await dump(page)).record.stage, 1);

    // The desktop game reads the browser's save and writes its own, which the browser reads.
    let fromDesktop = busy;
    let desktopRecord = null;
    if (existsSync(DESKTOP)) {
      const data = mkdtempSync(join(tmpdir(), 'whiskerwall-desktop-'));
      writeFileSync(join(data, 'myinfo.txt'), busy);
      const out = execFileSync(DESKTOP, ['--headless', '--data-dir', data, '--seed', '5'],
                               { input: 'frames 2\ndump\nquit\n', encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
      desktopRecord = JSON.parse(out.split('\n').find((l) => l.startsWith('{'))).record;
      assert.equal(desktopRecord.stage, 24);
      fromDesktop = readFileSync(join(data, 'myinfo.txt'), 'utf8');
      removeProfile(data);
    } else {
      t.diagnostic(`no desktop game at ${DESKTOP}: the browser imports its own save only`);
    }

    await importSave(page, fromDesktop);
    await closePanels(page);
    let state = await dump(page);
    assert.equal(state.record.stage, 24);
    if (desktopRecord) {
      assert.deepEqual(state.record.slotDatas, desktopRecord.slotDatas);
      assert.deepEqual(state.record.cardDatas, desktopRecord.cardDatas);
    }
    state = await waitForState(page, 'a wave on the path',
                               (s) => s.game.enemies.filter((e) => e.active).length >= 6, 90000);
    assert.equal(state.game.cats.filter((c) => c.place === 'field').length, 12);
    await page.screenshot({ path: join(SHOTS, 'busy-board.png') });
  });
});

test('a phone set to Korean plays in Korean', { timeout: 300000 }, async () => {
  await withPhone({ locale: 'ko-KR' }, profile(), async (page) => {
    await openGame(page, server.url);
    // The page hands the browser's language to the game as the device's.
    const args = await page.evaluate(() => window.Module.arguments);
    assert.equal(args[args.indexOf('--device-language') + 1], 'Korean');
    await page.keyboard.press('Escape');
    await waitForState(page, 'the quit question', (s) => s.game.panels.some((p) => p.name === 'GameClosePanel'));
    await page.waitForTimeout(600);  // the panel's opening animation
    await page.screenshot({ path: join(SHOTS, 'korean-panel.png') });
  });
});
