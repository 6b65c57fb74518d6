#!/usr/bin/env bash
# Sets up what is missing, builds with warnings as errors and runs every test, the fuzz targets
# and a short run of each benchmark; then builds the Windows side and runs its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh -DLQ_WERROR=ON
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$(nproc)")
scripts/bench.sh --quick
start=$SECONDS
scripts/build-windows.sh --test -DLQ_WERROR=ON
echo "Windows build and tests: $((SECONDS - start)) s"
