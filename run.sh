#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program in game/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh" $(cat "$here/scripts/packages.txt")
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOLKA_TESTS=OFF >/dev/null
cmake --build "$here/build-release" --target volka
mkdir -p "$here/game"
# A game folder without scenarios gets the samples; nothing there is ever replaced.
if [ -z "$(find "$here/game" -maxdepth 1 -type f \( -iname '*-S.DAT' -o -iname '*-C.DAT' -o -iname '*-[0-9A-F]F.DAT' \) -print -quit)" ]; then
  for f in "$here"/samples/*.DAT; do
    if [ -f "$f" ] && [ ! -e "$here/game/$(basename "$f")" ]; then cp "$f" "$here/game/"; fi
  done
fi
exec "$here/build-release/volka" "$here/game" "$@"
