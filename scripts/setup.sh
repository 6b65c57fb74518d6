#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and builds into build/.
# Usage: scripts/setup.sh [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-missing.sh cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libssl-dev
if ! dpkg -s ngircd >/dev/null 2>&1; then
  # The IRC bridge's tests start an IRC server of their own; the one the package starts is stopped.
  scripts/install-missing.sh --no-recommends ngircd openssl
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [ -d /run/systemd/system ]; then $sudo systemctl disable --now ngircd >/dev/null 2>&1 || true; fi
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
