#!/usr/bin/env bash
# Time from starting the program to its profile window appearing, on a private X display,
# beside the floor: an empty Qt window (build/bench/kk_emptywindow) started the same way in
# the same run. Needs xvfb and xdotool. Usage: bench/startup.sh [RUNS]   (after a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
app=build/src/app/mavo-kk
floor=build/bench/kk_emptywindow
for t in Xvfb xdotool; do command -v $t >/dev/null || { echo "needs $t (apt-get install xvfb xdotool)"; exit 2; }; done
for b in "$app" "$floor"; do [ -x "$b" ] || { echo "build $b first (ninja -C build mavo-kk kk_emptywindow)"; exit 2; }; done
tmp=$(mktemp -d)
xv=
trap '[ -n "$xv" ] && kill $xv 2>/dev/null; rm -rf "$tmp"' EXIT
# A display number no other X server holds; -noreset keeps the server up between programs.
d=$(( 500 + RANDOM % 400 ))
while [ -e /tmp/.X$d-lock ]; do d=$(( d + 1 )); done
Xvfb :$d -screen 0 1280x900x24 -nolisten tcp -noreset >/dev/null 2>&1 & xv=$!
sleep 1
export DISPLAY=:$d XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/share TMPDIR=$tmp

# Milliseconds from starting $1 until a visible window titled $2 exists.
time_window() {
    local start end pid
    start=$(date +%s%N)
    "$1" >/dev/null 2>>"$tmp/log" & pid=$!
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
        kill -0 $pid 2>/dev/null || { echo "$1 ended before its window showed:" >&2; tail -5 "$tmp/log" >&2; exit 1; }
        sleep 0.005
    done
    end=$(date +%s%N)
    kill $pid; wait $pid 2>/dev/null || true
    echo $(( (end - start) / 1000000 ))
}

total=0
total_floor=0
for i in $(seq "$runs"); do
    f=$(time_window "$floor" "kk empty window")
    ms=$(time_window "$app" "4.60")
    total_floor=$(( total_floor + f ))
    total=$(( total + ms ))
    echo "run $i: $ms ms to the profile window, $f ms to an empty Qt window"
done
mean=$(( total / runs ))
mean_floor=$(( total_floor / runs ))
echo "mean: $mean ms to the profile window, $mean_floor ms to an empty Qt window (the floor)"
awk -v a="$total" -v f="$total_floor" 'BEGIN { if (f > 0) printf "start / floor: %.2fx\n", a / f }'
