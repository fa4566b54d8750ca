// Runs inside the game's module before it starts: the stored folder, the
// page's part of pausing, sound, the keyboard, the back step and the frame
// statistics. The C++ side is engine/platform/web/.

// SDL key codes the page sends (SDL_keycode.h).
var KLONDIKE_KEY_BACKSPACE = 8;
var KLONDIKE_KEY_RETURN = 13;
var KLONDIKE_KEY_AC_BACK = 270 | (1 << 30);

// ---- Stored files: mounted and read before main, written back on request ----
// The folder is BrowserStorage::kFolder.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('klondike-stored-files');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Stored data could not be read: ' + error);
    Module.klondikeStorage.loaded = true;
    removeRunDependency('klondike-stored-files');
  });
});

Module.klondikeStorage = { loaded: false, writing: false, again: false, writes: 0 };
Module.klondikePersist = function () {
  var storage = Module.klondikeStorage;
  if (!storage.loaded) return;
  if (storage.writing) {
    storage.again = true;
    return;
  }
  storage.writing = true;
  FS.syncfs(false, function (error) {
    if (error) console.warn('Stored data could not be written: ' + error);
    storage.writing = false;
    storage.writes++;
    if (storage.again) {
      storage.again = false;
      Module.klondikePersist();
    }
  });
};
// The browser loop writes on hiding already; a page closed without hiding first still tries.
window.addEventListener('pagehide', function () { Module.klondikePersist(); });

// ---- Sound: stopped while hidden, started by the first touch ----
function klondikeAudioContext() {
  return Module.SDL2 && Module.SDL2.audioContext;
}
document.addEventListener('visibilitychange', function () {
  var context = klondikeAudioContext();
  if (!context) return;
  if (document.hidden) context.suspend();
  else context.resume();
});
// Browsers let sound start only from a tap or a key (a touch's end, not its
// start), so every such event tries until the sound runs.
['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
  document.addEventListener(type, function () {
    var context = klondikeAudioContext();
    if (context && context.state === 'suspended' && !document.hidden) context.resume();
  }, { capture: true, passive: true });
});

// ---- No page gestures: the game has every touch ----
document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
document.addEventListener('dblclick', function (e) { e.preventDefault(); });

// ---- The phone's keyboard for text fields ----
Module.klondikeKeyboard = function (show) {
  var box = document.getElementById('keyboard');
  if (!box) return;
  if (show) {
    box.value = '';
    box.focus({ preventScroll: true });
  } else {
    box.blur();
  }
};
function klondikeKey(code) {
  if (Module.calledRun) Module.ccall('klondike_web_key', null, ['number'], [code]);
}
(function () {
  var box = document.getElementById('keyboard');
  if (!box) return;
  var send = function (text) {
    if (text && Module.calledRun) Module.ccall('klondike_web_type', null, ['string'], [text]);
  };
  // Keys typed here are the text box's: SDL's own key handlers would type them a second time.
  ['keydown', 'keypress', 'keyup'].forEach(function (type) {
    box.addEventListener(type, function (e) {
      e.stopPropagation();
      if (type !== 'keydown') return;
      if (e.key === 'Backspace') {
        e.preventDefault();
        klondikeKey(KLONDIKE_KEY_BACKSPACE);
      } else if (e.key === 'Enter') {
        e.preventDefault();
        klondikeKey(KLONDIKE_KEY_RETURN);
      }
    });
  });
  // Phone keyboards often send no key codes: deletions come as input events.
  box.addEventListener('beforeinput', function (e) {
    if (e.inputType === 'deleteContentBackward') {
      e.preventDefault();
      klondikeKey(KLONDIKE_KEY_BACKSPACE);
    }
  });
  box.addEventListener('input', function (e) {
    if (e.isComposing) return;  // a word being composed arrives whole at its end
    send(box.value);
    box.value = '';
  });
  box.addEventListener('compositionend', function (e) {
    send(e.data);
    box.value = '';
  });
})();

// ---- The back gesture or button: one history step the page keeps taking back ----
history.replaceState({ klondike: 'start' }, '');
history.pushState({ klondike: 'game' }, '');
window.addEventListener('popstate', function () {
  history.pushState({ klondike: 'game' }, '');
  klondikeKey(KLONDIKE_KEY_AC_BACK);
});

// ---- The game quit (its quit popup): leave for the page before the game, or say so ----
Module.klondikeClosed = function () {
  var status = document.getElementById('status');
  if (status) {
    status.style.display = 'block';
    status.textContent = 'The game is closed.';
  }
  // The game's two history entries (see the back step) lead back to where the player came from.
  if (history.length > 2) history.go(-2);
};

// ---- Frame statistics and the input the game saw, read by the browser test ----
// Touch phases as the engine numbers them (engine/input/Input.h).
var KLONDIKE_TOUCH_PHASES = ['began', 'moved', 'stationary', 'ended', 'canceled'];
Module.klondikeStats = { frames: 0, firstFrameMs: 0, work: [], input: [] };
Module.klondikeInputSeen = function (seen) {
  var stats = Module.klondikeStats;
  if (seen.phase !== undefined) seen.phase = KLONDIKE_TOUCH_PHASES[seen.phase];
  seen.frame = stats.frames;
  stats.input.push(seen);
  if (stats.input.length > 200) stats.input.shift();
};
Module.klondikeFrameDone = function (workMs) {
  var stats = Module.klondikeStats;
  if (stats.frames === 0) {
    stats.firstFrameMs = performance.now();
    stats.storageReadAtFirstFrame = Module.klondikeStorage.loaded;
  }
  stats.frames++;
  stats.work.push(workMs);
  if (stats.work.length > 600) stats.work.shift();
};
