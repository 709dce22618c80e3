#!/usr/bin/env bash
# Time of "mavo-kk-cli day PROFILE --totals" on a profile of 3,650 days, start to exit,
# beside the floor: the same binary's "--version" (process start, Qt Core, the static
# domain library), run the same way in the same run. The command must stay within 50 ms.
# Usage: bench/cli.sh [RUNS]   (after a Release build: ninja -C build mavo-kk-cli kk_demo_profile)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
cli=build/src/cli/mavo-kk-cli
demo=build/tools/kk_demo_profile
for b in "$cli" "$demo"; do [ -x "$b" ] || { echo "build $b first (ninja -C build mavo-kk-cli kk_demo_profile)"; exit 2; }; done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# No machine store of the user and no running program are consulted.
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/share TMPDIR=$tmp
"$demo" "$tmp/nk" Демо 3650 2 >/dev/null
days=$(ls "$tmp/nk/Демо" | grep -c '^[0-9][0-9]\.[0-9][0-9]\.[0-9]\{4\}\.txt$')

# Milliseconds (with tenths) of one run of the arguments.
time_run() {
    local start end
    start=$(date +%s%N)
    "$cli" "$@" >/dev/null
    end=$(date +%s%N)
    echo $(( (end - start) / 100000 ))
}

# The median of the numbers on stdin.
median() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 10 }'; }

"$cli" --data-dir "$tmp/nk" day Демо --totals >/dev/null # warm the file cache
: >"$tmp/floor"; : >"$tmp/totals"
for i in $(seq "$runs"); do
    time_run --version >>"$tmp/floor"
    time_run --data-dir "$tmp/nk" day Демо --totals >>"$tmp/totals"
done
floor=$(median <"$tmp/floor")
totals=$(median <"$tmp/totals")
echo "profile: $days day files; $runs runs each, medians"
echo "floor (--version):        $floor ms"
echo "day PROFILE --totals:     $totals ms"
awk -v t="$totals" -v f="$floor" 'BEGIN { printf "above the floor:          %.1f ms\n", t - f;
                                          if (t > 50) { print "over the 50 ms limit"; exit 1 } }'
