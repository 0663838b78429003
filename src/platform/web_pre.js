// Before the game starts: the player's folder read back from the browser's storage (IndexedDB), and the
// canvas scaled to the page.
Module.noosleStorage = (function () {
  var folder = '/player';
  var mark = '';       // the folder as it was last written to storage
  var busy = false;
  var broken = false;  // no storage in this browser (a private window may refuse it): files stay in memory

  // Every file's name, size and time: what a save changes.
  function signature() {
    var parts = [];
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name == '.' || name == '..') return;
        var path = dir + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          parts.push(path + '/');
          walk(path);
        } else {
          parts.push(path + ':' + stat.size + ':' + stat.mtime.getTime());
        }
      });
    })(folder);
    return parts.join('|');
  }

  return {
    saves: 0,  // how many times the folder reached storage
    // True while a change of the player's files is on its way to storage; starts that when one is found.
    settle: function () {
      if (busy || broken) return busy;
      var now = signature();
      if (now == mark) return false;
      mark = now;
      busy = true;
      FS.syncfs(false, function (error) {
        busy = false;
        if (error) {
          broken = true;
          console.error('Noosle: the browser\'s storage did not take the player\'s files: ' + error);
        } else {
          Module.noosleStorage.saves++;
        }
      });
      return true;
    },
    // A file the player chose, kept in the player's folder; its path there, or '' when it could not be written.
    keep: function (name, bytes) {
      var safe = String(name).replace(/[\/\0]/g, '_') || 'Datei';
      if (safe == '.' || safe == '..') safe = 'Datei';
      try {
        var dir = folder + '/Dateien';
        if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
        FS.writeFile(dir + '/' + safe, bytes);
        return dir + '/' + safe;
      } catch (e) {
        console.error('Noosle: the chosen file could not be kept: ' + e);
        return '';
      }
    },
    // The folder read back from storage before the first frame; a host page may hand in files first.
    mount: function () {
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
      addRunDependency('noosle-player-folder');
      FS.syncfs(true, function (error) {
        if (error) {
          broken = true;
          console.error('Noosle: the browser\'s storage could not be read: ' + error);
        }
        mark = signature();
        var given = typeof window == 'object' && window.noosleGivenFiles;
        if (given) {
          Object.keys(given).forEach(function (name) { FS.writeFile(folder + '/' + name, given[name]); });
        }
        removeRunDependency('noosle-player-folder');
      });
    },
  };
})();

Module.preRun = (Module.preRun || []).concat([function () { Module.noosleStorage.mount(); }]);

// The canvas as large as the window allows: a whole multiple of the page wherever it fits twice or more, each
// page pixel a sharp square; below that the page's own aspect.
(function () {
  if (typeof window != 'object') return;
  function fit() {
    var canvas = document.getElementById('noosle');
    if (!canvas) return;
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth * ratio;
    var height = window.innerHeight * ratio;
    var scale = Math.min(width / 640, height / 480);
    if (scale >= 2) scale = Math.floor(scale);
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (480 * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fit);
  if (document.readyState == 'loading') {
    document.addEventListener('DOMContentLoaded', fit);
  } else {
    fit();
  }
})();
