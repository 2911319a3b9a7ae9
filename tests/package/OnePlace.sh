#!/usr/bin/env bash
# What has one place in src/ stays there; each stray use is named by file and line.
# - The process-wide hooks are installed by the services object only (and a reporter
#   scope stands in for the reporter): no other caller of their setters in src, tests,
#   bench, fuzz or tools.
# - POSIX-only calls live in the *Posix.cpp files of src/support (the C runtime's headers
#   of the same names also in its *Windows.cpp files).
# - Sizes are scaled to the display by ui/gui/DisplayScale only.
set -uo pipefail
root="$1"
cd "$root"
status=0
stray() {  # pattern, allowed-files regex, what; then the folders to search
  local pattern="$1" allowed="$2" what="$3"
  shift 3
  local hits
  hits="$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$@" | grep -vE "^($allowed):" )"
  if [ -n "$hits" ]; then
    while IFS= read -r line; do echo "$line: $what"; done <<<"$hits"
    status=1
  fi
}
stray '\b(SetReporter|SetClock|SetProgramFolder|SetLogicalDpiSource|SetPageParserFactory|SetWinInetLog|SetOpener|SetScript|SetBlockingRunner)\(' \
  'src/shell/Services\.cpp|src/shell/gui/GuiServices\.cpp|src/support/Report\.(h|cpp)|src/support/Clock\.(h|cpp)|src/support/basStandard\.(h|cpp)|src/support/clsFileSystemObject\.(h|cpp)|src/drawdata/PageParsers\.(h|cpp)|src/site/WinInetLog\.(h|cpp)|src/shell/clsShell\.(h|cpp)|src/shell/gui/clsCommonDialog\.(h|cpp)|src/support/BlockingWork\.(h|cpp)' \
  'a process-wide hook set outside the services object (shell/Services.h)' src tests bench fuzz tools
stray '::(open|read|stat|lstat|fstat|fnmatch|access|readlink|geteuid|getuid)\(|/proc/self/exe|#include <(unistd|fcntl|fnmatch|dirent)\.h>|#include <sys/' \
  'src/support/[A-Za-z]+(Posix|Windows)\.cpp' 'a POSIX-only call outside the *Posix.cpp files of src/support' src
stray '\bDpiPixel[XY]\(' 'src/ui/gui/DisplayScale\.cpp|src/support/basStandard\.(h|cpp)' \
  'a display scaling outside ui/gui/DisplayScale (Sx, Sy, SxFloor, SyFloor)' src
exit $status
