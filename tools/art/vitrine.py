#!/usr/bin/python3
"""Showcase picture of the fifteen heroes (docs/heros.png): one row per
civilisation, the five skins side by side, on a starry ship background.

    vitrine.py --sortie docs/heros.png
"""
import argparse
import os
import sys

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from art import heros
from art.palettes import SKINS, VAISSEAU, CRISTAL
from art.pixel import agrandir, enregistrer_png

ICI = os.path.dirname(os.path.abspath(__file__))
RESSOURCES = os.path.join(os.path.dirname(os.path.dirname(ICI)), 'Vorthalunder', 'Ressources')
NOMS = {'viking': 'Vikings', 'samurai': 'Samouraïs', 'sarrasin': 'Sarrasines'}


def vitrine(image=0, cle='MARCHE_BAS'):
    case = 48 * 3
    marge_g, haut = 230, 110
    W = marge_g + 5 * (case + 10) + 20
    H = haut + 3 * (case + 40) + 20
    ys = np.linspace(0, 1, H)[:, None]
    haut_c = np.array(VAISSEAU[0], np.float32)
    bas_c = np.array(VAISSEAU[2], np.float32)
    fond = (haut_c * (1 - ys[..., None]) + bas_c * ys[..., None]).repeat(W, axis=1)
    fond = np.dstack([fond, np.full((H, W, 1), 255, np.float32)]).astype(np.uint8)
    r = np.random.default_rng(9)
    for _ in range(140):
        x, y = r.integers(0, W // 3), r.integers(0, H // 3)
        if x * 3 < marge_g - 20 and y * 3 > haut - 20:
            continue                                # keep the row names clean
        if y * 3 > haut and (y * 3 - haut) % (case + 40) > case - 30:
            continue                                # and the skin names
        c = CRISTAL[r.integers(0, 3)] if r.random() < 0.3 else VAISSEAU[11]
        fond[y * 3:y * 3 + 3, x * 3:x * 3 + 3, :3] = c
    im = Image.fromarray(fond, 'RGBA')
    d = ImageDraw.Draw(im)
    try:
        titre = ImageFont.truetype(os.path.join(RESSOURCES, 'fonts', 'vikingsquad.ttf'), 56)
        texte = ImageFont.truetype(os.path.join(RESSOURCES, 'fonts', 'Esphimere.otf'), 26)
        petit = ImageFont.truetype(os.path.join(RESSOURCES, 'fonts', 'Esphimere.otf'), 17)
    except OSError:
        titre = texte = petit = ImageFont.load_default()
    d.text((24, 20), 'Vorthalunder', font=titre, fill=VAISSEAU[11])
    d.text((W - 24 - d.textlength('les héros de l\'équipage', font=texte), 44),
           'les héros de l\'équipage', font=texte, fill=CRISTAL[1])
    for ligne, civ in enumerate(('viking', 'samurai', 'sarrasin')):
        y = haut + ligne * (case + 40)
        d.text((24, y + case // 2 - 16), NOMS[civ], font=texte, fill=VAISSEAU[11])
        for skin in range(5):
            x = marge_g + skin * (case + 10)
            sol = Image.new('RGBA', (case - 20, 12), VAISSEAU[3] + (255,))
            im.alpha_composite(sol, (x + 10, y + case - 24))
            img = heros.animation(civ, skin, cle)[image][4:52, 4:52]
            im.alpha_composite(Image.fromarray(agrandir(img, 3), 'RGBA'), (x, y))
            nom = SKINS[civ][skin]['nom']
            d.text((x + (case - d.textlength(nom, font=petit)) / 2, y + case - 6), nom,
                   font=petit, fill=CRISTAL[1])
    return im


def main(argv=None):
    ap = argparse.ArgumentParser(description='Vitrine des héros.')
    ap.add_argument('--sortie', default='docs/heros.png')
    a = ap.parse_args(argv)
    enregistrer_png(vitrine(), a.sortie)
    print(a.sortie)


if __name__ == '__main__':
    main()
