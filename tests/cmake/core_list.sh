#!/usr/bin/env bash
# The list of the core's files stops the configure, naming the file, when a listed file is
# missing, when a folder of core files holds one it does not list, and when a core test in a
# folder that mixes core and window tests is left out of it. Each case configures a throwaway
# tree: a copy of cmake/CoreSources.cmake, empty files for the paths it lists, and a project
# that includes it.
# Usage: core_list.sh <source folder> <cmake>
set -euo pipefail
source_dir=$1
cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A fresh tree as the list stands.
make_tree() {
    local tree=$1
    mkdir -p "$tree/cmake"
    cp "$source_dir/cmake/CoreSources.cmake" "$tree/cmake/"
    local listed
    listed=$(grep -E '^[[:space:]]+(src|tests)/[^[:space:]]+\.cpp$' "$tree/cmake/CoreSources.cmake")
    [[ $listed == *tests/casting/engine_test.cpp* ]] || fail "the list does not name tests/casting/engine_test.cpp"
    for path in $listed; do
        mkdir -p "$tree/$(dirname "$path")"
        : >"$tree/$path"
    done
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(corelist NONE)\ninclude(cmake/CoreSources.cmake)\n' \
        >"$tree/CMakeLists.txt"
}

unlist() { sed -i "\|^[[:space:]]*$2\$|d" "$1/cmake/CoreSources.cmake"; }

# name | what is done to the tree | the file the configure names when it stops (none: it passes)
cases=(
    "as it stands|:|"
    "engine's test left out|unlist \$tree tests/casting/engine_test.cpp|tests/casting/engine_test.cpp"
    "reading file's test left out|unlist \$tree tests/shell/readingfile_test.cpp|tests/shell/readingfile_test.cpp"
    "placement's test left out|unlist \$tree tests/manual/placement_test.cpp|tests/manual/placement_test.cpp"
    "a window test beside the core tests|: >\$tree/tests/casting/cardtable_test.cpp|"
    "engine's test left out and gone|unlist \$tree tests/casting/engine_test.cpp; rm \$tree/tests/casting/engine_test.cpp|"
    "a listed source missing|rm \$tree/src/casting/engine.cpp|src/casting/engine.cpp"
    "an unlisted file among the core's sources|: >\$tree/src/state/other.cpp|src/state/other.cpp"
    "an unlisted file among the core's tests|: >\$tree/tests/catalogue/other_test.cpp|tests/catalogue/other_test.cpp"
)

n=0
for c in "${cases[@]}"; do
    IFS='|' read -r name change named <<<"$c"
    tree=$work/tree-$((n += 1))
    make_tree "$tree"
    eval "$change"
    if "$cmake" -S "$tree" -B "$tree/build" >"$tree.log" 2>&1; then
        [[ -z $named ]] || fail "$name: the configure passed; it should stop naming $named"
    else
        [[ -n $named ]] || { cat "$tree.log" >&2; fail "$name: the configure stopped"; }
        grep -q "$named" "$tree.log" || { cat "$tree.log" >&2; fail "$name: the configure stopped without naming $named"; }
    fi
    echo "ok: $name"
done
