#!/usr/bin/env bash
# Installs the Debian 12 packages Velmor needs to build, run and test, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libvips-tools  # vipsthumbnail, the benchmarks' yardstick
  libgs-common   # the Adobe RGB and ProPhoto profiles of the colour benchmark
  qt6-base-dev qt6-webengine-dev libgl-dev
  qt6-svg-dev
  qt6-l10n-tools qt6-translations-l10n  # lupdate and lrelease; Qt's own texts in other languages
  libjpeg62-turbo-dev libpng-dev zlib1g-dev libtiff-dev libopenjp2-7-dev libgif-dev libimagequant-dev
  libwmf-dev fonts-urw-base35
  libexif-dev libcli11-dev
  libheif-dev libwebp-dev liblcms2-dev
  libexiv2-dev  # photo metadata: captions, dates, credit
  libimage-exiftool-perl  # the tests read written metadata back with exiftool
  chromium chromium-driver python3-selenium imagemagick  # the albums looked at in a real browser
  help2man librsvg2-bin desktop-file-utils appstream
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
