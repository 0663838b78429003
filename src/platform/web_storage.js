// The player's folder (/player) lives in memory, read from the browser's storage (IndexedDB) before the
// first frame; each file the game saves is put into the storage on its own, in a transaction of its own, and
// the game's next frame waits until the storage holds it. Other tabs of the game share the storage: no tab
// writes or deletes a file it did not save, the score file is put together with what another tab saved
// meanwhile, and what another tab saved reaches this tab's folder (the desktop's games share one folder too).
// Where the storage fails, the game plays on with its files in memory and the page says so once.
Module.noosleStorage = (function () {
  var folder = '/player';
  // The layout emscripten's IDBFS gave the storage, so that files kept at earlier visits still read back.
  var databaseName = '/player';
  var databaseVersion = 21;
  var storeName = 'FILE_DATA';
  var scoreFile = folder + '/score.dat';
  var slowestStorageMs = 15000;  // a storage that has not answered by then is taken as failed
  var channelName = 'noosle-storage';

  var database = null;
  var broken = false;   // no storage: the files stay in memory
  var told = false;     // the page has said so
  var putting = 0;      // puts on their way
  var marks = {};       // path -> the file's signature when it was last read from or put into the storage
  var storedScores = null;  // the score file as this tab last read it from the storage or put it there
  var channel = null;
  var inFlight = {};        // path -> true while this tab's put of it is on its way
  var savedElsewhere = {};  // path -> true when another tab saved it while this tab's put was on its way

  function say(what, error) {
    console.error('Noosle: ' + what + ': ' + error);
  }

  // Once, on the page: a player does not read the console. The words are the game's, in the player's language:
  // the game hands them over when it starts, so a storage that failed before that is told then.
  var noteText = null;
  var noteWanted = false;
  function showNote() {
    if (told || !noteWanted || noteText === null || typeof document != 'object') return;
    told = true;
    var note = document.createElement('div');
    note.id = 'noosle-storage-note';
    note.setAttribute('role', 'alert');
    note.textContent = noteText;
    note.style.cssText = 'position:fixed;left:0;right:0;bottom:0;padding:6px 10px;background:rgba(0,0,0,.85);' +
                         'color:#fff;font:14px sans-serif;text-align:center;z-index:1';
    note.addEventListener('click', function () { note.remove(); });
    if (document.body) {
      document.body.appendChild(note);
    } else {
      document.addEventListener('DOMContentLoaded', function () { document.body.appendChild(note); });
    }
  }
  function tellPage() {
    noteWanted = true;
    showNote();
  }

  function fail(what, error) {
    say(what, error);
    broken = true;
    putting = 0;
    tellPage();
  }

  // A save renames a new file over the old one, so a new node, size or time tells of a change.
  function signature(path) {
    var stat = FS.stat(path);
    return stat.ino + ':' + stat.size + ':' + stat.mtime.getTime();
  }

  // Every file of the folder, but the lock and half-written files a save makes and leaves.
  function files() {
    var found = [];
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name == '.' || name == '..' || /\.(lock|tmp)$/.test(name)) return;
        var path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) {
          walk(path);
        } else {
          found.push(path);
        }
      });
    })(folder);
    return found;
  }

  function entry(path, bytes) {
    var stat = FS.stat(path);
    return bytes ? { timestamp: stat.mtime, mode: stat.mode, contents: bytes } : { timestamp: stat.mtime, mode: stat.mode };
  }

  function sameBytes(a, b) {
    if (a.length != b.length) return false;
    for (var i = 0; i < a.length; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  // Into this tab's folder, as the storage holds it.
  function place(path, value) {
    var dir = path.slice(0, path.lastIndexOf('/'));
    if (!FS.analyzePath(dir).exists) FS.mkdirTree(dir);
    if (value.contents) {
      FS.writeFile(path, value.contents);
    } else if (!FS.analyzePath(path).exists) {
      FS.mkdir(path, value.mode);
    }
    FS.utime(path, value.timestamp.getTime(), value.timestamp.getTime());
    marks[path] = signature(path);
    if (path == scoreFile) storedScores = value.contents;
  }

  // Both sides of a crossed score save given to the game's own merge (files/score_merge).
  function mergeScores(base, ours, theirs) {
    var sides = [base, ours, theirs].map(function (bytes) {
      var at = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, at);
      return [at, bytes.length];
    });
    var sizeAt = _malloc(4);
    var out = _noosle_merge_scores(sides[0][0], sides[0][1], sides[1][0], sides[1][1], sides[2][0], sides[2][1],
                                   sizeAt);
    var merged = out ? HEAPU8.slice(out, out + HEAP32[sizeAt >> 2]) : ours;
    [sides[0][0], sides[1][0], sides[2][0], sizeAt, out].forEach(function (at) { _free(at); });
    return merged;
  }

  // One saved file into the storage, with the folders above it. The score file is read and written in the
  // same transaction, which no other tab's can cross: when another tab saved it since this one read it, the
  // two are merged first.
  function put(path) {
    var bytes = FS.readFile(path);
    marks[path] = signature(path);
    var transaction;
    var settled = false;
    var timer = 0;
    var failed = function (error) {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      delete inFlight[path];
      fail('the browser\'s storage did not take ' + path, error);
    };
    try {
      transaction = database.transaction([storeName], 'readwrite');
      ++putting;
      inFlight[path] = true;
      timer = setTimeout(function () { failed('no answer'); }, slowestStorageMs);
      transaction.oncomplete = function () {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        delete inFlight[path];
        --putting;
        if (path == scoreFile) storedScores = bytes;
        if (channel) channel.postMessage(path);
        // Saved by another tab after this one: the storage holds theirs, and so shall the folder.
        if (savedElsewhere[path]) {
          delete savedElsewhere[path];
          fetchSaved(path);
        }
      };
      // A full storage aborts the transaction, a closed one fails it: either way the file stays in memory.
      transaction.onabort = transaction.onerror = function (event) {
        if (event && event.preventDefault) event.preventDefault();
        failed(transaction.error || (event && event.target && event.target.error));
      };
      var store = transaction.objectStore(storeName);
      for (var dir = path.slice(0, path.lastIndexOf('/')); dir.length > folder.length;
           dir = dir.slice(0, dir.lastIndexOf('/'))) {
        store.put(entry(dir), dir);
      }
      if (path != scoreFile) {
        store.put(entry(path, bytes), path);
        return;
      }
      var base = storedScores;
      var read = store.get(path);
      read.onsuccess = function () {
        var theirs = read.result && read.result.contents;
        if (theirs && !(base && sameBytes(theirs, base))) {
          bytes = mergeScores(base || new Uint8Array(0), bytes, theirs);
          FS.writeFile(path, bytes);
          marks[path] = signature(path);
        }
        store.put(entry(path, bytes), path);
      };
    } catch (error) {
      if (transaction) {
        try { transaction.abort(); } catch (ignored) { /* already over */ }
      }
      failed(error);
    }
  }

  // Another tab saved a file: this tab's folder takes it, unless this tab has changed that file itself since
  // (its own put, then, merges or follows).
  function fetchSaved(path) {
    if (broken || !database || typeof path != 'string' || path.indexOf(folder + '/') != 0) return;
    if (inFlight[path]) {
      savedElsewhere[path] = true;
      return;
    }
    try {
      var read = database.transaction([storeName], 'readonly').objectStore(storeName).get(path);
      read.onsuccess = function () {
        if (broken || !read.result || inFlight[path]) return;
        var exists = FS.analyzePath(path).exists;
        if (exists && signature(path) != marks[path]) return;
        place(path, read.result);
      };
    } catch (error) {
      say('a file another tab saved could not be read', error);
    }
  }

  function open(ready) {
    var request;
    try {
      request = indexedDB.open(databaseName, databaseVersion);
    } catch (error) {
      ready(error);
      return;
    }
    request.onupgradeneeded = function () {
      var store = request.result.objectStoreNames.contains(storeName)
                      ? request.transaction.objectStore(storeName)
                      : request.result.createObjectStore(storeName);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () { ready(null, request.result); };
    request.onerror = function (event) { event.preventDefault(); ready(request.error); };
    request.onblocked = function () { ready('blocked by another tab'); };
  }

  // Everything stored, into the folder; sorted, a folder comes before what it holds.
  function readAll(ready) {
    var found = {};
    var transaction = database.transaction([storeName], 'readonly');
    var cursor = transaction.objectStore(storeName).openCursor();
    cursor.onsuccess = function () {
      var at = cursor.result;
      if (!at) return;
      found[at.key] = at.value;
      at.continue();
    };
    transaction.oncomplete = function () {
      Object.keys(found).sort().forEach(function (path) {
        if (path.indexOf(folder + '/') != 0) return;
        try {
          place(path, found[path]);
        } catch (error) {
          say('a stored file could not be read back: ' + path, error);  // the others are still read
        }
      });
      ready(null);
    };
    transaction.onabort = transaction.onerror = function (event) {
      if (event && event.preventDefault) event.preventDefault();
      ready(transaction.error || 'not read');
    };
  }

  return {
    // True while a saved file is on its way into the storage; puts each file saved since the last call.
    settle: function () {
      if (broken) return false;
      if (putting > 0) return true;
      files().forEach(function (path) {
        if (!broken && signature(path) != marks[path]) put(path);
      });
      return putting > 0;
    },
    // Every save is in the storage or the storage is given up (for tests: the next frame is safe to leave).
    settled: function () { return broken || (putting == 0 && files().every(function (p) { return signature(p) == marks[p]; })); },
    broken: function () { return broken; },
    // The game's words for the note, once it runs.
    useNoteText: function (text) {
      noteText = text;
      showNote();
    },
    // A file the player chose, kept in the player's folder (and put into the storage at the next frame); its
    // path there, or '' when it could not be written.
    keep: function (name, bytes) {
      var safe = String(name).replace(/[\/\0]/g, '_') || 'Datei';
      if (safe == '.' || safe == '..') safe = 'Datei';
      try {
        var dir = folder + '/Dateien';
        if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
        FS.writeFile(dir + '/' + safe, bytes);
        return dir + '/' + safe;
      } catch (e) {
        say('the chosen file could not be kept', e);
        return '';
      }
    },
    // The folder read back from the storage before the first frame; a host page may hand in files first.
    // Whatever fails, the game starts: with the files in memory only, and never writing over stored ones.
    mount: function () {
      FS.mkdir(folder);
      addRunDependency('noosle-player-folder');
      var started = false;
      function start(error) {
        if (started) return;
        started = true;
        clearTimeout(timer);
        if (error) {
          if (database) database.close();
          database = null;
          fail('the browser\'s storage could not be read', error);
        }
        var given = typeof window == 'object' && window.noosleGivenFiles;
        if (given) {
          Object.keys(given).forEach(function (name) { FS.writeFile(folder + '/' + name, given[name]); });
        }
        removeRunDependency('noosle-player-folder');
      }
      var timer = setTimeout(function () { start('no answer'); }, slowestStorageMs);
      open(function (error, opened) {
        if (error || started) {
          if (opened) opened.close();
          start(error || 'too late');
          return;
        }
        database = opened;
        // The site's data cleared while the tab is open closes the connection.
        database.onclose = function () { database = null; fail('the browser\'s storage was closed', 'closed'); };
        database.onversionchange = function () { database.close(); database = null; };
        try {
          readAll(start);
        } catch (error2) {
          start(error2);
        }
        if (typeof BroadcastChannel == 'function') {
          channel = new BroadcastChannel(channelName);
          channel.onmessage = function (event) { fetchSaved(event.data); };
        }
      });
    },
  };
})();

Module.preRun = (Module.preRun || []).concat([function () { Module.noosleStorage.mount(); }]);
