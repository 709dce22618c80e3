#!/usr/bin/env bash
# Rewrites uses of the workspace's former public data members into its accessors:
#   ws.session.x      -> ws.session().x        (likewise services, productTables, products,
#                                               plan, statistics, options, online, lastFilledDay)
#   ws.sortAscending = !ws.sortAscending;  -> ws.setSortAscending(!ws.sortAscending());
#   ws.session.settings.x (read in a window) -> ws.settings().x
# The receivers are the names the code gives a workspace: ws, m_ws, workspace, ws().
# Safe to run again: a rewritten use is followed by "(" and no longer matches.
# Usage: scripts/dev/workspace-accessors.sh [FILE...]   (default: every source of src, tests,
# tools and bench). Run clang-format on the changed files afterwards.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(grep -rlE '\b(ws|m_ws|workspace)\b' src tests tools bench \
                             --include='*.cpp' --include='*.h' | grep -v '^src/session/workspace\.')
fi
[ ${#files[@]} -gt 0 ] || exit 0

# A workspace receiver: "ws." "m_ws." "ws->" "workspace." "workspace->" "ws()." (also "f.ws.").
RECV='(?<![\w])(?:(?:m_ws|ws|workspace)(?:\.|->)|ws\(\)\.)'

# 1. The shared sort direction: flips become the setter, then every read the getter.
perl -pi -e "s/(${RECV})sortAscending\s*=\s*!\s*\1sortAscending\s*;/\$1setSortAscending(!\$1sortAscending());/g" \
    "${files[@]}"
# The grids of the Meals page no longer take a reference to it: they ask the workspace.
perl -pi -e "s/(new (?:SearchPanel|DiaryGrid)\(.*?),\s*${RECV}sortAscending\b(?!\()/\$1/g" "${files[@]}"

# 2. Every other member becomes its accessor.
perl -pi -e "s/(${RECV})(services|session|productTables|products|plan|statistics|options|online|sortAscending|lastFilledDay)\b(?!\()/\$1\$2()/g" \
    "${files[@]}"

# 3. The windows read the settings through the const accessor; writes keep session().
#    A write is an assignment, an increment, a mutating call or an address taken.
for f in "${files[@]}"; do
    case "$f" in src/ui/*) ;; *) continue ;; esac
    perl -pi -e '
        s{(?<![\w&])((?:(?:m_ws|ws|workspace)(?:\.|->)|ws\(\)\.))session\(\)\.settings\.(\w++)((?:\[[^\]]*\]|\.\w++(?!\())*+)(?!\s*(?:[-+*/|&]?=(?!=)|\+\+|--|\.(?:append|prepend|insert|remove\w*|replace|clear|push_back|resize|fill|swap|take\w*|first\(\)\s*=|last\(\)\s*=)\b))}{$1settings().$2$3}g;
        s{(const ProfileSettings&\s*\w+\s*=\s*(?:(?:m_ws|ws|workspace)(?:\.|->)|ws\(\)\.))session\(\)\.settings\s*;}{$1settings();}g;
    ' "$f"
done

# 4. The two grids that held a reference to the sort direction now use the workspace's.
for f in "${files[@]}"; do
    case "$f" in
    src/ui/meals/DiaryGrid.h | src/ui/meals/SearchPanel.h)
        perl -0pi -e 's/\n    \/\/ `sortAscending` is the header-sort direction shared by the page.s grids\.//;
                      s/(Workspace& ws, (?:Clipboard& clipboard, )?)bool& sortAscending, /$1/;
                      s/\n    bool& m_sortAscending;//' "$f"
        ;;
    src/ui/meals/DiaryGrid.cpp | src/ui/meals/SearchPanel.cpp)
        perl -0pi -e 's/(Workspace& ws, (?:Clipboard& clipboard, )?)bool& sortAscending, /$1/;
                      s/, m_sortAscending\(sortAscending\)//;
                      s/( *)m_ws\.dayDiary\(\)\.sortByColumn\(col, m_sortAscending\);/$1bool ascending = m_ws.sortAscending();\n$1m_ws.dayDiary().sortByColumn(col, ascending);\n$1m_ws.setSortAscending(ascending);/;
                      s/m_sortAscending = !m_sortAscending;/m_ws.setSortAscending(!m_ws.sortAscending());/g;
                      s/\bm_sortAscending\b/m_ws.sortAscending()/g' "$f"
        ;;
    esac
done
