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
