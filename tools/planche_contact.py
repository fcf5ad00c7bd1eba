#!/usr/bin/python3
"""Contact sheet: lay pictures in one labelled PNG grid.

Inputs may be pictures, globs, folders, or animation description files (their
frames are shown in order, labelled with the animation that owns them).

    tools/planche_contact.py 'Vorthalunder/Ressources/images/Chargement/*.png' -o /tmp/p.png
    tools/planche_contact.py Vorthalunder/Ressources/images/Chargement/Chargement.txt -o docs/planche_chargement.png
    tools/planche_contact.py DOSSIER --par-dossier --colonnes 6 -o planche.png
"""
import argparse
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from art import anim_txt
from art.pixel import enregistrer_png

ICI = os.path.dirname(os.path.abspath(__file__))
RESSOURCES = os.path.join(os.path.dirname(ICI), 'Vorthalunder', 'Ressources')
POLICE = os.path.join(RESSOURCES, 'fonts', 'Esphimere.otf')
FOND = (40, 38, 62)
TEXTE = (220, 222, 240)


def police(taille):
    try:
        return ImageFont.truetype(POLICE, taille)
    except OSError:
        return ImageFont.load_default()


def _cle_naturelle(chemin):
    import re
    return [int(x) if x.isdigit() else x for x in re.split(r'(\d+)', chemin)]


def rassembler(entrees, ressources):
    """Return a list of (path, label)."""
    items = []
    for e in entrees:
        if os.path.isdir(e):
            fichiers = sorted((os.path.join(r, f) for r, _, fs in os.walk(e) for f in fs
                               if f.lower().endswith('.png')), key=_cle_naturelle)
            items += [(f, os.path.splitext(os.path.basename(f))[0]) for f in fichiers]
        elif e.lower().endswith('.txt') and os.path.isfile(e):
            images, anims = anim_txt.lire_anim(e)
            noms = {}
            for nom, d, f, _ in anims:
                for k in range(d, f + 1):
                    noms.setdefault(k, '%s %d' % (nom, k - d))
            for i, p in enumerate(images):
                items.append((anim_txt.vers_disque(p, ressources), noms.get(i, str(i))))
        else:
            fichiers = sorted(glob.glob(e), key=_cle_naturelle) or [e]
            items += [(f, os.path.splitext(os.path.basename(f))[0]) for f in fichiers]
    return items


def damier(w, h, case=8):
    ys, xs = np.mgrid[0:h, 0:w]
    a = np.where(((xs // case + ys // case) % 2) == 0, 58, 70).astype(np.uint8)
    return np.dstack([a, a, a + 12, np.full_like(a, 255)])


def planche(items, colonnes=8, echelle=1, titre=None, par_dossier=False, racine=None,
            damier_fond=True, etiquettes=True, marge=8):
    """Build the sheet; returns a PIL RGBA image."""
    images = [(Image.open(p).convert('RGBA'), lab, p) for p, lab in items]
    if not images:
        raise SystemExit('rien à montrer')
    cw = max(im.width for im, _, _ in images) * echelle
    ch = max(im.height for im, _, _ in images) * echelle
    f = police(14)
    ft = police(22)
    hl = 18 if etiquettes else 0
    # rows
    lignes = []
    if par_dossier:
        courant = None
        for it in images:
            d = os.path.dirname(it[2])
            if d != courant or len(lignes[-1][1]) >= colonnes:
                etiquette = os.path.relpath(d, racine) if racine else d
                lignes.append((etiquette, []))
                courant = d
            lignes[-1][1].append(it)
    else:
        for i in range(0, len(images), colonnes):
            lignes.append((None, images[i:i + colonnes]))
    # inside a folder row, drop the part of the labels that all cells share
    for i, (etiquette, ligne) in enumerate(lignes if par_dossier else []):
        labs = [lab for _, lab, _ in ligne]
        if len(labs) > 1:
            pre = os.path.commonprefix(labs)
            if all(len(l) > len(pre) for l in labs):
                lignes[i] = (etiquette, [(im, lab[len(pre):], p) for im, lab, p in ligne])
    gauche = 0
    if par_dossier:
        gauche = max(int(f.getlength(l)) for l, _ in lignes) + 2 * marge
    ncol = max(len(l) for _, l in lignes)
    haut_titre = 34 if titre else 0
    W = gauche + marge + ncol * (cw + marge)
    H = haut_titre + marge + len(lignes) * (ch + hl + marge)
    fond = Image.new('RGBA', (W, H), FOND + (255,))
    d = ImageDraw.Draw(fond)
    if titre:
        d.text((marge, 6), titre, font=ft, fill=TEXTE)
    y = haut_titre + marge
    for etiquette, ligne in lignes:
        if etiquette:
            d.text((marge, y + ch // 2 - 8), etiquette, font=f, fill=TEXTE)
        x = gauche + marge
        for im, lab, _ in ligne:
            if damier_fond:
                fond.paste(Image.fromarray(damier(cw, ch)), (x, y))
            grand = im.resize((im.width * echelle, im.height * echelle), Image.NEAREST)
            ox = x + (cw - grand.width) // 2
            oy = y + (ch - grand.height) // 2
            fond.alpha_composite(grand, (ox, oy))
            if etiquettes:
                texte = lab
                while f.getlength(texte) > cw and len(texte) > 3:
                    texte = texte[:-2]
                d.text((x + (cw - f.getlength(texte)) / 2, y + ch + 1), texte, font=f, fill=TEXTE)
            x += cw + marge
        y += ch + hl + marge
    return fond


def main(argv=None):
    ap = argparse.ArgumentParser(description='Planche contact de pictures.')
    ap.add_argument('entrees', nargs='+', help='images, motifs glob, dossiers ou fichiers d\'animation')
    ap.add_argument('-o', '--sortie', required=True)
    ap.add_argument('-c', '--colonnes', type=int, default=8)
    ap.add_argument('-e', '--echelle', type=int, default=1, help='agrandissement entier')
    ap.add_argument('-t', '--titre')
    ap.add_argument('--par-dossier', action='store_true', help='une ligne par dossier, étiquetée')
    ap.add_argument('--racine', help='racine des étiquettes de dossier')
    ap.add_argument('--sans-etiquettes', action='store_true')
    ap.add_argument('--fond-uni', action='store_true', help='pas de damier derrière les images')
    ap.add_argument('--ressources', default=RESSOURCES, help='dossier Ressources (fichiers d\'animation)')
    a = ap.parse_args(argv)
    items = rassembler(a.entrees, a.ressources)
    img = planche(items, a.colonnes, a.echelle, a.titre, a.par_dossier, a.racine,
                  not a.fond_uni, not a.sans_etiquettes)
    enregistrer_png(img, a.sortie)
    print('%s : %d images' % (a.sortie, len(items)))


if __name__ == '__main__':
    main()
