#!/usr/bin/env bash
# Plays the yard from a build folder. With a display ($DISPLAY or $WAYLAND_DISPLAY) the game opens
# in a window and plays until it is closed. Without one, or on a display where SDL cannot open a
# window, the tractor drives the scripted round of tools/yard-drive.txt on SDL's offscreen driver
# (silently) and the last frame is saved as a PNG in the build folder.
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
game="$build/app/furrow"
shot="$build/furrow-yard.png"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  errors=$(mktemp)
  trap 'rm -f "$errors"' EXIT
  # The display's own driver: left to itself, SDL would fall back to an invisible offscreen
  # window where the display does not answer, and the game would play on unseen.
  drivers=x11
  [[ -n "${WAYLAND_DISPLAY:-}" ]] && drivers=wayland,x11
  status=0
  SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-$drivers} "$game" --scene yard 2>"$errors" || status=$?
  cat "$errors" >&2
  # Only a window that would not open falls back; a game that failed after opening one does not.
  if ((status == 0)) || ! grep -q '^window: ' "$errors"; then exit "$status"; fi
  echo "play: no window on this display; driving offscreen instead" >&2
fi

SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --scene yard --frames 300 --dt 0.0166667 \
  --input "$root/tools/yard-drive.txt" --screenshot "$shot"
echo "play: no usable display, so the tractor drove 5 seconds of tools/yard-drive.txt offscreen;"
echo "      the last frame is in $shot (on a desktop, 'make play' opens the yard in a window)"
