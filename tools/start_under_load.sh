#!/bin/bash
# Starts the real program many times while busy processes hold every core, and counts the
# starts that crash. Each start runs on a private X server (Xvfb) with its own user folder,
# runtime folder and temporary folder, as a desktop launch does (DESKTOP_STARTUP_ID set); once
# the backdrop and the login screen are on the screen it is sent Esc, which closes the login and
# ends the program by itself. A start ending by a signal is a crash; one still running after
# two minutes is counted as hung and killed.
#   tools/start_under_load.sh [starts (default 2000)] [program (default build-rel/app/skolitor)]
# Environment: BUSY (busy processes, default 8), SLOTS (X servers starting in turn, default 4),
# CHECK_THREADS=0 to leave out the first start under gdb (tools/start_threads.py), which tells
# what the threads of the start do before the application object exists.
# Needs: xvfb, xdotool, gdb. The program is built by bench/e2e.sh (or cmake --build build-rel
# --target skolitor app_folder skin_pack).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-2000}
program=${2:-$here/build-rel/app/skolitor}
busy=${BUSY:-8}
slots=${SLOTS:-4}
[[ -x $program ]] || { echo "start_under_load: no program at $program" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "start_under_load: $tool is missing (scripts/deps.sh)" >&2; exit 2; }
done
work=$(mktemp -d /tmp/skolitor-starts.XXXXXX)
pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  # What the failed starts printed stays for whoever looks into them.
  if compgen -G "$work/failed-*" >/dev/null; then
    echo "start_under_load: the output of the failed starts is in $work" >&2
  else
    rm -rf "$work"
  fi
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# A private X server; its display number on stdout once it takes connections.
start_x() {
  local dir=$1
  mkfifo "$dir/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/displayfd" >/dev/null 2>&1 &
  echo $! >"$dir/xvfb.pid"
  local number=""
  read -r number <"$dir/displayfd"
  echo "$number"
}

# One start on display $1 with folders under $2 (command prefix in the rest); prints its wait
# status as "exit N", "signal N" or "hung", and "before the login" when it ended before the
# login screen was there.
one_start() {
  local display=$1 dir=$2 n=$3
  shift 3
  env DISPLAY=":$display" QT_QPA_PLATFORM=xcb SKOLITOR_HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" \
    TMPDIR="$dir/tmp" DESKTOP_STARTUP_ID="skolitor-start-${n}_TIME0" "$@" >"$dir/out.txt" 2>&1 &
  local pid=$! polls=0 login=" before the login"
  while kill -0 "$pid" 2>/dev/null; do
    # The backdrop and the login on the screen: Esc goes to the login, under the pointer.
    if (( $(DISPLAY=:$display xdotool search --onlyvisible --class skolitor 2>/dev/null | wc -l) >= 2 )); then
      DISPLAY=:$display xdotool key Escape 2>/dev/null
      login=""
    fi
    sleep 0.1
    if (( ++polls > 1200 )); then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      echo "hung$login"
      return
    fi
  done
  wait "$pid"
  local status=$?
  if (( status > 128 )); then echo "signal $((status - 128))$login"; else echo "exit $status$login"; fi
}

run_slot() {
  local slot=$1 count=$2 dir=$work/slot$1
  mkdir -p "$dir/home" "$dir/run" "$dir/tmp"
  chmod 700 "$dir/run"
  local display
  display=$(start_x "$dir")
  for ((i = 0; i < count; i++)); do
    local result
    result=$(one_start "$display" "$dir" "$slot.$i" "$program")
    echo "$result" >>"$work/results"
    if [[ $result != "exit 0" ]]; then
      cp "$dir/out.txt" "$work/failed-$slot-$i.txt"
      echo "start_under_load: start $slot.$i: $result" >&2
    fi
  done
  kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
}

if [[ ${CHECK_THREADS:-1} != 0 ]] && command -v gdb >/dev/null; then
  echo "start_under_load: one start under gdb: what the threads of the start do before the application object"
  dir=$work/gdb
  mkdir -p "$dir/home" "$dir/run" "$dir/tmp"
  chmod 700 "$dir/run"
  display=$(start_x "$dir")
  one_start "$display" "$dir" gdb gdb -q -batch -x "$here/tools/start_threads.py" --args "$program" >/dev/null
  grep '^start-threads:' "$dir/out.txt"
  kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
fi

for ((b = 0; b < busy; b++)); do
  ( while :; do :; done ) &
  pids+=($!)
done
echo "start_under_load: $starts starts on $slots X servers, $busy busy processes"
per=$(( (starts + slots - 1) / slots ))
slot_pids=()
for ((s = 0; s < slots; s++)); do
  count=$(( starts - s * per < per ? starts - s * per : per ))
  (( count > 0 )) || continue
  run_slot "$s" "$count" &
  slot_pids+=($!)
  pids+=($!)
done
wait "${slot_pids[@]}"
total=$(wc -l <"$work/results")
crashed=$(grep -c '^signal' "$work/results")
hung=$(grep -c '^hung' "$work/results")
clean=$(grep -c '^exit 0$' "$work/results")
echo "start_under_load: $total starts: $clean showed the login and ended by themselves, $crashed crashed" \
     "(a signal), $hung hung, $((total - clean - crashed - hung)) ended otherwise"
grep -v '^exit 0$' "$work/results" | sort | uniq -c
(( crashed == 0 && hung == 0 && clean == total ))
