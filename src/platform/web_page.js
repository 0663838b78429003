// The page's side of the browser backend (web_backend.cpp, web_media.cpp, web_file_input.cpp): the canvas,
// the pointer, full screen, the browser's storage, Web Audio and the file input.
mergeInto(LibraryManager.library, {
  $NooslePage: {
    backend: 0,
    context: null,
    wantsFullScreen: false,
    gestured: false,  // the player has clicked or pressed a key on the page
    listeners: [],
    audio: null,
    sounds: {},
    file: { input: null, state: 0, path: '' },
    text: { field: null, active: false, composing: false },
    wasHidden: false,  // the tab was hidden since the last frame: the browser ran none meanwhile

    canvas: function () { return document.getElementById('noosle'); },

    // The page pixel under a point of the window; -1 off the canvas.
    pagePoint: function (clientX, clientY) {
      var r = NooslePage.canvas().getBoundingClientRect();
      var x = Math.floor((clientX - r.left) * 640 / r.width);
      var y = Math.floor((clientY - r.top) * 480 / r.height);
      return (x < 0 || y < 0 || x >= 640 || y >= 480) ? [-1, -1] : [x, y];
    },

    pointer: function (change, clientX, clientY, button) {
      if (!NooslePage.backend) return;
      var p = change == 3 ? [-1, -1] : NooslePage.pagePoint(clientX, clientY);
      _noosle_pointer(NooslePage.backend, change, p[0], p[1], button);
    },

    // Browsers allow sound and full screen only from the player's own click or key.
    gesture: function () {
      NooslePage.gestured = true;
      var audio = NooslePage.audio;
      if (audio && audio.state != 'running') audio.resume();
      if (NooslePage.wantsFullScreen && !document.fullscreenElement && document.documentElement.requestFullscreen) {
        NooslePage.wantsFullScreen = false;
        document.documentElement.requestFullscreen().catch(function () {});
      }
    },

    // The text field a screen's keyboard types into while a name is typed: out of sight, never scrolled to,
    // large enough a font that no phone zooms in on it. What the keyboard does to it goes to the game whole.
    textField: function () {
      var text = NooslePage.text;
      if (!text.field) {
        var field = document.createElement('input');
        field.type = 'text';
        field.id = 'noosle-text';
        field.setAttribute('autocomplete', 'off');
        field.setAttribute('autocapitalize', 'words');
        field.setAttribute('spellcheck', 'false');
        field.setAttribute('aria-label', 'Name');
        field.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
                              'font-size:16px;pointer-events:none';
        document.body.appendChild(field);
        field.addEventListener('compositionstart', function () { text.composing = true; });
        field.addEventListener('compositionend', function () { text.composing = false; });
        field.addEventListener('input', function () {
          if (!NooslePage.backend) return;
          var size = lengthBytesUTF8(field.value) + 1;
          var utf8 = _malloc(size);
          stringToUTF8(field.value, utf8, size);
          _noosle_text_typed(NooslePage.backend, utf8);
          _free(utf8);
        });
        text.field = field;
      }
      return text.field;
    },

    // A phone shows its keyboard only when the field takes the focus within the player's own touch.
    focusTextField: function () {
      if (!NooslePage.text.active) return;
      var field = NooslePage.textField();
      field.blur();
      field.focus({ preventScroll: true });
    },

    noteHidden: function () {
      if (document.visibilityState == 'hidden') NooslePage.wasHidden = true;
    },

    listen: function (target, type, handler, options) {
      target.addEventListener(type, handler, options);
      NooslePage.listeners.push([target, type, handler, options]);
    },

    audioContext: function () {
      if (!NooslePage.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        NooslePage.audio = new Context();
        // Some browsers would play at once; every one waits for the player here, so no page sounds uninvited.
        if (!NooslePage.gestured) NooslePage.audio.suspend();
      }
      return NooslePage.audio;
    },

    startSound: function (sound) {
      var audio = NooslePage.audio;
      if (sound.source) { sound.source.onended = null; sound.source.stop(); sound.source = null; }
      if (!sound.buffer) return;
      // An effect the browser would hold back until the first click would sound late: it is let go.
      if (audio.state != 'running' && !sound.repeat) { sound.wanted = false; return; }
      var source = audio.createBufferSource();
      source.buffer = sound.buffer;
      source.loop = sound.repeat;
      source.connect(audio.destination);
      source.onended = function () { if (sound.source === source) sound.source = null; };
      source.start();
      sound.source = source;
      sound.startedAt = audio.currentTime;
    },
  },

  noosle_page_attach__deps: ['$NooslePage', 'noosle_pointer', 'noosle_text_typed', 'malloc', 'free'],
  noosle_page_attach: function (backend) {
    NooslePage.backend = backend;
    var canvas = NooslePage.canvas();
    var buttonBit = function (b) { return b == 0 ? 1 : b == 2 ? 2 : b == 1 ? 4 : 0; };
    NooslePage.listen(canvas, 'mousedown', function (e) {
      NooslePage.gesture();
      NooslePage.pointer(0, e.clientX, e.clientY, 0);
      NooslePage.pointer(1, e.clientX, e.clientY, buttonBit(e.button));
      e.preventDefault();
      canvas.focus();
    });
    // A release counts wherever it happens, as a window keeps the pointer while a button is held.
    NooslePage.listen(window, 'mouseup', function (e) { NooslePage.pointer(2, e.clientX, e.clientY, buttonBit(e.button)); });
    NooslePage.listen(window, 'mousemove', function (e) { NooslePage.pointer(0, e.clientX, e.clientY, 0); });
    NooslePage.listen(canvas, 'mouseleave', function () { NooslePage.pointer(3, 0, 0, 0); });
    NooslePage.listen(canvas, 'contextmenu', function (e) { e.preventDefault(); });
    // A tap is a click at the finger's place; the finger leaves nothing lit behind.
    NooslePage.listen(canvas, 'touchstart', function (e) {
      var t = e.changedTouches[0];
      NooslePage.gesture();
      NooslePage.pointer(0, t.clientX, t.clientY, 0);
      NooslePage.pointer(1, t.clientX, t.clientY, 1);
      e.preventDefault();
    }, { passive: false });
    NooslePage.listen(canvas, 'touchmove', function (e) {
      var t = e.changedTouches[0];
      NooslePage.pointer(0, t.clientX, t.clientY, 0);
      e.preventDefault();
    }, { passive: false });
    var lift = function (e) {
      var t = e.changedTouches[0];
      NooslePage.pointer(2, t.clientX, t.clientY, 1);
      NooslePage.pointer(3, 0, 0, 0);
      e.preventDefault();
      NooslePage.focusTextField();
    };
    NooslePage.listen(canvas, 'touchend', lift, { passive: false });
    NooslePage.listen(canvas, 'touchcancel', lift, { passive: false });
    NooslePage.listen(window, 'keydown', function () { NooslePage.gesture(); }, true);
    NooslePage.listen(window, 'blur', function () { _noosle_pointer(NooslePage.backend, -1, -1, -1, 0); });
    NooslePage.listen(document, 'visibilitychange', NooslePage.noteHidden);
  },

  noosle_page_detach__deps: ['$NooslePage', 'noosle_page_text_entry'],
  noosle_page_detach: function () {
    _noosle_page_text_entry(0, 0);
    NooslePage.listeners.forEach(function (l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    NooslePage.listeners = [];
    NooslePage.backend = 0;
  },

  noosle_canvas_put__deps: ['$NooslePage'],
  noosle_canvas_put: function (rgba, rects, count) {
    // Opaque, and drawn without waiting for the browser's next composition: measured a few per cent of a
    // core less at rest in Chromium.
    if (!NooslePage.context) {
      NooslePage.context = NooslePage.canvas().getContext('2d', { alpha: false, desynchronized: true });
    }
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
    for (var i = 0; i < count; ++i) {
      var r = (rects >> 2) + i * 4;
      NooslePage.context.putImageData(image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
    Module.noosleFramesShown = (Module.noosleFramesShown || 0) + 1;
    if (!Module.noosleFirstFrameAt) {
      Module.noosleFirstFrameAt = performance.now();
    }
  },

  // While a name is typed the field holds it and has the focus (a computer's keys still go to the game as
  // keys, never into the field); 0 when the field is left as it is because a keyboard is composing a word.
  noosle_page_text_entry__deps: ['$NooslePage'],
  noosle_page_text_entry: function (active, utf8) {
    var text = NooslePage.text;
    if (!active) {
      if (text.active && text.field) {
        text.field.value = '';
        if (document.activeElement === text.field) text.field.blur();
      }
      text.active = false;
      text.composing = false;
      return 1;
    }
    var field = NooslePage.textField();
    if (!text.active) {
      text.active = true;
      field.focus({ preventScroll: true });
    }
    if (text.composing) return 0;
    field.value = UTF8ToString(utf8);
    return 1;
  },

  noosle_page_visible: function () { return document.visibilityState != 'hidden' ? 1 : 0; },

  // 1 in the first frame seen again after the tab was hidden, once.
  noosle_page_back_from_hidden__deps: ['$NooslePage'],
  noosle_page_back_from_hidden: function () {
    if (!NooslePage.wasHidden || document.visibilityState == 'hidden') return 0;
    NooslePage.wasHidden = false;
    return 1;
  },

  noosle_page_still_panels: function () {
    return new URLSearchParams(window.location.search).get('still') == '1' ? 1 : 0;
  },

  noosle_page_want_full_screen__deps: ['$NooslePage'],
  noosle_page_want_full_screen: function (wanted) { NooslePage.wantsFullScreen = wanted != 0; },

  // The player saved full screen or window: full screen is asked for at the next click or key (the browser
  // grants it only then), a window is gone back to at once.
  noosle_page_screen_saved__deps: ['$NooslePage'],
  noosle_page_screen_saved: function (fullScreen) {
    NooslePage.wantsFullScreen = fullScreen != 0 && !document.fullscreenElement;
    if (!fullScreen && document.fullscreenElement && document.exitFullscreen) {
      document.exitFullscreen().catch(function () {});
    }
  },

  // 1 while the player's files are on their way into the browser's storage (a save just made starts that).
  noosle_storage_settle: function () { return Module.noosleStorage.settle() ? 1 : 0; },

  noosle_storage_note_text: function (utf8) { Module.noosleStorage.useNoteText(UTF8ToString(utf8)); },

  noosle_sound_open__deps: ['$NooslePage'],
  noosle_sound_open: function (alias, bytes, size) {
    var audio = NooslePage.audioContext();
    if (!audio) return 0;
    var name = UTF8ToString(alias);
    var sound = { buffer: null, source: null, repeat: false, wanted: false, startedAt: 0 };
    NooslePage.sounds[name] = sound;
    var data = HEAPU8.slice(bytes, bytes + size);
    audio.decodeAudioData(data.buffer, function (buffer) {
      sound.buffer = buffer;
      if (sound.wanted) NooslePage.startSound(sound);
    }, function () {});
    return 1;
  },

  noosle_sound_play__deps: ['$NooslePage'],
  noosle_sound_play: function (alias, repeat) {
    var sound = NooslePage.sounds[UTF8ToString(alias)];
    if (!sound) return;
    sound.wanted = true;
    sound.repeat = repeat != 0;
    NooslePage.startSound(sound);
  },

  noosle_sound_stop__deps: ['$NooslePage'],
  noosle_sound_stop: function (alias) {
    var sound = NooslePage.sounds[UTF8ToString(alias)];
    if (!sound) return;
    sound.wanted = false;
    if (sound.source) { sound.source.onended = null; sound.source.stop(); sound.source = null; }
  },

  noosle_sound_close__deps: ['$NooslePage', 'noosle_sound_stop'],
  noosle_sound_close: function (alias) {
    _noosle_sound_stop(alias);
    delete NooslePage.sounds[UTF8ToString(alias)];
  },

  noosle_sound_position__deps: ['$NooslePage'],
  noosle_sound_position: function (alias) {
    var sound = NooslePage.sounds[UTF8ToString(alias)];
    if (!sound || !sound.source) return -1;
    return Math.floor((NooslePage.audio.currentTime - sound.startedAt) * 1000);
  },

  // The file input: made once, clicked for each choice. The browser shows its chooser only within a moment of
  // the player's click or key, which is when the game asks.
  noosle_file_open__deps: ['$NooslePage'],
  noosle_file_open: function () {
    var choice = NooslePage.file;
    if (!choice.input) {
      var input = document.createElement('input');
      input.type = 'file';
      input.id = 'noosle-file';
      input.style.display = 'none';
      document.body.appendChild(input);
      input.addEventListener('cancel', function () { if (choice.state == 1) choice.state = 3; });
      input.addEventListener('change', function () {
        var file = input.files && input.files[0];
        if (!file || choice.state != 1) { choice.state = file ? choice.state : 3; return; }
        file.arrayBuffer().then(function (bytes) {
          if (choice.state != 1) return;
          choice.path = Module.noosleStorage.keep(file.name, new Uint8Array(bytes));
          choice.state = choice.path ? 2 : 3;
        }, function () { if (choice.state == 1) choice.state = 3; });
      });
      choice.input = input;
    }
    choice.state = 1;
    choice.path = '';
    choice.input.value = '';
    choice.input.click();
    return 1;
  },

  noosle_file_state__deps: ['$NooslePage'],
  noosle_file_state: function () { return NooslePage.file.state; },

  noosle_file_path__deps: ['$NooslePage'],
  noosle_file_path: function (buffer, size) {
    return stringToUTF8(NooslePage.file.path, buffer, size);
  },

  noosle_file_close__deps: ['$NooslePage'],
  noosle_file_close: function () { NooslePage.file.state = 0; NooslePage.file.path = ''; },
});
