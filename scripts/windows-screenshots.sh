#!/usr/bin/env bash
# The README's pictures of the Windows window: the windows build's program folder with the
# demo draws 1521 to 1524 (fetched from the demo site by the Linux companion) and a list of
# 240 singles of draw 1521, started under wine on a virtual screen; one picture per tab into
# docs/screenshots/windows-*.png. Needs build/default and build/windows.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
. tests/package/WindowsDesktop.sh
work="$(mktemp -d "${TMPDIR:-/tmp}/kujimate-shots-XXXXXX")"
export WINEPREFIX="$root/build/windows/wineprefix-desktop"
desktop_start "$work"
site_pid=""
trap 'desktop_stop; [ -n "$site_pid" ] && kill "$site_pid"; rm -rf "$work"' EXIT

folder="$work/KUJIMATE"
cmake --install build/windows --prefix "$folder" >/dev/null
build/default/tools/kujimate-demo-site --port-file "$work/port" --program-folder "$folder" >/dev/null 2>&1 &
site_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
for draw in 1521 1522 1523 1524; do
  for kind in schedule vote result; do
    build/default/bin/kujimate-cli --program-folder "$folder" fetch "$kind" "$draw" >/dev/null 2>&1 || true
  done
done
list="$folder/UserData/KUJIMATE/KMATE-1521.csv"
mkdir -p "$(dirname "$list")"
python3 - "$list" <<'PY'
import random, sys
random.seed(1521)
with open(sys.argv[1], "wb") as f:
    for _ in range(240):
        f.write((",".join(random.choice("102") for _ in range(11)) + "\r\n").encode())
PY
"$root/scripts/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1
drive_window windows "$list" "$root/docs/screenshots" -- "$root/scripts/wine-run.sh" "$folder/kujimate.exe" "$(winpath "$list")"
ls -la docs/screenshots/windows-*.png
