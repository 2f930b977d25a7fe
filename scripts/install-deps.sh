#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache lld time pkg-config python3
    clang-14 libclang-rt-14-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libicu-dev zlib1g-dev libsqlite3-dev tzdata
    libxerces-c-dev
    gsoap
    libgsoap-dev
    libboost-dev
    libmagick++-6.q16-dev libcairo2-dev libpng-dev libjpeg-dev libqpdf-dev libssl-dev fonts-dejavu-core
    openjdk-17-jdk-headless libpdfbox2-java libxerial-sqlite-jdbc-java qpdf
    # The host's PDF text in the story's fonts, and the PDF tools its tests read the output with.
    libfontconfig-dev libfreetype-dev poppler-utils
)
# With --bench also what the benchmarks' instruction counts use (bench/instruction_counts.py).
if [ "${1:-}" = "--bench" ]; then
    PACKAGES+=(valgrind)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
