// The page around the game: what it tells the game at start (the browser's language,
// where the save lives), the loading bar, and the notices the game's runtime raises.
(function () {
  'use strict';

  // The browser's language as one of the game's language names.
  var LANGUAGES = ['English', 'Korean', 'Japanese', 'ChineseSimplified', 'ChineseTraditional', 'French',
                   'German', 'Portuguese', 'Russian', 'Spanish', 'Vietnamese', 'Indonesian'];
  function deviceLanguage() {
    var tag = ((navigator.languages && navigator.languages[0]) || navigator.language || 'en').toLowerCase();
    if (/^zh-(tw|hk|mo)|^zh-hant/.test(tag)) return 'ChineseTraditional';
    var byCode = { ko: 'Korean', ja: 'Japanese', zh: 'ChineseSimplified', fr: 'French', de: 'German',
                   pt: 'Portuguese', ru: 'Russian', es: 'Spanish', vi: 'Vietnamese', id: 'Indonesian' };
    return byCode[tag.split('-')[0]] || 'English';
  }

  // A few start options may come in the address, for trying a language or replaying a
  // seeded run; each is checked, and nothing else from the address reaches the game.
  var query = new URLSearchParams(location.search);
  var args = ['--data-dir', '/data'];
  var lang = query.get('lang');
  args.push('--device-language', LANGUAGES.indexOf(lang) >= 0 ? lang : deviceLanguage());
  var seed = query.get('seed');
  if (seed && /^[0-9]{1,18}$/.test(seed)) args.push('--seed', seed);
  var now = query.get('now');
  if (now && /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/.test(now)) args.push('--now', now);

  var loading = document.getElementById('loading');
  var bar = document.getElementById('progress');
  var notice = document.getElementById('notice');

  function showNotice(text, action) {
    notice.textContent = text;
    if (action) {
      var button = document.createElement('button');
      button.textContent = action.label;
      button.addEventListener('click', action.run);
      notice.appendChild(document.createElement('br'));
      notice.appendChild(button);
    }
    notice.hidden = false;
  }

  function setProgress(fraction) {
    bar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  }

  window.Module = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    print: function (text) { console.log(text); },
    // The game's error log writes "[error] ..." lines; they stay errors in the console.
    printErr: function (text) {
      if (/^\[error\]/.test(text)) console.error(text);
      else if (/^\[info\]/.test(text)) console.info(text);
      else console.warn(text);
    },
    // Emscripten reports the data package's download as "... (done/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) setProgress(0.1 + 0.85 * (Number(m[1]) / Math.max(1, Number(m[2]))));
    },
    monitorRunDependencies: function (left) {
      if (left === 0) setProgress(1);
    },
    onAbort: function (what) {
      showNotice('The game stopped: ' + what + '. Reloading the page starts it again.',
                 { label: 'Reload', run: function () { location.reload(); } });
    },
    wwNotice: function (text) { showNotice(text); },
    onGameShown: function () {
      loading.classList.add('done');
      setTimeout(function () { loading.hidden = true; }, 400);
    },
    onGameEnded: function () {
      showNotice('Your game is saved. You can close this page.',
                 { label: 'Play again', run: function () { location.reload(); } });
    },
  };
  setProgress(0.05);

  if (typeof WebAssembly !== 'object') {
    showNotice('This browser cannot run the game: it has no WebAssembly.');
  }
})();
