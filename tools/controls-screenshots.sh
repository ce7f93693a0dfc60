#!/usr/bin/env bash
# Retakes the phone-controls screenshots of docs/screenshots/ under Xvfb: level1 and career12
# (the loader fitted, its hydraulics showing) with the touch controls, at 800 x 360 and
# 2400 x 1080, right-handed ("touch"), left-handed ("left") and at 150 % text ("text"). A touch
# on free screen first makes the hints name the touch controls.
# Run from the repository root after a build: tools/controls-screenshots.sh [build/release]
set -euo pipefail
build=${1:-build/release}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settings='"Canvas/Pause Panel/Settings Panel/Content" SettingsPanel'

# The script of one shot: the setting it needs, a tap on free screen at (x, y), and for the
# career level the engine started and the loader fitted (its control at the front).
script() {
  local variant=$1 scene=$2 x=$3 y=$4
  case $variant in
    left) echo "1 call $settings.ToggleLeftHanded" ;;
    text) echo "1 call $settings.NextTextSize"; echo "2 call $settings.NextTextSize" ;;
  esac
  if [[ $scene == career12 ]]; then
    echo "5 key down E"; echo "6 key up E"
    echo "60 press \"Tractor/Cockpit/Panel/Loader\""; echo "61 release \"Tractor/Cockpit/Panel/Loader\""
  fi
  echo "80 touch down 1 $x $y"; echo "81 touch up 1"
}

for scene in level1 career12; do
  for size in 800x360 2400x1080; do
    w=${size%x*} h=${size#*x}
    for variant in touch left text; do
      rm -rf "$work/data"
      script $variant $scene $((w * 55 / 100)) $((h * 45 / 100)) >"$work/script.txt"
      xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$build/app/furrow" --scene $scene --frames 110 \
        --dt 0.033 --width "$w" --height "$h" --data-dir "$work/data" --input "$work/script.txt" \
        --screenshot "$out/$scene-$variant-$size.png" >/dev/null 2>&1
      echo "$out/$scene-$variant-$size.png"
    done
  done
done
