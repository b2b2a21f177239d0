#!/usr/bin/env bash
# The course in a real window on a virtual X server for an hour (or the minutes given), clicked through one
# page of every kind again and again; resident memory is printed every minute, then the curve's start, end
# and slope. It stops by itself. Needs Xvfb and the default build (scripts/setup.sh).
# Usage: scripts/soak.sh [minutes]   (default: 60)
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
minutes="${1:-60}"
tour="$top/build/default/bench/window/window_tour"
if [[ ! -x "$tour" ]]; then
    echo "No $tour: build the default preset first (scripts/setup.sh)" >&2
    exit 1
fi
exec "$tour" --soak "$minutes"
