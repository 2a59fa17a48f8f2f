#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit, widget and end-to-end tests;
# the unit and widget programs once more whole, each as one process in a shuffled order (the
# seed is printed, to run the same order again); then the unit and widget tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
scripts/build.sh build
(cd build && ctest --output-on-failure --timeout 600 -j "$jobs")
# ctest runs one test per process; here a test that leaves something behind for the next one fails.
seed=$(( $(date +%s) % 99999 + 1 ))
echo "core_tests and ui_tests whole, shuffled: --gtest_shuffle --gtest_random_seed=$seed"
build/tests/core_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
QT_QPA_PLATFORM=offscreen build/tests/ui_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1

scripts/build.sh build-sanitize -DTARVELON_SANITIZE=ON
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 600 -j "$jobs" -LE e2e)
