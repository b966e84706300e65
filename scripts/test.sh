#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
#   scripts/test.sh             release-with-debug-info build in build/
#   scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh "$@"

build=build
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
  build=build-asan
  opts=(-DCMAKE_BUILD_TYPE=Debug -DVKL_SANITIZE=ON -DVKL_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$build" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
# Every test passes the first time or has found something: no repeats.
ctest --output-on-failure -j"$(nproc)"
