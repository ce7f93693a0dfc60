#!/usr/bin/env bash
# Installs the Debian packages Furrow builds and runs with, only those not installed yet.
# With --fuzz, also clang-16 and its libFuzzer runtime (make fuzz, the asan-fuzz preset).
# With --web, also those of the browser build and its test: emscripten, the tools that build the
# libraries' sources (tcl for SQLite's amalgamation, dpkg-dev to unpack source packages),
# Chromium to play it headless, and npm where no npm is installed (Debian's nodejs has none).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config make
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libopenal-dev libsndfile1-dev
  libcurl4-openssl-dev libcpp-httplib-dev libstb-dev nlohmann-json3-dev libsqlite3-dev
  libtinygltf-dev fonts-dejavu-core fonts-open-sans libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl-mesa0 xvfb xauth libpng-dev libjpeg62-turbo-dev zlib1g-dev
)
[ "${1:-}" = "--fuzz" ] && packages+=(clang-16 libclang-rt-16-dev)
if [[ "${1:-}" == "--web" ]]; then
  packages+=(emscripten tcl dpkg-dev chromium)
  command -v npm > /dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
