#!/usr/bin/env bash
# Fetches the Debian source packages the browser build compiles with emscripten (Bullet, SDL2,
# SQLite, zlib, libpng, libjpeg-turbo) into $1/src. Uses a sources file and package lists of its
# own, so the system's apt configuration stays untouched; needs no root.
set -euo pipefail
cache="$1"
mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial" "$cache/src"
# The archive this machine already uses (deb822 or one-line form), else Debian's own.
archive=$(grep -hoE '^URIs:\s*\S+' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1 | awk '{print $2}' || true)
[ -n "$archive" ] || archive=$(grep -hoE '^deb\s+\S+' /etc/apt/sources.list 2>/dev/null | head -1 | awk '{print $2}' || true)
[ -n "$archive" ] || archive=http://deb.debian.org/debian
echo "deb-src $archive bookworm main" > "$cache/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$cache/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User="$(id -un)")
apt-get "${apt_opts[@]}" update -qq
cd "$cache/src"
apt-get "${apt_opts[@]}" source --download-only -qq bullet libsdl2 sqlite3 zlib libpng1.6 libjpeg-turbo
