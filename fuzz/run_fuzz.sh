#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them for a bounded time on a
# copy of the seed corpus: the project-file reader for the given seconds and
# the analysis of read files for half of them.
# Usage: fuzz/run_fuzz.sh [seconds]   (default 60)
# Crash inputs are kept in fuzz-out/. Exits non-zero when a crash is found.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVER_BUILD_FUZZ=ON -DTOLVER_BUILD_UI=OFF -DTOLVER_BUILD_BENCH=OFF -DTOLVER_BUILD_CLI=OFF >/dev/null
cmake --build "$build" -j2 --target project_file_fuzz analysis_fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$root/fuzz-out"
cp "$root"/fuzz/corpus/* "$work/corpus/"

"$build/project_file_fuzz" -max_len=4096 -max_total_time="$seconds" -timeout=10 \
  -artifact_prefix="$root/fuzz-out/" "$work/corpus"
"$build/analysis_fuzz" -max_len=4096 -max_total_time="$((seconds / 2))" -timeout=10 \
  -artifact_prefix="$root/fuzz-out/" "$work/corpus"
