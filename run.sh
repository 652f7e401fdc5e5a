#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program in game/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh" $(cat "$here/scripts/packages.txt")
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOLKA_TESTS=OFF >/dev/null
cmake --build "$here/build-release" --target volka
mkdir -p "$here/game"
exec "$here/build-release/volka" "$here/game" "$@"
