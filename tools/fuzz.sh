#!/usr/bin/env bash
# Fuzzes one reader for a while: tools/fuzz.sh TARGET SECONDS
# Targets are the files tests/fuzz/fuzz_TARGET.cpp; findings land in build-fuzz/findings/TARGET/.
exec "$(dirname "$0")/../scripts/reliability.sh" run "$@"
