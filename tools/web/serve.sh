#!/usr/bin/env bash
# Serves the browser build (build/web) on 127.0.0.1:$2 (default 8000) with the local promotion
# server beside it, and prints the address to open; the home screen's promotion panel then talks
# to that server. Stops both on Ctrl+C.
set -euo pipefail
build=${1:-build/release}
port=${2:-8000}
root=$(cd "$(dirname "$0")/../.." && pwd)
origin="http://127.0.0.1:$port"
out=$(mktemp)
"$build/tools/promo-server/promo-server" --catalogue "$root/tools/promo-server/sample/catalogue.json" \
  --port 0 --allow-origin "$origin" > "$out" 2>&1 &
promo_pid=$!
trap 'kill $promo_pid 2>/dev/null; rm -f "$out"' EXIT
promo_port=""
for _ in $(seq 50); do
  promo_port=$(sed -n 's/.*(port \([0-9]*\)).*/\1/p' "$out")
  [[ -n "$promo_port" ]] && break
  sleep 0.1
done
[[ -n "$promo_port" ]] || { cat "$out" >&2; exit 1; }
echo "open $origin/?setting=promo.host=http://127.0.0.1:$promo_port"
node "$root/tools/web/serve.mjs" --root "$root/build/web" --port "$port"
