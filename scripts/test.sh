#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests, the core tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

echo "== Build and unit tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTOLVER_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOLVER_WERROR=ON -DTOLVER_SANITIZE=ON \
  -DTOLVER_BUILD_BENCH=OFF -DTOLVER_BUILD_UI=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== Fuzzing the reader, the analysis and the design runs"
bash fuzz/run_fuzz.sh "${TOLVER_FUZZ_SECONDS:-120}"

echo "== Benchmark smoke runs"
for bench in tolver_bench timber_design_bench steel_design_bench; do
  ./build/"$bench" --benchmark_min_time=0.01 --benchmark_repetitions=1 >/dev/null
done

echo "== Final unit test summary"
ctest --test-dir build -j"$jobs" | tail -n 3
