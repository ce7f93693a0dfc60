#!/usr/bin/env bash
# Plays the game from a build folder. Until the game has its window, the sandbox scene runs
# headless and the runner prints what it did.
set -euo pipefail
build=${1:-build/release}
exec "$build/app/furrow" --headless --scene sandbox --frames 300 --dt 0.0166667 --summary
