#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, checks that every source file keeps the
# project's format, builds everything (program, tests, benchmarks) with
# warnings as errors and runs every test headless, once in the debug build
# and once under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Every C++ file, as clang-format 14 formats it with .clang-format: the
# tracked ones in a clone, all but the build folders in an unpacked copy.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror
echo "Format check passed."

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

if [ "${BRISKO_SKIP_ASAN:-0}" != 1 ]; then
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cmake --preset asan
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
fi
