# Sourced by the tests that drive the real window: a virtual X server of their own, keys sent
# as a person types them (xdotool), the window found by its caption, screenshots.

# Starts Xvfb on a free display number.
desktop_start() {
  local fifo="$1/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$fifo" >/dev/null 2>&1 &
  DESKTOP_XVFB=$!
  local n
  read -r -t 30 n <"$fifo" || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$n" KUJIMATE_WINE_DISPLAY=":$n"
}

desktop_stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "${WINEPREFIX:-}" ]; then
    WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  fi
  [ -n "${DESKTOP_XVFB:-}" ] && kill "$DESKTOP_XVFB" 2>/dev/null || true
}

# A Linux path as the Windows programs under wine see it (drive Z: is /).
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }

# The first window whose caption holds the text, waiting up to $2 seconds.
find_window() {
  local text="$1" wait="${2:-120}" i id
  for ((i = 0; i < wait * 2; i++)); do
    id=$(xdotool search --onlyvisible --name "$text" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}

keys() {
  local k
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep 0.4
  done
}

# drive_window NAME LIST SHOTS -- COMMAND...: starts the window with the list, finds it by
# the list's name in its caption, photographs each tab into SHOTS (when given) as
# NAME-home.png, NAME-single.png, NAME-check.png, then ends it by File > 終了 with the keys
# Alt+F, X. Returns the program's exit status.
drive_window() {
  local name="$1" list="$2" shots="$3"
  shift 4
  "$@" >"$(dirname "$list")/$name.log" 2>&1 &
  local pid=$!
  local caption
  caption="\\[$(basename "$list" | sed 's/\./\\./g')\\]"
  local id
  if ! id=$(find_window "$caption" 180); then
    echo "no window with \"$(basename "$list")\" in its caption; windows on the screen:"
    xwininfo -root -tree | grep -E '"' | head -20
    echo "what the program printed:"
    head -40 "$(dirname "$list")/$name.log"
    kill "$pid" 2>/dev/null || true
    return 90
  fi
  echo "$name window: $(xdotool getwindowname "$id")"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" || true
  sleep 2
  if [ -n "$shots" ]; then
    local tab shot
    for tab in 1:home 2:single 3:check; do
      keys "ctrl+${tab%%:*}"
      sleep 2
      shot="$shots/$name-${tab#*:}.png"
      import -window "$id" "$shot"
    done
    keys ctrl+1
  fi
  keys alt+f x
  local i
  for ((i = 0; i < 120; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the window did not close after File > 終了; windows on the screen:"
    xwininfo -root -tree | grep -E '"' | head -20
    kill "$pid" 2>/dev/null || true
    return 91
  fi
  wait "$pid"
}
