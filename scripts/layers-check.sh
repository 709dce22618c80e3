#!/usr/bin/env bash
# Fails when a domain folder includes a folder above it, or when a window saves a file or
# announces an edit itself instead of calling its feature owner.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(core foods training health diary features sync session)
status=0
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo 99; }
for dir in "${layers[@]}"; do
    [ -d "src/$dir" ] || continue
    mine=$(rank "$dir")
    while IFS= read -r hit; do
        file=${hit%%:*}
        target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$hit")
        [ "$(rank "$target")" -gt "$mine" ] && { echo "layers: $file includes $target/ (above $dir/)"; status=1; }
    done < <(grep -rHE '^#include "[a-z]+/' "src/$dir" || true)
done
# A window calls an owner's operation; the owner saves and emits.
if grep -rnE '\b(saveDay|recalcAndSave|writeTextFile|writeDayComment|dayWasEdited)\(' src/ui; then
    echo "layers: a window saves or announces an edit itself (above)"
    status=1
fi
[ "$status" = 0 ] && echo "layers check: domain folders in order, windows call owners"
exit "$status"
