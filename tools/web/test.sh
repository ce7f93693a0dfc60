#!/usr/bin/env bash
# make test-web: plays the browser build (build/web) in Debian's headless Chromium through
# puppeteer-core (web/test, installed from its lockfile; no browser download), against the local
# promotion server of the desktop build $1. Screenshots go to build/web/shots.
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/../.." && pwd)
tests="$root/web/test"
shots="$root/build/web/shots"
mkdir -p "$shots"
if [[ ! -d "$tests/node_modules/puppeteer-core" || "$tests/package-lock.json" -nt "$tests/node_modules" ]]; then
  (cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

# The page's server on a free port, then the promotion server allowing that page's origin.
logs=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$logs"' EXIT
wait_for() {  # wait_for FILE SED-PATTERN: prints the first match once the file has it
  local value=""
  for _ in $(seq 100); do
    value=$(sed -n "$2" "$1")
    [[ -n "$value" ]] && break
    sleep 0.1
  done
  [[ -n "$value" ]] || { cat "$1" >&2; return 1; }
  echo "$value"
}
node "$root/tools/web/serve.mjs" --root "$root/build/web" --port 0 > "$logs/web" 2>&1 &
pids+=($!)
web=$(wait_for "$logs/web" 's|^serving \(http://[^ ]*\)/$|\1|p')
"$build/tools/promo-server/promo-server" --catalogue "$root/tools/promo-server/sample/catalogue.json" \
  --port 0 --allow-origin "$web" > "$logs/promo" 2>&1 &
pids+=($!)
promo_port=$(wait_for "$logs/promo" 's/.*(port \([0-9]*\)).*/\1/p')

node "$tests/play-level1.mjs" --url "$web/" --promo "http://127.0.0.1:$promo_port" --shots "$shots"
