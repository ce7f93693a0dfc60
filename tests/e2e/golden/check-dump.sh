#!/usr/bin/env bash
# Plays the stored yard drive and compares its state dump byte for byte with the stored one.
# With --rewrite it stores the new dump instead (see docs/testing.md: `make golden`).
# Usage: check-dump.sh FURROW_EXE OUT_DIR [--rewrite]
set -euo pipefail
exe=$1 out=$2 mode=${3:-check}
here=$(cd "$(dirname "$0")" && pwd)
expected=$here/yard-drive.json
mkdir -p "$out"
"$exe" --headless --scene yard --frames 600 --dt 0.0166667 --input "$here/yard-drive.txt" \
  --dump "$out/yard-drive.json" --dump-at 300,600
if [ "$mode" = --rewrite ]; then
  cp "$out/yard-drive.json" "$expected"
  echo "stored $expected"
elif ! cmp -s "$out/yard-drive.json" "$expected"; then
  diff "$expected" "$out/yard-drive.json" | head -n 40 || true
  echo "the yard drive's dump differs from $expected;" \
    "if the change of behaviour is meant, store the new dump with: make golden" >&2
  exit 1
fi
