#!/usr/bin/env bash
# Plays the game from a build folder. With a display ($DISPLAY or $WAYLAND_DISPLAY) the game opens
# in a window on its home screen (or on $SCENE, e.g. SCENE=yard) and plays until it is closed;
# the local cross-promotion server runs beside it on 127.0.0.1 so the home screen's promotion
# panel shows. Without a display, or on one where SDL cannot open a window, the tractor drives
# the scripted round of tools/yard-drive.txt on SDL's offscreen driver (silently) and the last
# frame is saved as a PNG in the build folder.
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
game="$build/app/furrow"
shot="$build/furrow-yard.png"
scene=${SCENE:-giris}

# Starts tools/promo-server on a free port and sets `promo` to the game's option pointing at it;
# the game plays on without the panel if the server does not come up.
promo=()
start_promo_server() {
  local server="$build/tools/promo-server/promo-server" out port
  [[ -x "$server" ]] || return 0
  out=$(mktemp)
  "$server" --catalogue "$root/tools/promo-server/sample/catalogue.json" --port 0 >"$out" 2>&1 &
  promo_pid=$!
  for _ in $(seq 50); do
    port=$(sed -n 's/.*(port \([0-9]*\)).*/\1/p' "$out")
    [[ -n "$port" ]] && break
    sleep 0.1
  done
  rm -f "$out"
  [[ -n "$port" ]] && promo=(--setting "promo.host=http://127.0.0.1:$port")
}
stop_promo_server() { [[ -n "${promo_pid:-}" ]] && kill "$promo_pid" 2>/dev/null; true; }

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  errors=$(mktemp)
  trap 'rm -f "$errors"; stop_promo_server' EXIT
  trap 'exit 130' INT TERM  # so that closing by a signal still stops the server
  start_promo_server
  # The display's own driver: left to itself, SDL would fall back to an invisible offscreen
  # window where the display does not answer, and the game would play on unseen.
  drivers=x11
  [[ -n "${WAYLAND_DISPLAY:-}" ]] && drivers=wayland,x11
  status=0
  SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-$drivers} "$game" --scene "$scene" "${promo[@]}" 2>"$errors" || status=$?
  cat "$errors" >&2
  # Only a window that would not open falls back; a game that failed after opening one does not.
  if ((status == 0)) || ! grep -q '^window: ' "$errors"; then exit "$status"; fi
  echo "play: no window on this display; driving offscreen instead" >&2
fi

SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --scene yard --frames 300 --dt 0.0166667 \
  --input "$root/tools/yard-drive.txt" --screenshot "$shot"
echo "play: no usable display, so the tractor drove 5 seconds of tools/yard-drive.txt offscreen;"
echo "      the last frame is in $shot (on a desktop, 'make play' opens the game in a window)"
