#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in the regular
# build; the core, the companion and their tests built as Windows programs and run under
# wine, the companion compared with the Linux one; the core tests again under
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

phase "windows build and tests under wine"
cmake --preset windows -DKUJIMATE_LINUX_BUILD="$PWD/build/$preset"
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
