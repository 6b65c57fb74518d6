#!/usr/bin/env bash
# Builds the 32-bit Windows side (mingw-w64 for i686, runtime linked in) into build-win/,
# installing the cross compiler, Wine and GoogleTest's sources when they are missing. With
# --test it then runs the Windows tests under Wine, in a Wine prefix of its own that lives in a
# temporary folder for this run only, and each Win32 benchmark briefly (--bench: fully).
# Usage: scripts/build-windows.sh [--test | --bench] [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
test=0
bench=0
if [ "${1:-}" = "--test" ]; then
  test=1
  shift
fi
if [ "${1:-}" = "--bench" ]; then
  test=1
  bench=1
  shift
fi

# Wine for 32-bit programs comes from the i386 architecture (the install below then updates the
# package lists, since wine32 is missing too).
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo dpkg --add-architecture i386
fi
scripts/install-missing.sh cmake make
scripts/install-missing.sh --no-recommends g++-mingw-w64-i686-posix googletest wine wine32 fonts-wine xvfb

cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build-win -j"$(nproc)"
[ $test -eq 1 ] || exit 0

# Quiet, never in the user's home, no Mono or Gecko prompts on the first start, and on a virtual
# display of its own: the Win32 front end's tests and benchmarks open real windows, and Wine's
# desktop takes its display when the prefix boots, so the display comes first.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/lq-wine-XXXXXX")
export WINEPREFIX WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
for n in $(seq 100 199); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null; then
    export DISPLAY=":$n"
    break
  fi
  xvfb=""  # taken by another run meanwhile: the next number
done
[ -n "$xvfb" ] || { echo "no virtual display could be started" >&2; exit 1; }
wineserver -p  # one server for the whole run, stopped by cleanup
if ! wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1; then
  cat "$WINEPREFIX/wineboot.log"
  exit 1
fi
# A new prefix has none of Wine's own fonts, and Windows always has Wingdings: the puzzle
# editor's direction arrows are drawn in it.
cp /usr/share/wine/fonts/wingding.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# No window manager runs on the virtual display: windows Wine leaves to one wait two seconds for
# it at each hide, so Wine draws their frames itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
(cd build-win && ctest --output-on-failure -j"$(nproc)")
# --bench runs the benchmarks fully instead of briefly.
quick=--quick
[ "$bench" -eq 1 ] && quick=
scripts/bench-windows.sh $quick
