#!/usr/bin/env bash
# Time from starting the program to its profile window appearing, on a private X display.
# Needs xvfb and xdotool. Usage: bench/startup.sh [RUNS]   (run after a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
app=build/src/app/mavo-kk
for t in Xvfb xdotool; do command -v $t >/dev/null || { echo "needs $t (apt-get install xvfb xdotool)"; exit 2; }; done
tmp=$(mktemp -d)
trap 'kill $xv 2>/dev/null; rm -rf "$tmp"' EXIT
# A display number no other X server holds.
d=$(( 500 + RANDOM % 400 ))
while [ -e /tmp/.X$d-lock ]; do d=$(( d + 1 )); done
Xvfb :$d -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 & xv=$!
sleep 1
export DISPLAY=:$d XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/share TMPDIR=$tmp
total=0
for i in $(seq "$runs"); do
    start=$(date +%s%N)
    "$app" >/dev/null 2>&1 & pid=$!
    until xdotool search --onlyvisible --name "4.60" >/dev/null 2>&1; do
        kill -0 $pid 2>/dev/null || { echo "the program ended before its window showed"; exit 1; }
        sleep 0.005
    done
    end=$(date +%s%N)
    kill $pid; wait $pid 2>/dev/null || true
    ms=$(( (end - start) / 1000000 ))
    total=$(( total + ms ))
    echo "run $i: $ms ms"
done
echo "mean: $(( total / runs )) ms to the profile window"
