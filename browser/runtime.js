// The page's side of app/Browser.cpp, run inside the game's module before it starts: the
// save folder kept in the browser's IndexedDB, the app's life reported as it changes, the
// back gesture as the back key, sound once the player first touches the page, and the
// window.whiskerwall hook that tests and QA scripts read the game through.

var wwStorageOk = true;
var wwSyncing = false;
var wwSyncAgain = false;
var wwSyncWaiters = [];

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  // The game must not start before the stored files are in: a first frame with an empty
  // folder would write a new save over the player's.
  addRunDependency('whiskerwall-storage');
  FS.syncfs(true, function (err) {
    if (err) {
      // Nothing read means nothing may be written back either, or the stored save would
      // be replaced by a new game's.
      wwStorageOk = false;
      console.warn('The browser storage could not be read: ' + err);
      Module.wwNotice('Your saved game could not be read from this browser\'s storage. ' +
                      'You can play, but this session will not be kept.');
    }
    removeRunDependency('whiskerwall-storage');
  });
});

// Copies the save folder to IndexedDB (one transaction). Calls that come while a copy is
// on its way are folded into one more copy after it.
Module.wwPersist = function () {
  if (!wwStorageOk) return;
  if (wwSyncing) {
    wwSyncAgain = true;
    return;
  }
  wwSyncing = true;
  FS.syncfs(false, function (err) {
    wwSyncing = false;
    if (err) console.error('[error] The save could not be kept in the browser\'s storage: ' + err);
    if (wwSyncAgain) {
      wwSyncAgain = false;
      Module.wwPersist();
      return;
    }
    var waiters = wwSyncWaiters;
    wwSyncWaiters = [];
    waiters.forEach(function (w) { w(); });
  });
};

// Resolves once every write so far is in IndexedDB.
function wwPersisted() {
  if (!wwSyncing) return Promise.resolve();
  return new Promise(function (resolve) { wwSyncWaiters.push(resolve); });
}

var wwFirstFrame;
var wwShown = new Promise(function (resolve) { wwFirstFrame = resolve; });
var wwRunning = false;

Module.wwFirstFrame = function () {
  wwRunning = true;
  wwFirstFrame();
  if (Module.onGameShown) Module.onGameShown();
};

Module.wwGameEnded = function () {
  wwRunning = false;
  wwPersisted().then(function () { if (Module.onGameEnded) Module.onGameEnded(); });
};

Module.wwStartFailed = function () {
  Module.wwNotice('The game could not start. The browser console has the reason.');
};

Module.wwNotice = Module.wwNotice || function (text) { console.warn(text); };

function wwPageVisible(visible) {
  if (wwRunning) Module._ww_page_visible(visible ? 1 : 0);
}

// The back gesture: one history entry of the page's own, taken back by the back gesture
// and put back each time, turns it into the game's back key.
var wwBackArmed = false;
function wwArmBack() {
  if (wwBackArmed || !wwRunning) return;
  wwBackArmed = true;
  history.pushState({ whiskerwall: 'back' }, '');
}

function wwUnlockAudio() {
  var ctx = Module.SDL2 && Module.SDL2.audioContext;
  if (ctx && ctx.state === 'suspended') ctx.resume();
}

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  document.addEventListener('visibilitychange', function () {
    wwPageVisible(document.visibilityState === 'visible');
  });
  // A phone that closes the tab or a page put in the back/forward cache.
  window.addEventListener('pagehide', function () { wwPageVisible(false); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) wwPageVisible(true); });
  window.addEventListener('blur', function () { if (wwRunning) Module._ww_page_focus(0); });
  window.addEventListener('focus', function () { if (wwRunning) Module._ww_page_focus(1); });
  window.addEventListener('popstate', function () {
    if (!wwBackArmed) return;
    wwBackArmed = false;
    if (!wwRunning) return;
    Module._ww_back();
    wwArmBack();
  });
  // Browsers let a page make sound and keep a history entry only after the player has
  // touched it.
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () {
      wwUnlockAudio();
      wwArmBack();
    }, { capture: true, passive: true });
  });
});

window.whiskerwall = {
  // Resolves when the game's first frame is on the screen.
  shown: wwShown,
  // The driver's dump: the same JSON text, or null before the game runs.
  dump: function () {
    return wwRunning ? UTF8ToString(Module._ww_dump()) : null;
  },
  // The usable button of that name as {x, y} in canvas units (1080 x 1920, origin top
  // left), or null; toPage turns canvas units into the page's CSS pixels.
  locate: function (name) {
    return wwRunning ? JSON.parse(ccall('ww_locate', 'string', ['string'], [String(name)])) : null;
  },
  toPage: function (x, y) {
    var r = Module.canvas.getBoundingClientRect();
    var scale = Math.min(r.width / 1080, r.height / 1920);
    var left = r.left + (r.width - 1080 * scale) / 2, top = r.top + (r.height - 1920 * scale) / 2;
    return { x: left + x * scale, y: top + y * scale };
  },
  // The save file's text (Base64), the same on the desktop and in the browser.
  exportSave: function () {
    return wwRunning ? UTF8ToString(Module._ww_export_save()) : null;
  },
  // Replaces the save with `text` and reloads the page; rejects with the reason when the
  // text is not a save, leaving the current game as it was.
  importSave: function (text) {
    if (!wwRunning) return Promise.reject(new Error('The game is not running yet.'));
    var error = ccall('ww_import_save', 'string', ['string'], [String(text)]);
    if (error) return Promise.reject(new Error(error));
    wwRunning = false;
    return wwPersisted().then(function () { location.reload(); });
  },
  // Measuring only (browser/measure.mjs): the cost of `frames` frames of the board as it
  // stands, run at once, the rules alone and with the drawing.
  measureFrames: function (frames) {
    return wwRunning ? JSON.parse(UTF8ToString(Module._ww_measure_frames(frames))) : null;
  },
  // Resolves once every save so far is in the browser's storage.
  persisted: function () { return wwPersisted(); },
};
