#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) and runs each one for a bounded
# time, starting from the corpus kept in tests/fuzz/corpus. Inputs that reach new code are
# merged back into that corpus, which fuzz_corpus_test replays in CI; a failing input stops
# the script with the input saved under build/fuzz/findings.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(command_line journal prefs_open scene_file)

scripts/setup.sh fuzz
findings=build/fuzz/findings
mkdir -p "$findings"
status=0
for target in "${targets[@]}"; do
    exe=build/fuzz/tests/fuzz/${target}_fuzz
    corpus=tests/fuzz/corpus/$target
    work=build/fuzz/work-$target
    rm -rf "$work"
    mkdir -p "$work"
    extra=()
    [ -f "tests/fuzz/$target.dict" ] && extra+=("-dict=tests/fuzz/$target.dict")
    echo "== $target: $seconds s"
    if ! "$exe" "${extra[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        "$work" "$corpus" 2>"build/fuzz/$target.log"; then
        tail -n 40 "build/fuzz/$target.log" >&2
        echo "fuzz: $target failed on an input kept in $findings" >&2
        status=1
        continue
    fi
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)' \
        "build/fuzz/$target.log" || true
    before=$(find "$corpus" -type f | wc -l)
    "$exe" -merge=1 "${extra[@]}" -max_len=4096 "$corpus" "$work" >/dev/null 2>&1
    echo "corpus $corpus: $before -> $(find "$corpus" -type f | wc -l) inputs"
done
exit $status
