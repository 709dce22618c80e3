#!/usr/bin/env bash
# Load run of mavo-server on both stores: SQLite in a temporary file and PostgreSQL in a
# throw-away cluster (pg_virtualenv), each once plainly and once with the server killed
# half-way. Prints a table; exits non-zero when a request failed or an upload was lost.
#   bench/server-load.sh [BUILD_DIR] [-- server_load options, e.g. --clients 10 --rounds 5]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
    build=$(cd "$1" && pwd)
    shift
fi
[ "${1:-}" = "--" ] && shift
extra=("$@")

cmake --build "$build" --target server_load >/dev/null
load="$build/bench/server_load"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

status=0
run() { "$load" "$@" "${extra[@]}" | tee -a results.txt || status=1; }

run --db "sqlite:$work/plain.sqlite"
run --db "sqlite:$work/kill.sqlite" --kill
if command -v pg_virtualenv >/dev/null; then
    # As root the cluster runs as the postgres user; -t keeps it in a temporary folder.
    pg_virtualenv -t bash -c '
        "$0" --db postgresql: "${@}" && "$0" --db postgresql: --kill "${@}"' \
        "$load" "${extra[@]}" | tee -a results.txt || status=1
else
    echo "pg_virtualenv is missing (package postgresql-common): PostgreSQL skipped" >&2
    status=1
fi

echo
printf '%-18s %9s %8s %9s %9s %9s %7s %5s\n' store requests seconds "req/s" "p50 ms" "p99 ms" failed lost
grep '^RESULT' results.txt | sed 's/^RESULT //' | while read -r line; do
    declare -A v=()
    for pair in $line; do v[${pair%%=*}]=${pair#*=}; done
    printf '%-18s %9s %8s %9s %9s %9s %7s %5s\n' "${v[label]}" "${v[requests]}" "${v[seconds]}" \
        "${v[rps]}" "${v[p50_ms]}" "${v[p99_ms]}" "${v[failed]}" "${v[lost]}"
done
exit $status
