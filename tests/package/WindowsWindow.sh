#!/usr/bin/env bash
# The window as a player meets it on Windows: the installed program folder (cmake --install)
# in a folder whose name holds Japanese letters and a space, started under wine on a virtual
# X server with the real windows platform plugin and a singles file on its command line. Its
# caption names the file, each tab is photographed, File > 終了 by keys ends it with exit
# status 0, and KUJIMATE.ini is written byte for byte as the Linux window writes it after the
# same steps.
#   WindowsWindow.sh WINDOWS_BUILD WINE_RUN SHOTS_DIR [LINUX_BUILD]
set -euo pipefail
build="$(cd "$1" && pwd)"
wine_run="$2"
shots="$3"
linux_build="${4:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/WindowsDesktop.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/kujimate-window-XXXXXX")"
desktop_start "$work"
trap 'desktop_stop; rm -rf "$work"' EXIT

folder="$work/くじ 置き場/KUJIMATE"
cmake --install "$build" --prefix "$folder" >/dev/null
list="$work/リスト/KMATE-1521.csv"
mkdir -p "$(dirname "$list")"
printf '1,0,2,1,0,2,1,0,2,1,0\r\n2,2,2,2,2,2,2,2,2,2,2\r\n0,0,0,0,0,0,0,0,0,0,0\r\n' > "$list"

mkdir -p "$shots"
export WINEPREFIX="${WINEPREFIX:-$build/wineprefix-desktop}"
# A new prefix takes its first minute to set itself up; not the window's time.
"$wine_run" cmd /c exit 0 >/dev/null 2>&1
status=0
drive_window "windows" "$list" "$shots" -- "$wine_run" "$folder/kujimate.exe" "$(winpath "$list")" || status=$?
[ "$status" -eq 0 ] || { echo "kujimate.exe ended with status $status"; exit 1; }
ini="$folder/SysData/KUJIMATE.ini"
[ -f "$ini" ] || { echo "KUJIMATE.ini was not written"; exit 1; }

if [ -n "$linux_build" ] && [ -x "$linux_build/bin/kujimate" ]; then
  linux="$work/linux/KUJIMATE"
  cmake --install "$linux_build" --prefix "$linux" >/dev/null
  status=0
  QT_QPA_PLATFORM=xcb drive_window "linux" "$list" "" -- "$linux/kujimate" "$list" || status=$?
  [ "$status" -eq 0 ] || { echo "the Linux window ended with status $status"; exit 1; }
  if ! cmp "$ini" "$linux/SysData/KUJIMATE.ini"; then
    echo "KUJIMATE.ini differs from the Linux window's:"
    od -c "$ini" | head -20
    od -c "$linux/SysData/KUJIMATE.ini" | head -20
    exit 1
  fi
fi
echo "window ok: caption, tabs, 終了 by keys, KUJIMATE.ini"
