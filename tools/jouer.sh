#!/usr/bin/env bash
# Installs what the game needs, builds the release program and starts the game.
set -euo pipefail
depot=$(cd "$(dirname "$0")/.." && pwd)
"$depot/tools/installer_dependances.sh" jeu
cmake -S "$depot" -B "$depot/build-jeu" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORTHALUNDER_TESTS=OFF >/dev/null
cmake --build "$depot/build-jeu" --target Vorthalunder
# The game finds its resources at "../Vorthalunder/Ressources/": it runs from a folder beside them.
cd "$depot/build-jeu"
exec ./Vorthalunder
