#!/usr/bin/env bash
# Builds the program and starts it on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tolver-cli >/dev/null
example="${1:-examples/palkki.TVR}"
exec ./build/tolver-cli analyse "$example" "${@:2}"
