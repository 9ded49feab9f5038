#!/usr/bin/env bash
# Builds Dravix (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVIX_TESTS=OFF
cmake --build build
exec ./build/bin/dravix "$@"
