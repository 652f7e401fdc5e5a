#!/usr/bin/env bash
# Writes the sample scenarios of samples/ again: the generator on the headless platform, each sample
# from its fixed seed (tools/samples.cpp), so the files come out the same on every run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" $(cat "$here/scripts/packages.txt")
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOLKA_TESTS=OFF >/dev/null
cmake --build "$here/build-release" --target volka_samples
rm -f "$here"/samples/*.DAT
"$here/build-release/volka_samples" "$here/samples"
