#!/bin/sh
# Regenerates every generated resource of Vorthalunder, deterministically:
# fixed seeds, PNGs without time chunks, OGG with fixed stream serials.
# Run from anywhere; writes into Vorthalunder/Ressources/ and docs/.
set -eu
cd "$(dirname "$0")/.."
PY=/usr/bin/python3
R=Vorthalunder/Ressources
export PYTHONHASHSEED=0 LC_ALL=C.UTF-8 PYTHONDONTWRITEBYTECODE=1

echo "== images"
$PY tools/art/heros.py --marche-face --ressources "$R"
$PY tools/art/chargement.py --ressources "$R"
$PY tools/art/logo.py --ressources "$R" >/dev/null
echo "== textes"
$PY tools/textes/conseils.py --ressources "$R" >/dev/null

echo "== sons (en parallèle)"
LOG=$(mktemp -d)
$PY tools/son/effets.py --ressources "$R" >"$LOG/effets" 2>&1 & P1=$!
$PY tools/son/voix.py --ressources "$R" >"$LOG/voix" 2>&1 & P2=$!
$PY tools/son/musiques.py --ressources "$R" --seulement Menu >"$LOG/m1" 2>&1 & P3=$!
$PY tools/son/musiques.py --ressources "$R" --seulement Vaisseau >"$LOG/m2" 2>&1 & P4=$!
$PY tools/son/musiques.py --ressources "$R" --seulement Jungle >"$LOG/m3" 2>&1 & P5=$!
$PY tools/son/musiques.py --ressources "$R" --seulement Artic >"$LOG/m4" 2>&1 & P6=$!
ECHEC=0
for p in $P1 $P2 $P3 $P4 $P5 $P6; do wait "$p" || ECHEC=1; done
if [ "$ECHEC" -ne 0 ]; then cat "$LOG"/*; rm -rf "$LOG"; exit 1; fi
cat "$LOG"/* | grep -c . | sed 's/$/ fichiers son écrits/'
rm -rf "$LOG"

echo "== planches (docs/)"
$PY tools/art/vitrine.py --sortie docs/heros.png >/dev/null
H="$R/images/donjon_hero"
$PY tools/planche_contact.py "$H/viking" "$H/samurai" "$H/sarrasin" --par-dossier --colonnes 6 \
    --racine "$H" --titre "Marche de face : civilisation / skin, images 1 à 6" \
    -o docs/planche_marche.png
$PY tools/planche_contact.py "$R/images/Chargement/Chargement.txt" --colonnes 8 \
    --titre "Roue de chargement (ROTATION, 0.05 s par image)" -o docs/planche_chargement.png

echo "== vérification des sons"
MESURES=$(mktemp)
if ! $PY tools/son/verifier.py --ressources "$R" >"$MESURES"; then
    grep -E "CRETE|SATURE|CONTINU|STEREO|COUTURE" "$MESURES"; rm -f "$MESURES"; exit 1
fi
tail -1 "$MESURES"
rm -f "$MESURES"
