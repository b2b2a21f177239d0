#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang with libFuzzer and the sanitizers) and runs each one on a
# corpus seeded from the course's real files.
# Usage: scripts/fuzz.sh [--time SECONDS | --runs N] [--workers N] [target...]
#   targets:   movie_parser movie_loader course_params asset_tables (default: all four)
#   --time     seconds per target (default 20: the short run CI does)
#   --runs     inputs per target instead of a time, shared out among the workers
#              (a long run by hand: --runs 10000000 --workers 2)
#   --workers  processes per target, each with a log in build/fuzz/logs/<target> (default 1)
# The corpora grow in build/fuzz/corpus/<target>; a crash leaves its input in build/fuzz/crashes.
# course_params boots the course of COURSE_INSTALLATION, else of build/default (pictures and sounds too),
# else the fuzz build's own (movies and library only); its seeds are that course's movies.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
limit=(-max_total_time=20)
runs=
workers=1
targets=()
while (($#)); do
    case "$1" in
        --time) limit=(-max_total_time="$2"); shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --workers) workers="$2"; shift 2 ;;
        -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
        *) targets+=("$1"); shift ;;
    esac
done
((${#targets[@]})) || targets=(movie_parser movie_loader course_params asset_tables)
[[ -z "$runs" ]] || limit=(-runs="$(((runs + workers - 1) / workers))")

# As in scripts/setup.sh: paths under the clone's parent are made relative, so a clone at a new path (as
# on CI) hits what an earlier clone compiled.
if [[ -z "${CCACHE_BASEDIR:-}" ]]; then
    parent="$(dirname "$top")"
    [[ "$parent" == "/" ]] && parent="$top"
    export CCACHE_BASEDIR="$parent"
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${FUZZ_BUILD_JOBS:-8}"

out=build/fuzz
mkdir -p "$out/crashes"

# Seeds: every movie description of the sources (the build's sources folder holds the hand-made and the
# generated ones) and of a built installation, and the asset tables packed into the one-input form the
# table target reads ("@@ <table>" before each table).
sources=build/fuzz/sources
seed_movies() {
    local dir="$1"
    rm -rf "$dir" && mkdir -p "$dir"
    local n=0
    while IFS= read -r -d '' file; do
        cp "$file" "$dir/$((n++)).json"
    done < <(find library "$sources/content" tests/fixtures fuzz/seeds build/default/course/externalSWF -name '*.json' \
        -print0 2>/dev/null)
}
# The installed movies of the course the target boots.
course_installation() {
    if [[ -n "${COURSE_INSTALLATION:-}" ]]; then
        echo "$COURSE_INSTALLATION"
    elif [[ -f build/default/course/library.json ]]; then
        echo "$top/build/default/course"
    else
        echo "$top/$out/course"
    fi
}
seed_course() {
    local dir="$1" n=0
    rm -rf "$dir" && mkdir -p "$dir"
    while IFS= read -r -d '' file; do
        cp "$file" "$dir/$((n++)).json"
    done < <(find "$(course_installation)/externalSWF" -name root.json -print0)
}
# The longest seed, so that none is cut.
longest() {
    find "$1" -type f -printf '%s\n' | sort -n | tail -1
}
# The loader target knows only the platform's classes and its stand-ins: the course's class names become
# them, constants become numbers and records lose their type, so the real files still load there.
seed_loader() {
    seed_movies "$1"
    sed -E -i 's/"(vu|orvo)\.[A-Za-z0-9_.]+"/"fuzz.Component"/g; s/\{ *"\$(const|enum)": *"[^"]*" *\}/1/g;
        s/"\$record": *"[^"]*" *,?//g; s/"setProp"/"log"/g' "$1"/*.json
}
seed_tables() {
    local dir="$1" all="$1/all.txt"
    rm -rf "$dir" && mkdir -p "$dir"
    : >"$all"
    while IFS= read -r -d '' file; do
        local name="${file#"$sources"/assets/}"
        { echo "@@ $name"; cat "$file"; } >>"$all"
        { echo "@@ $name"; cat "$file"; } >"$dir/$(echo "$name" | tr / _)"
    done < <(find "$sources/assets" -type f \( -name '*.txt' -o -name '*.tune' -o -name '*.script' \) -print0 | sort -z)
}

for target in "${targets[@]}"; do
    bin="$out/fuzz/fuzz_$target"
    seeds="$out/seeds/$target"
    corpus="$out/corpus/$target"
    mkdir -p "$corpus"
    case "$target" in
        asset_tables) seed_tables "$seeds"; dict=fuzz/tables.dict ;;
        movie_loader) seed_loader "$seeds"; dict=fuzz/movie.dict ;;
        course_params) seed_course "$seeds"; dict=fuzz/movie.dict; export COURSE_INSTALLATION="$(course_installation)" ;;
        *) seed_movies "$seeds"; dict=fuzz/movie.dict ;;
    esac
    args=("${limit[@]}" -dict="$top/$dict" -max_len="${FUZZ_MAX_LEN:-$(longest "$seeds")}" -timeout=10 -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix="$top/$out/crashes/$target-")
    echo "== fuzzing $target (${limit[*]}, $workers worker(s))"
    # As in the sanitizer preset: the font stack's own caches, which it never hands back, are not leaks.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$top/tests/support/lsan.supp:print_suppressions=0"
    if ((workers > 1)); then
        logs="$out/logs/$target"
        rm -rf "$logs" && mkdir -p "$logs"
        (cd "$logs" && "$top/$bin" "${args[@]}" -jobs="$workers" -workers="$workers" "$top/$corpus" "$top/$seeds")
        grep -h "^Done" "$logs"/fuzz-*.log
        ! grep -l "ERROR:\|deadly signal" "$logs"/fuzz-*.log
    else
        "$bin" "${args[@]}" "$corpus" "$seeds"
    fi
done
echo "== fuzzing passed: ${targets[*]}"
