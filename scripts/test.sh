#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit, widget and end-to-end tests,
# then the unit and widget tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
scripts/build.sh build
(cd build && ctest --output-on-failure --timeout 600 -j "$jobs")

scripts/build.sh build-sanitize -DTARVELON_SANITIZE=ON
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 600 -j "$jobs" -LE e2e)
