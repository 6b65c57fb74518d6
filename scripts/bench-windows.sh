#!/usr/bin/env bash
# Runs the Win32 front end's benchmarks of build-win/ under Wine: Pause(3) on the Win32 message
# loop beside a busy-waiting loop, and the start-up of lexiquarry.exe to its first idle beside a
# minimal Win32 window. Needs WINEPREFIX and a display (scripts/build-windows.sh gives both);
# --quick runs each briefly, as CI does; --before EARLIER.EXE also starts an earlier build's
# lexiquarry.exe in the same rounds of the start-up benchmark.
# Usage: scripts/bench-windows.sh [--quick] [--before EARLIER.EXE]
set -euo pipefail
cd "$(dirname "$0")/../build-win"
quick=()
before=()
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=(--quick) ;;
    --before) before=(--before "$(winepath -w "$(realpath "$2")")"); shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done
wine bench/win32bench_pause_cpu.exe "${quick[@]}"
wine bench/win32bench_startup.exe "${quick[@]}" "${before[@]}" "$(winepath -w lexiquarry.exe)" \
  "$(winepath -w bench/win32bench_minimal_window.exe)"
