#!/usr/bin/env bash
# Plays the whole program with random input for a long time: scripts/soak.sh [events] [seed].
# Builds with the sanitizers, as test.sh does; without a seed, one is drawn and printed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
events="${1:-100000}"
seed="${2:-$(( (RANDOM << 15) | RANDOM ))}"
cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVOLKA_SANITIZE=ON -DVOLKA_WERROR=ON -DVOLKA_BENCH=ON >/dev/null
cmake --build "$here/build-test" --target volka_soak
echo "soak: $events events, seed $seed"
exec "$here/build-test/volka_soak" "$events" "$seed"
