#!/usr/bin/env bash
# Builds the data-file fuzz targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-20}"
"$here/scripts/deps.sh" $(cat "$here/scripts/packages.txt") clang-16 libclang-rt-16-dev
CC=clang-16 CXX=clang++-16 cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOLKA_FUZZ=ON -DVOLKA_TESTS=OFF >/dev/null
targets=$(cd "$here/fuzz" && ls *_fuzz.cpp | sed "s/\.cpp$//")
# The targets' scratch files go here, in memory when the machine has a RAM folder, and leave with
# the script.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export VOLKA_FUZZ_DIR="$(mktemp -d -p /dev/shm)"
else
  export VOLKA_FUZZ_DIR="$(mktemp -d)"
fi
trap 'rm -rf "$VOLKA_FUZZ_DIR"' EXIT
cmake --build "$here/build-fuzz" --target $targets
for name in $targets; do
  target="$here/build-fuzz/$name"
  corpus="$here/build-fuzz/corpus-$name"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  VOLKA_WRITE_SEEDS="$corpus" "$target" >/dev/null 2>&1   # the seeds: files our writers produce
  echo "fuzzing $name for ${secs}s"
  "$target" -max_total_time="$secs" -max_len=400000 -timeout=20 -rss_limit_mb=4096 "$corpus" 2>&1 | tail -n 3
done
