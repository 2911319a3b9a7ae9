#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in the regular
# build; Qt for Windows built from Debian's sources (once: it is cached outside the
# checkout); the window, the companion and every test built as Windows programs and run
# under wine, the companion compared with the Linux one, the window driven on a virtual
# screen, the ZIP and the setup program installed and removed; the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzz target over its seeds
# and for 20 seconds more.
set -euo pipefail
cd "$(dirname "$0")/.."
phase() { echo "== $1 ($((SECONDS / 60))m$((SECONDS % 60))s so far)"; }
bash scripts/install-deps.sh

preset=default
[ "${CI:-}" = "true" ] && preset=ci
phase "$preset build and tests"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"

phase "Qt for Windows (from the cache when it is there)"
qt_windows=$(bash scripts/build-qt-windows.sh | tail -n 1)
phase "windows build and tests under wine"
cmake --preset windows -DKUJIMATE_LINUX_BUILD="$PWD/build/$preset" -DKUJIMATE_QT_WINDOWS="$qt_windows"
cmake --build --preset windows
ctest --preset windows

phase "asan build and tests"
cmake --preset asan
cmake --build --preset asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan

phase "fuzzing"
bash scripts/fuzz.sh 20
phase "done"
