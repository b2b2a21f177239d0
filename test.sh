#!/usr/bin/env bash
# Sets everything up, then runs every test of the course.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/setup.sh" default
cd "$top"
ctest --preset default --parallel "$(nproc 2>/dev/null || echo 4)"
