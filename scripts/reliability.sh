#!/usr/bin/env bash
# Fuzzing of the readers of stored text with libFuzzer (clang), in the build tree build-fuzz.
#   scripts/reliability.sh short           every target a few seconds (KK_FUZZ_SECONDS, 4)
#   scripts/reliability.sh run TARGET SECS one target long (tools/fuzz.sh)
# Without clang++ or libFuzzer the short run is skipped with a message.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"

fuzz_available() {
    command -v clang++ >/dev/null || { echo "fuzzing skipped: clang++ is not installed"; return 1; }
    local probe
    probe=$(mktemp -d)
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' > "$probe/p.cpp"
    if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
        rm -rf "$probe"
        echo "fuzzing skipped: clang++ cannot link libFuzzer (-fsanitize=fuzzer)"
        return 1
    fi
    rm -rf "$probe"
}

fuzz_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DKK_FUZZ=ON >/dev/null
    fi
    cmake --build "$build" -j 2 >/dev/null
}

fuzz_targets() {
    ls "$root"/tests/fuzz/fuzz_*.cpp | sed 's|.*/fuzz_\(.*\)\.cpp|\1|'
}

# Runs TARGET for SECS seconds from its seed corpus; a crash, hang, leak or sanitizer report
# fails with the input kept in build-fuzz/findings/TARGET/.
fuzz_run() {
    local target=$1 secs=$2
    local bin="$build/tests/fuzz/kk_fuzz_$target" work="$build/corpus/$target" findings="$build/findings/$target"
    local log="$build/logs/$target.log"
    mkdir -p "$work" "$findings" "$build/logs"
    local status=0
    nice -n 19 "$bin" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ "$status" -ne 0 ]; then
        echo "fuzz $target: FINDING after ${runs:-?} executions (log $log, input in $findings/)"
        grep -m 5 -E 'ERROR|runtime error|property failed|SUMMARY' "$log" || true
        return 1
    fi
    echo "fuzz $target: ${runs:-?} executions in $secs s, no findings"
    echo "$(date -u +%FT%TZ) $target ${runs:-0} $secs" >> "$build/fuzz-stats.txt"
}

case "${1:-short}" in
short)
    fuzz_available || exit 0
    fuzz_build
    failed=0
    for t in $(fuzz_targets); do
        fuzz_run "$t" "${KK_FUZZ_SECONDS:-4}" || failed=1
    done
    exit $failed
    ;;
run)
    [ $# -eq 3 ] || { echo "usage: $0 run TARGET SECONDS (targets: $(fuzz_targets | tr '\n' ' '))" >&2; exit 2; }
    fuzz_available || exit 1
    fuzz_build
    fuzz_run "$2" "$3"
    ;;
*)
    echo "usage: $0 [short | run TARGET SECONDS]" >&2
    exit 2
    ;;
esac
