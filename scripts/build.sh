#!/usr/bin/env bash
# Configures and builds Tarvelon in build/ (or the folder given as $1): everything, or only the
# targets given with --target (and what they need). Other arguments go to the configure step.
#
#   scripts/build.sh [folder] [--target NAME]... [cmake options]...
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
configure=()
targets=()
while [ "$#" -gt 0 ]; do
  case "$1" in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}"
cmake --build "$dir" --parallel "${targets[@]}"
