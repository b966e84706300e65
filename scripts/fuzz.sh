#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#   scripts/fuzz.sh [seconds per target]   (default 240)
# Crashing inputs land in build-fuzz/crashes/; turn each into a test case
# (the test suites build their fixtures themselves) before fixing it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --fuzz
seconds=${1:-240}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVKL_FUZZ=ON -DVKL_BUILD_TESTS=OFF -DVKL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_auditfile fuzz_keyimage fuzz_minisign fuzz_archiveorder make_seeds
mkdir -p build-fuzz/crashes
build-fuzz/bin/make_seeds build-fuzz/seeds
status=0
for target in fuzz_auditfile fuzz_keyimage fuzz_minisign fuzz_archiveorder; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  # The minisign files start from nothing: libFuzzer finds their short lines.
  if [[ -d build-fuzz/seeds/$target ]]; then cp -n build-fuzz/seeds/"$target"/* "$corpus"/; fi
  build-fuzz/bin/$target "$corpus" -max_total_time="$seconds" -max_len=140000 \
    -artifact_prefix=build-fuzz/crashes/$target- -print_final_stats=1 || status=1
done
exit $status
