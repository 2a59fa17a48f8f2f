#!/usr/bin/env bash
# Installs what is missing, builds the game (the program with its pictures, sounds and help
# pages, none of the tests) and starts it from the build tree. scripts/test.sh builds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build --target tarvelon
exec build/run/tarvelon
