#!/bin/sh
# Saves pictures of the main window under Xvfb: start.png (the window at start-up), new_game.png
# (a new game as the game set-up shows it), green.png and brown.png (a game in progress with
# pieces of every kind, in both views), each the size of the game window's client area: the
# board, 1687 x 881 pixels.
#
#   tests/screenshot_views.sh [build folder] [output folder]
#
# The build folder must hold the built program's data in run/ (the picture folders).
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
cmake --build "$build" --target board_screenshots >/dev/null
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/tests/board/board_screenshots" "$build/run" "$out"
