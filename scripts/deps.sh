# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages Tappwerk needs to build, run and test; sourced by run and test.
TAPPWERK_BUILD_PACKAGES="build-essential cmake pkg-config qt6-base-dev libcairo2-dev \
libfreetype-dev zlib1g-dev libminizip-dev libvorbis-dev libsdl2-dev libopenal-dev librtmidi-dev \
liblitehtml-dev libfontconfig-dev fonts-liberation qt6-translations-l10n"
TAPPWERK_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev jackd2 xvfb clang-format git poppler-utils \
pulseaudio pulseaudio-utils xdotool libxtst-dev desktop-file-utils appstream shared-mime-info man-db groff-base locales"
# The fuzz harnesses: clang with its sanitizer and libFuzzer run-time libraries.
TAPPWERK_FUZZ_PACKAGES="clang libclang-rt-14-dev"

# Installs the given packages when any of them is missing: apt-get update once, then install.
tappwerk_install() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The tests that write the practice history under a German locale need that locale.
tappwerk_german_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$' && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen >/dev/null 2>&1 || echo "The German locale could not be made; a locale test is skipped."
}
