#!/usr/bin/env bash
# Installs the Debian packages Pardex needs to build, test and run.
# Idempotent: only packages that are missing are installed. Works as root or through sudo.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ make pkg-config ccache clang-format
  # GUI (libgl-dev: Qt's CMake files look for OpenGL)
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # archives, XML, JSON, HTTP, crypto, spreadsheets, local web server
  libzip-dev libxml2-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  libxlsxwriter-dev libcpp-httplib-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # checks against real tools: QR reader, Info-ZIP archives, a TLS test certificate (openssl),
  # virtual displays (xvfb-run needs xauth), real key presses and a small window manager (closing
  # windows by hand under Xvfb)
  zbar-tools zip unzip openssl xvfb xauth xdotool xclip openbox
  # the workbook tests read the written .xlsx back with openpyxl
  python3 python3-openpyxl
)

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: apt-get and dpkg-query are needed (Debian 12 or a derivative)." >&2
  echo "install-deps: install these packages by other means: ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#PACKAGES[@]} packages are installed."
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run this script as root or install sudo." >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: done."
