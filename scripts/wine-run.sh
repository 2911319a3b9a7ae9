#!/usr/bin/env bash
# Runs a Windows program under wine64, headless, in a wine prefix of the build's own
# (WINEPREFIX, default build/windows/wineprefix), made on first use.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$here/build/windows/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEARCH=win64
# No window system unless a test asks for one (KUJIMATE_WINE_DISPLAY), and no mono or gecko
# installer dialogs.
export DISPLAY="${KUJIMATE_WINE_DISPLAY:-}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# The fonts every Japanese Windows has, mapped to this machine's IPA fonts (same metrics for
# ＭＳ ゴシック; the UI faces too, so wine's own dialogs show Japanese); without them wine falls
# back to odd faces.
fonts() {
  {
    printf '\xff\xfe'
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
      '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
      '"ＭＳ ゴシック"="IPAGothic"' '"MS Gothic"="IPAGothic"' '"ＭＳ Ｐゴシック"="IPAPGothic"' \
      '"MS PGothic"="IPAPGothic"' '"MS UI Gothic"="IPAPGothic"' '"Meiryo"="IPAPGothic"' \
      '"Yu Gothic UI"="IPAPGothic"' '"Tahoma"="IPAPGothic"' '"Segoe UI"="IPAPGothic"' '' |
      iconv -f UTF-8 -t UTF-16LE
  } > "$WINEPREFIX/kujimate-fonts.reg"
  DISPLAY= "$wine" regedit /S "Z:$(printf '%s' "$WINEPREFIX/kujimate-fonts.reg" | tr / '\\')" >/dev/null 2>&1
}
if [ ! -f "$WINEPREFIX/.kujimate-ready" ]; then
  mkdir -p "$WINEPREFIX"
  # Two first runs at once would build one prefix twice.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.kujimate-ready" ]; then
      [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
      fonts
      touch "$WINEPREFIX/.kujimate-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
