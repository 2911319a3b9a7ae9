#!/usr/bin/env bash
# The Windows copies as a player gets them, in a wine prefix of their own whose user name
# holds Japanese letters:
# - the portable ZIP holds exactly the programs, the Qt and runtime DLLs, the plugins, Qt's
#   Japanese texts and the dictionaries, and stays within its size;
# - the setup program installs silently for the user (no administrator) into
#   %LOCALAPPDATA%\Programs\KUJIMATE, every file checked, with the Start-menu entry, "Open
#   with" for .csv and the entry in the system's programs; the installed window starts with a
#   list and closes with status 0;
# - a second run upgrades in place and keeps the user's lists;
# - the uninstaller refuses while the program runs and leaves the folder whole;
# - the uninstaller then removes everything but UserData.
# An installer that fails under wine can still exit 0, so files are checked, not statuses.
#   WindowsSetup.sh WINDOWS_BUILD CPACK WINE_RUN
set -euo pipefail
build="$(cd "$1" && pwd)"
cpack_cmd="$2"
wine_run="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/WindowsDesktop.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/kujimate-setup-XXXXXX")"
export WINEPREFIX="$work/prefix"
desktop_start "$work"
trap 'desktop_stop; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
settle() { /usr/lib/wine/wineserver -w; }

"$cpack_cmd" --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
zip="$(ls "$work"/out/kujimate-*-windows-x86_64.zip)"
setup="$(ls "$work"/out/kujimate-*-setup.exe)"
max_zip=$((40 * 1024 * 1024)) max_setup=$((25 * 1024 * 1024))
[ "$(stat -c %s "$zip")" -le $max_zip ] || fail "the ZIP is larger than 40 MB: $(stat -c %s "$zip")"
[ "$(stat -c %s "$setup")" -le $max_setup ] || fail "the setup program is larger than 25 MB: $(stat -c %s "$setup")"
echo "sizes: $(basename "$zip") $(stat -c %s "$zip") bytes, $(basename "$setup") $(stat -c %s "$setup") bytes"

# What a copy holds, and nothing else.
expected="$(cat <<'EOF'
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
SysData/J1J2.dat
SysData/TeamName.dat
SysData/TeamName1.dat
SysData/TeamName2.dat
kujimate-cli.exe
kujimate.exe
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
platforms/qwindows.dll
styles/qwindowsvistastyle.dll
translations/qtbase_ja.qm
EOF
)"
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
top="$(ls -d "$work"/zip/kujimate-*)"
got="$(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
[ "$got" = "$expected" ] || fail "the ZIP holds:
$got
expected:
$expected"

USER=くじ太郎 LOGNAME=くじ太郎 "$wine_run" cmd /c exit 0 >/dev/null 2>&1
settle
user_dir="$WINEPREFIX/drive_c/users/くじ太郎"
[ -d "$user_dir" ] || fail "the prefix has no user くじ太郎"
installed="$user_dir/AppData/Local/Programs/KUJIMATE"
export USER=くじ太郎 LOGNAME=くじ太郎

"$wine_run" "$setup" /S >/dev/null 2>&1 || true
settle
while IFS= read -r f; do
  [ -f "$installed/$f" ] || fail "not installed: $f"
  cmp -s "$installed/$f" "$top/$f" || fail "installed $f differs from the ZIP's"
done <<<"$expected"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
startmenu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/KUJIMATE.lnk"
[ -f "$startmenu" ] || fail "no Start-menu entry"
reg="$WINEPREFIX/user.reg"
grep -q '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\KUJIMATE\]' "$reg" ||
  fail "not listed in the system's programs"
grep -q '^\[Software\\\\Classes\\\\.csv\\\\OpenWithProgids\]' "$reg" || fail "no Open with for .csv"
grep -q '^\[Software\\\\Classes\\\\KUJIMATE.SinglesFile\\\\shell\\\\open\\\\command\]' "$reg" ||
  fail "no open command for singles files"
echo "installed into $(basename "$(dirname "$(dirname "$(dirname "$installed")")")")/…/Programs/KUJIMATE"

# The installed window, as a player starts it.
list="$work/一覧/KMATE-1521.csv"
mkdir -p "$(dirname "$list")"
printf '1,0,2,1,0,2,1,0,2,1,0\r\n' > "$list"
status=0
drive_window installed "$list" "" -- "$wine_run" "$installed/kujimate.exe" "$(winpath "$list")" || status=$?
[ "$status" -eq 0 ] || fail "the installed window ended with status $status"
[ -f "$installed/SysData/KUJIMATE.ini" ] || fail "the installed window wrote no KUJIMATE.ini"
[ -d "$installed/UserData/KUJIMATE" ] || fail "the installed window made no UserData folder"
settle

# Installed again over itself: the user's lists stay.
printf '2,2,2,2,2,2,2,2,2,2,2\r\n' > "$installed/UserData/KUJIMATE/KMATE-1522.csv"
"$wine_run" "$setup" /S >/dev/null 2>&1 || true
settle
[ -f "$installed/UserData/KUJIMATE/KMATE-1522.csv" ] || fail "the second installation lost the user's list"
[ -f "$installed/kujimate.exe" ] || fail "the second installation lost the program"

# The uninstaller while the program runs: it says so and leaves every file.
"$wine_run" "$installed/kujimate.exe" "$(winpath "$list")" >/dev/null 2>&1 &
running=$!
find_window '\[KMATE-1521\.csv\]' 180 >/dev/null || fail "the installed window did not start again"
status=0
"$wine_run" "$installed/uninstall.exe" /S "_?=$(winpath "$installed")" >/dev/null 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the uninstaller went on while the program ran"
while IFS= read -r f; do
  [ -f "$installed/$f" ] || fail "the refused uninstallation removed $f"
done <<<"$expected"
id=$(find_window '\[KMATE-1521\.csv\]' 10)
xdotool windowfocus "$id" 2>/dev/null || true
sleep 1
keys alt+f x
wait "$running" || fail "the program ended badly after the refused uninstallation"
settle

# The uninstaller: everything goes but the user's lists.
"$wine_run" "$installed/uninstall.exe" /S >/dev/null 2>&1 || true
settle
left="$(cd "$installed" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)"
[ -f "$installed/UserData/KUJIMATE/KMATE-1522.csv" ] && [ -z "$(grep -v '^UserData' <<<"$left")" ] ||
  fail "after the uninstallation the folder holds:
$left"
[ ! -e "$startmenu" ] || fail "the Start-menu entry stayed"
! grep -q '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\KUJIMATE\]' "$WINEPREFIX/user.reg" ||
  fail "still listed in the system's programs"
echo "setup ok: installed, started, upgraded, refused while running, uninstalled keeping UserData"
