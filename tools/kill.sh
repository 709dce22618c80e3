#!/usr/bin/env bash
# Crash test of every save path with many kills: tools/kill.sh [KILLS] [PATH...]
# KILLS defaults to 1000; PATH names a save path (settings, day, userbase ...), all when none.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
shift || true
cmake --build build -j2 --target tst_reliability kk_savechild >/dev/null
rows=()
for p in "$@"; do rows+=("filesAreOldOrNewAfterKill:$p"); done
# A thousand kills take longer than the five minutes Qt Test gives a test function.
QTEST_FUNCTION_TIMEOUT=7200000 KK_KILLS=$kills QT_QPA_PLATFORM=offscreen nice -n 19 build/tests/tst_reliability "${rows[@]}"
