#!/usr/bin/env bash
# Installs what is missing, builds the tests with sanitizers and runs them all through CTest.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh" $(cat "$here/scripts/packages.txt" "$here/scripts/test-packages.txt")
cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVOLKA_SANITIZE=ON -DVOLKA_WERROR=ON -DVOLKA_BENCH=ON >/dev/null
cmake --build "$here/build-test"
cd "$here/build-test"
ctest --output-on-failure -j"$(nproc)"
