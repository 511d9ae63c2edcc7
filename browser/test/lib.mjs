// What the browser test and the measuring script share: the local server, Debian's
// chromium driven over the DevTools protocol (playwright-core), and a finger on the page.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const PHONE = { width: 390, height: 844 };

// Serves `site` on a free loopback port; resolves to { url, stop }.
export function startServer(site) {
  return new Promise((resolvePromise, reject) => {
    const server = spawn('/usr/bin/python3', [join(ROOT, 'browser/serve.py'), '--dir', site, '--port', '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    const timer = setTimeout(() => reject(new Error('the server did not start: ' + out)), 20000);
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /(http:\/\/\S+)/.exec(out);
      if (m) {
        clearTimeout(timer);
        resolvePromise({ url: m[1], stop: () => server.kill() });
      }
    });
    server.on('exit', (code) => reject(new Error('the server ended with ' + code + ': ' + out)));
  });
}

// The browser: $CHROMIUM, else chromium on PATH (Debian's /usr/bin/chromium).
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium not found: install Debian\'s chromium (tools/install-web-deps.sh) or set CHROMIUM');
  }
}

// A fresh, empty profile; it is removed at the end unless the caller keeps it for a restart.
export function newProfile() {
  return mkdtempSync(join(tmpdir(), 'whiskerwall-chromium-'));
}
export function removeProfile(dir) {
  rmSync(dir, { recursive: true, force: true });
}

// Headless chromium with a phone's screen, touch and storage kept in `profile`.
export async function launchPhone(profile, { locale = 'en-US', scale = 2 } = {}) {
  // Without the networking switches chromium keeps calling out from this closed machine.
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args,
    viewport: PHONE,
    deviceScaleFactor: scale,
    hasTouch: true,
    isMobile: true,
    locale,
  });
  const page = context.pages()[0] || await context.newPage();
  return { context, page };
}

// Console lines the game logs as errors, and uncaught page errors, gathered as they come.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => {
    if (/\[error\]/.test(m.text())) errors.push('console: ' + m.text());
  });
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  return errors;
}

// Loads the game and waits for its first frame; resolves to the milliseconds from the
// start of the page's navigation to that frame.
export async function openGame(page, url, timeout = 180000) {
  await page.goto(url, { waitUntil: 'load', timeout });
  return waitForFirstFrame(page, timeout);
}
export async function waitForFirstFrame(page, timeout = 180000) {
  await page.waitForFunction(() => window.whiskerwall, null, { timeout });
  const ms = await page.evaluate(() => window.whiskerwall.shown.then(() => performance.now()));
  await passTitle(page, timeout);
  return ms;
}

// The page opens on the title scene, as the window does: a finger that lets go once the game
// scene is loaded starts it.
async function passTitle(page, timeout) {
  const end = Date.now() + timeout;
  let finger;
  while (Date.now() < end) {
    const text = await page.evaluate(() => window.whiskerwall.dump());
    const state = text ? JSON.parse(text) : null;
    if (state && state.game) return;
    if (state && state.title && state.title.loading >= 0.89) {
      finger = finger || (await Finger.on(page));
      await finger.tap(540, 1400);
    }
    await page.waitForTimeout(300);
  }
  throw new Error('the title scene never gave way to the game');
}

// Puts a save's text in place of the page's and waits for the game to come back with it.
export async function importSave(page, text) {
  const loaded = page.waitForEvent('load', { timeout: 120000 });
  try {
    await page.evaluate((t) => window.whiskerwall.importSave(t), text);
  } catch (e) {
    if (!/context was destroyed|navigat/i.test(e.message)) throw e;  // the reload came first
  }
  await loaded;
  return waitForFirstFrame(page);
}

export async function dump(page) {
  const text = await page.evaluate(() => window.whiskerwall.dump());
  if (text === null) throw new Error('the game is not running');
  return JSON.parse(text);
}

export async function waitForState(page, what, test, timeout = 30000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await dump(page);
    if (test(last)) return last;
    await page.waitForTimeout(200);
  }
  throw new Error('timed out waiting for ' + what + '; last game state: ' + JSON.stringify(last && last.game));
}

// A real finger: touch events through the browser's input pipeline, at canvas units.
export class Finger {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }
  static async on(page) {
    return new Finger(page, await page.context().newCDPSession(page));
  }
  async at(x, y) {
    return this.page.evaluate(([cx, cy]) => window.whiskerwall.toPage(cx, cy), [x, y]);
  }
  async send(type, p) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
  }
  async tap(x, y) {
    const p = await this.at(x, y);
    await this.send('touchStart', p);
    await this.page.waitForTimeout(80);
    await this.send('touchEnd');
  }
  async drag(from, to, steps = 10) {
    const a = await this.at(from.x, from.y);
    const b = await this.at(to.x, to.y);
    await this.send('touchStart', a);
    await this.page.waitForTimeout(80);
    for (let i = 1; i <= steps; ++i) {
      await this.send('touchMove', { x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps });
      await this.page.waitForTimeout(40);
    }
    await this.page.waitForTimeout(80);
    await this.send('touchEnd');
  }
  async tapButton(name) {
    const at = await this.page.evaluate((n) => window.whiskerwall.locate(n), name);
    if (!at) throw new Error('no usable button named ' + name + ' on the screen');
    await this.tap(at.x, at.y);
  }
}

// The save file's text as the browser's IndexedDB holds it now (emscripten's IDBFS keeps
// each file under its path in the "FILE_DATA" store of a database named after the mount).
export async function storedSave(page) {
  return page.evaluate(() => new Promise((resolveStored, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get('/data/myinfo.txt');
      get.onerror = () => reject(get.error);
      get.onsuccess = () => {
        db.close();
        resolveStored(get.result ? new TextDecoder().decode(get.result.contents) : null);
      };
    };
  }));
}

export function slotOf(state, id) {
  const s = state.game.slots.find((slot) => slot.id === id);
  if (!s) throw new Error('no slot ' + id + ' in the dump');
  return s;
}
