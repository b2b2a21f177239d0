#!/usr/bin/env bash
# Sets everything up, then starts the course in its window.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/setup.sh" default
exec "$top/build/default/course/tamble" "$@"
