#!/usr/bin/env bash
# Runs the benchmarks on the build in build/; --quick runs each briefly, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=""
[ "${1:-}" = "--quick" ] && quick=1
for b in build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  if [ -n "$quick" ]; then
    "$b" --benchmark_min_time=0.01
  else
    "$b"
  fi
done
for b in build/bench/qtbench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  QT_QPA_PLATFORM=offscreen "$b" ${quick:+--quick}
done
