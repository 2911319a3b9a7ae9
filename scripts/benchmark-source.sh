#!/usr/bin/env bash
# Debian's Google Benchmark sources, of the version the Linux build links, unpacked once into
# the cache beside the Windows Qt; prints the folder. The windows preset builds the window
# benchmarks for Windows from it when given -DKUJIMATE_BENCHMARK_SOURCE=<folder>.
set -euo pipefail
cache="${KUJIMATE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kujimate}"
version=$(dpkg-query -W -f='${Version}' libbenchmark-dev)
dest="$cache/benchmark-$version"
if [ ! -f "$dest/.complete" ]; then
  # scripts/build-qt-windows.sh adds Debian's source lines to apt the first time it runs.
  apt-get source --print-uris "benchmark=$version" 2>/dev/null | grep -q "^'" || {
    echo "benchmark-source: apt has no source lines; run scripts/build-qt-windows.sh first" >&2
    exit 1
  }
  rm -rf "$dest.work"
  mkdir -p "$dest.work"
  (cd "$dest.work" && apt-get source -qq "benchmark=$version" >/dev/null)
  src=$(find "$dest.work" -mindepth 1 -maxdepth 1 -type d -name 'benchmark-*' | head -n 1)
  rm -rf "$dest"
  mv "$src" "$dest"
  rm -rf "$dest.work"
  touch "$dest/.complete"
fi
echo "$dest"
