#!/usr/bin/env bash
# Builds the application and starts it. By default the demo executable runs
# over a simulated lock installation, so the tool can be tried without
# hardware; pass --real to start the production executable for real interfaces.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [[ "${1:-}" == "--real" ]]; then
  exec build/bin/vkl-audit
fi
exec build/bin/vkl-audit-demo
