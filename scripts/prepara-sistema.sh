#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and test, when they are missing.
set -euo pipefail

paquetes=(
  build-essential cmake ninja-build pkg-config clang-format clang-tidy git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-multimedia-dev
  # Qt's own words (message box buttons, the text boxes' menu) in the user's language.
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick xdotool
  cups cups-client printer-driver-cups-pdf poppler-utils
  python3-xlrd fonts-dejavu-core fonts-liberation fonts-wine libfontconfig-dev
  pulseaudio pulseaudio-utils sox
  # The media player of the binaural sounds: without these its backend cannot be built.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

como_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Hacen falta estos paquetes y no hay sudo: ${faltan[*]}" >&2; exit 1; }
  como_root=(sudo)
fi
echo "Instalando: ${faltan[*]}"
export DEBIAN_FRONTEND=noninteractive
"${como_root[@]}" apt-get update -qq
"${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}" >/dev/null
