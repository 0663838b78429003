#!/usr/bin/env bash
# The browser build's figures (bench/web/measure_web.js): first frame, download size, CPU at rest against a
# canvas redrawn whole every frame. Builds the page first.
#   scripts/measure-web.sh    (NOOSLE_MEASURE_RUNS, NOOSLE_MEASURE_SECONDS as for scripts/measure.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh build-tests > /dev/null
exec node bench/web/measure_web.js
