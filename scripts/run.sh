#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target marvex-rendo
# First run: the system database and the demo company under the data root
# (the common application-data folder, MARVEX_DATA_HOME or XDG_DATA_HOME, and
# the program's home folder).
DATA_ROOT="${MARVEX_DATA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}}/dorvan/ambrelzaimu"
bash scripts/make-demo-data.sh "$DATA_ROOT"
exec "$BUILD_DIR/marvex-rendo" "$@"
