#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset dev -DBRISKO_BUILD_TESTS=OFF -DBRISKO_BUILD_BENCHMARKS=OFF
cmake --build --preset dev -j "$(nproc)" --target brisko_dodizo
exec "./build/Brisko Dodizo" "$@"
