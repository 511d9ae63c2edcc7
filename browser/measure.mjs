// Measures the browser build beside the desktop game, on this machine:
//   - the page's transfer size, part by part, as sent and gzip-compressed;
//   - page load to first frame in headless chromium (a fresh profile each run, so
//     nothing is cached), beside the desktop game's start to its first frame;
//   - one frame of the heaviest board: the rules alone and the rules plus drawing (WebGL,
//     software-rendered here), as a fraction of the 16.7 ms frame budget, beside the
//     desktop benchmark's figures for the same board (bench_heavy_board).
// Run after ./web --build-only and a desktop build:   node browser/measure.mjs [--runs N]
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  ROOT, dump, importSave, launchPhone, newProfile, openGame, removeProfile, startServer, waitForState,
} from './test/lib.mjs';

const BUDGET_MS = 1000 / 60;
const argRuns = process.argv.indexOf('--runs');
const RUNS = argRuns > 0 ? Number(process.argv[argRuns + 1]) : 5;
const SITE = join(ROOT, 'build-web/site');
const DESKTOP = join(ROOT, 'build/whiskerwall');
const BENCH = join(ROOT, 'build/bench_heavy_board');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const ms = (n) => n.toFixed(1) + ' ms';

function sizes() {
  console.log('## Transfer size (what the browser downloads)');
  console.log('| part | as sent | gzip -9 |');
  console.log('|---|---|---|');
  let total = 0, gz = 0;
  for (const f of readdirSync(SITE).sort()) {
    const path = join(SITE, f);
    if (!statSync(path).isFile()) continue;
    const raw = statSync(path).size;
    const packed = gzipSync(readFileSync(path), { level: 9 }).length;
    total += raw;
    gz += packed;
    console.log(`| ${f} | ${mb(raw)} | ${mb(packed)} |`);
  }
  console.log(`| **total** | **${mb(total)}** | **${mb(gz)}** |`);
  console.log(`\nGoal: under 12 MB. The data package holds the assets and the font subset.\n`);
}

async function browserStart(server) {
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    const dir = newProfile();
    const { context, page } = await launchPhone(dir, { scale: 1 });
    times.push(await openGame(page, server.url));
    await context.close();
    removeProfile(dir);
  }
  return times;
}

function desktopStart() {
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    const data = mkdtempSync(join(tmpdir(), 'whiskerwall-start-'));
    const t0 = process.hrtime.bigint();
    // A window (SDL's dummy video driver: no display here), closed after its first frame:
    // process start to the first frame drawn, plus the quit that saves.
    const r = spawnSync(DESKTOP, ['--data-dir', data, '--frames', '1'],
                        { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
    const t = Number(process.hrtime.bigint() - t0) / 1e6;
    rmSync(data, { recursive: true, force: true });
    if (r.status !== 0) throw new Error('the desktop game failed: ' + r.stderr);
    times.push(t);
  }
  return times;
}

// The benchmark's board: a player at stage 24 with all twelve field slots full, six
// elements at grade 12, enemies that do not die; measured once a wave is on the path.
function heavyRecord(text) {
  const r = JSON.parse(Buffer.from(text, 'base64').toString('utf8'));
  Object.assign(r, { stage: 24, maxStage: 24, tutorial: 21, unlockedTypeCnt: 6, fieldSlotCnt: 12,
                     enemyHpstr: '1' + '0'.repeat(40), bossHpstr: '1' + '0'.repeat(42) });
  r.firstTutorial = r.firstTutorial.map(() => 1);
  for (let i = 0; i < 12; ++i) {
    Object.assign(r.slotDatas[15 + i], { isCat: 1, catID: (i % 6) * 4 + Math.floor(i / 6) * 3, catGrade: 12 });
  }
  return Buffer.from(JSON.stringify(r), 'utf8').toString('base64');
}

async function browserFrame(server) {
  const dir = newProfile();
  const { context, page } = await launchPhone(dir, { scale: 1 });
  await openGame(page, server.url + '?seed=5&now=2026-12-23T12:00:00');
  await importSave(page, heavyRecord(await page.evaluate(() => window.whiskerwall.exportSave())));
  for (let i = 0; i < 8 && (await dump(page)).game.panels.length > 0; ++i) {
    await page.keyboard.press('Escape');
    await page.waitForTimeout(700);
  }
  await waitForState(page, 'a wave on the path', (s) => s.game.enemies.filter((e) => e.active).length >= 8, 120000);
  const r = await page.evaluate(() => window.whiskerwall.measureFrames(600));
  await context.close();
  removeProfile(dir);
  return r;
}

function desktopFrame() {
  if (!existsSync(BENCH)) return null;
  const out = execFileSync(BENCH, ['--benchmark_format=json'], { encoding: 'utf8',
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const per = {};
  for (const b of JSON.parse(out).benchmarks) per[b.name.split('/')[0]] = b.real_time / (b.time_unit === 'ns' ? 1e6 : b.time_unit === 'us' ? 1e3 : 1);
  return { logic_ms: per.BM_HeavyBoardLogicFrame, frame_ms: per.BM_HeavyBoardSoftwareDraw };
}

sizes();
const server = await startServer(SITE);
try {
  const web = await browserStart(server);
  console.log('## Start to first frame');
  console.log(`- browser, page load to first frame (headless chromium, ${RUNS} fresh profiles): median ${ms(median(web))} (${web.map((t) => Math.round(t)).join(', ')})`);
  if (existsSync(DESKTOP)) {
    const desk = desktopStart();
    console.log(`- desktop, process start to first frame and quit (${RUNS} runs): median ${ms(median(desk))} (${desk.map((t) => Math.round(t)).join(', ')})`);
    console.log(`- ratio browser / desktop: ${(median(web) / median(desk)).toFixed(1)}`);
  }

  const bf = await browserFrame(server);
  const df = desktopFrame();
  console.log('\n## One frame of the heaviest board (a wave on the path, 12 cats of six elements firing)');
  console.log('| | rules only | rules and drawing |');
  console.log('|---|---|---|');
  console.log(`| browser (wasm, WebGL on software GL) | ${ms(bf.logic_ms)} = ${(bf.logic_ms / BUDGET_MS).toFixed(3)} of 16.7 ms | ${ms(bf.frame_ms)} = ${(bf.frame_ms / BUDGET_MS).toFixed(3)} |`);
  if (df) {
    console.log(`| desktop (native, SDL software renderer) | ${ms(df.logic_ms)} = ${(df.logic_ms / BUDGET_MS).toFixed(3)} | ${ms(df.frame_ms)} = ${(df.frame_ms / BUDGET_MS).toFixed(3)} |`);
    console.log(`| ratio browser / desktop | ${(bf.logic_ms / df.logic_ms).toFixed(2)} | ${(bf.frame_ms / df.frame_ms).toFixed(2)} |`);
  }
  console.log(`\n(${bf.enemies.toFixed(1)} enemies on the path on average in the browser's measured frames; the desktop benchmark holds 20 and a boss there.)`);
} finally {
  server.stop();
}
