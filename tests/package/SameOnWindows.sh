#!/usr/bin/env bash
# The Windows companion under wine and the Linux one answer the same inputs byte for byte:
# estimate, sort, check, dedupe, export, import, a file that is no singles file, and a
# download from the demo site on 127.0.0.1, stored as the Linux build stores it.
set -euo pipefail
linux_cli="$1"
demo_site="$2"
windows_cli="$3"
wine_run="$4"
source_dir="$5"
work="$(mktemp -d "${TMPDIR:-/tmp}/kujimate-same-XXXXXX")"
site_pid=""
cleanup() {
  if [ -n "$site_pid" ]; then kill "$site_pid" 2>/dev/null || true; wait "$site_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
for side in linux windows; do
  mkdir -p "$side/SysData"
  cp "$source_dir"/data/SysData/* "$side/SysData/"
done
cp "$source_dir"/tests/fixtures/drawdata/big1000_vote_812.xml vote.xml
cp "$source_dir"/tests/fixtures/drawdata/big1000_result_812.xml result.xml
# 3000 singles, repeats among them, CR LF as the window writes them.
awk 'BEGIN { x = 12345; for (i = 0; i < 3000; i++) { x = (x * 1103515245 + 12345) % 2147483648; s = x % 177147;
       if (i % 7 == 0) s = 34066; line = ""; for (g = 0; g < 11; g++) { line = line (g ? "," : "") (s % 3); s = int(s / 3) }
       printf "%s\r\n", line } }' > singles.csv
printf '1,0,2,1,0,2,1,0,2,1,0\r\n1,0,2,1,0,2,1,x,2,1,0\r\n' > bad.csv
printf '07:10210210210\r\n1021 0210 210\r\nNo.3:10210210213\r\n22222222222\r\n' > clip.txt

run() {  # side, output name, arguments...
  local side="$1" name="$2"
  shift 2
  local status=0
  if [ "$side" = linux ]; then
    "$linux_cli" --program-folder linux "$@" < "${STDIN:-/dev/null}" > "$side.$name.out" 2> "$side.$name.err" || status=$?
  else
    "$wine_run" "$windows_cli" --program-folder windows "$@" < "${STDIN:-/dev/null}" > "$side.$name.out" 2> "$side.$name.err" || status=$?
  fi
  echo "$status" > "$side.$name.status"
}
failed=0
compared=0
same() {  # name, arguments...: both sides, every byte of the answer and the status
  local name="$1"
  shift
  compared=$((compared + 1))
  run linux "$name" "$@"
  run windows "$name" "$@"
  for part in out err status; do
    if ! cmp -s "linux.$name.$part" "windows.$name.$part"; then
      echo "differs: $name ($part): $*"
      diff <(od -c "linux.$name.$part" | head -20) <(od -c "windows.$name.$part" | head -20) || true
      failed=1
    fi
  done
  [ -s "linux.$name.out" ] || [ -s "linux.$name.err" ] || { echo "no answer at all: $name"; failed=1; }
}

same estimate estimate --vote vote.xml singles.csv
same sort-money1 sort --key money1 --vote vote.xml singles.csv
same sort-money3-down sort --key money3 --descending --vote vote.xml singles.csv
same sort-grade sort --key grade --result result.xml singles.csv
same sort-mark sort --key mark1 singles.csv
same check check --result result.xml singles.csv
same check-reveal check --reveal 4 --result result.xml singles.csv
same dedupe dedupe singles.csv
same export-rows export rows singles.csv
same export-columns export columns singles.csv
STDIN=clip.txt same import import
same bad-file dedupe bad.csv
same missing-file estimate --vote vote.xml nothing.csv
same wrong-kind check --result vote.xml singles.csv

# The demo site on 127.0.0.1 points the Linux program folder at itself; the Windows one
# gets the same settings.
"$demo_site" --port-file port --program-folder linux --today 2025-03-12 > site.log 2>&1 &
site_pid=$!
for _ in $(seq 100); do [ -f port ] && break; sleep 0.1; done
[ -f port ] || { echo "the demo site did not start"; cat site.log; exit 1; }
cp linux/SysData/bigSettings.ini linux/SysData/KUJIMATE.ini windows/SysData/
for kind in schedule vote result; do
  for side in linux windows; do run "$side" "fetch-$kind" fetch "$kind" 1521; done
  for side in linux windows; do
    [ "$(cat "$side.fetch-$kind.status")" = 0 ] || { echo "fetch $kind failed on $side:"; cat "$side.fetch-$kind.err"; failed=1; }
  done
  stored="SysData/BIG1000_${kind^}/big1000_${kind}_1521.xml"
  if ! cmp "linux/$stored" "windows/$stored"; then
    echo "stored differently: $stored"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "the Windows companion answered as the Linux one: $compared commands, 3 downloads"
exit "$failed"
