#!/usr/bin/env bash
# Installs the Debian packages Vorthalunder needs.
#   tools/installer_dependances.sh jeu          build and play
#   tools/installer_dependances.sh tests        also run the whole test suite headless
#   tools/installer_dependances.sh generateurs  also regenerate the pictures and sounds
set -euo pipefail

paquets_jeu=(cmake ninja-build g++ libcsfml-dev libgl1-mesa-dri)
paquets_tests=(libgtest-dev libbenchmark-dev libx11-dev xvfb xdotool)
paquets_generateurs=(python3 python3-pil python3-numpy sox libsox-fmt-all espeak-ng vorbis-tools)

paquets=("${paquets_jeu[@]}")
for partie in "$@"; do
  case "$partie" in
    jeu) ;;
    tests) paquets+=("${paquets_tests[@]}") ;;
    generateurs) paquets+=("${paquets_generateurs[@]}") ;;
    *) echo "unknown part: $partie (jeu, tests, generateurs)" >&2; exit 2 ;;
  esac
done

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
