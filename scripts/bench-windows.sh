#!/usr/bin/env bash
# Runs the Win32 front end's benchmarks of build-win/ under Wine: Pause(3) on the Win32 message
# loop beside a busy-waiting loop, and the start-up of lexiquarry.exe to its first idle beside a
# minimal Win32 window. Needs WINEPREFIX and a display (scripts/build-windows.sh gives both);
# --quick runs each briefly, as CI does.
set -euo pipefail
cd "$(dirname "$0")/../build-win"
quick=()
[ "${1:-}" = "--quick" ] && quick=(--quick)
wine bench/win32bench_pause_cpu.exe "${quick[@]}"
wine bench/win32bench_startup.exe "${quick[@]}" "$(winepath -w lexiquarry.exe)" \
  "$(winepath -w bench/win32bench_minimal_window.exe)"
