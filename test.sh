#!/usr/bin/env bash
# Sets up what is missing, builds with warnings as errors and runs every test, the fuzz targets
# and a short run of each benchmark.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh -DLQ_WERROR=ON
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$(nproc)")
scripts/bench.sh --quick
