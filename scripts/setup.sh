#!/usr/bin/env bash
# Sets everything up: installs the missing Debian packages, configures and builds the course (with its
# content and generated assets) into build/<preset>/course.
# Usage: scripts/setup.sh [preset]   (default: "default")
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
cd "$top"

mapfile -t wanted < <(grep -vE '^\s*(#|$)' deps/debian-packages.txt)
missing=()
for pkg in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
    if [[ "$(id -u)" -eq 0 ]]; then
        echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "These Debian packages are missing. Install them, then run this again:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
fi

# The compiler cache makes paths under this folder relative, so a clone at a new path (as on CI) hits what
# an earlier clone compiled.
if [[ -z "${CCACHE_BASEDIR:-}" ]]; then
    parent="$(dirname "$top")"
    [[ "$parent" == "/" ]] && parent="$top"
    export CCACHE_BASEDIR="$parent"
fi

jobs="$(nproc 2>/dev/null || echo 4)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --parallel "$jobs"
