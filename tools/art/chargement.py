#!/usr/bin/python3
"""Loading wheel: a ring of twelve crystals lit by a travelling glow around a
small turning planet.  24 frames of 64 x 64 canvas pixels enlarged x3
(192 x 192), and images/Chargement/Chargement.txt (ROTATION 0 23 0.05).

    chargement.py --ressources Vorthalunder/Ressources
"""
import argparse
import math
import os
import sys

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np

from art.palettes import CRISTAL, VAISSEAU
from art.pixel import Palette, Toile, enregistrer_png
from art import anim_txt

N_IMAGES = 24
N_CRISTAUX = 12
TOILE = 64
ECHELLE = 3
DUREE = 0.05

GEMME = ['..#..',
         '.###.',
         '#####',
         '#####',
         '#####',
         '.###.',
         '..#..']


def _palette():
    pal = Palette()
    for i, c in enumerate(CRISTAL):
        pal.couleur('c%d' % i, c)          # c0 white .. c4 deep violet
    pal.couleur('sombre1', '#4b4a7a')
    pal.couleur('sombre2', '#2f2d52')
    pal.couleur('sombre3', '#1c1a33')
    pal.couleur('planete1', VAISSEAU[6])
    pal.couleur('planete2', VAISSEAU[7])
    pal.couleur('planete3', VAISSEAU[10])
    pal.couleur('planete4', '#4a2f8a')
    pal.couleur('anneau', VAISSEAU[8])
    return pal


# tones of a gem by glow level: (left face, right face, bottom, core)
TONS = {
    0: ('sombre1', 'sombre2', 'sombre3', 'sombre1'),
    1: ('c3', 'c4', 'c4', 'c3'),
    2: ('c2', 'c3', 'c4', 'c1'),
    3: ('c1', 'c2', 'c3', 'c0'),
    4: ('c0', 'c1', 'c2', 'c0'),
}


def _gemme(t, cx, cy, niveau):
    g, d, b, coeur = (t.pal[n] for n in TONS[niveau])
    x0, y0 = cx - 2, cy - 3
    for j, ligne in enumerate(GEMME):
        for i, ch in enumerate(ligne):
            if ch != '#':
                continue
            col = g if i < 2 else d
            if j >= 5:
                col = b
            if (i, j) in ((2, 2), (2, 3)):
                col = coeur
            t.px[y0 + j, x0 + i] = col


def _planete(t, image):
    """Planet of radius 8 whose bands slide by half a pixel per frame
    (a 12-pixel pattern, so 24 frames close the loop)."""
    c = 31.5
    decalage = image // 2
    bandes = ['planete1', 'planete1', 'planete2', 'planete2', 'planete2', 'planete3',
              'planete3', 'planete2', 'planete1', 'planete3', 'planete4', 'planete4']
    for y in range(TOILE):
        for x in range(TOILE):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            r = math.hypot(dx, dy)
            if r <= 8.2:
                u = int(math.floor(dx * 1.0 + 40 + decalage + dy * 0.35))
                nom = bandes[u % 12]
                if dx + dy > 6.5:                       # night side
                    nom = 'planete4'
                elif dx + dy < -7.5:
                    nom = 'c0' if nom == 'planete1' else 'planete1'
                t.px[y, x] = t.pal[nom]
    # ring: an ellipse crossing in front of the planet (back half hidden)
    for k in range(360):
        a = math.radians(k)
        x = c + 13.5 * math.cos(a)
        y = c + 3.5 * math.sin(a) - 2.0 * math.cos(a) * 0.5
        xi, yi = int(math.floor(x)), int(math.floor(y))
        devant = math.sin(a) > 0
        if devant or math.hypot(xi + 0.5 - c, yi + 0.5 - c) > 8.3:
            t.px[yi, xi] = t.pal['anneau']


def image(i):
    pal = _palette()
    t = Toile(pal, TOILE, TOILE)
    _planete(t, i)
    tete = i * 360.0 / N_IMAGES
    for k in range(N_CRISTAUX):
        ang = k * 360.0 / N_CRISTAUX
        d = (tete - ang) % 360.0
        niveau = 4 if d < 20 else 3 if d < 50 else 2 if d < 95 else 1 if d < 150 else 0
        x = 31.5 + 24.5 * math.sin(math.radians(ang))
        y = 31.5 - 24.5 * math.cos(math.radians(ang))
        _gemme(t, int(round(x)), int(round(y)), niveau)
    t.contour()
    # sparkle on the leading crystal
    ang = (round(tete / 30.0) * 30.0) % 360
    x = 31.5 + 24.5 * math.sin(math.radians(ang))
    y = 31.5 - 24.5 * math.cos(math.radians(ang))
    if i % 2 == 0:
        sx, sy = int(round(x)) + 3, int(round(y)) - 4
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            t.px[sy + dy, sx + dx] = pal['c0']
    return t.rgba(ECHELLE)


def ecrire(ressources):
    dossier = os.path.join(ressources, 'images', 'Chargement')
    images = []
    for i in range(N_IMAGES):
        nom = 'chargement_%d.png' % i
        enregistrer_png(image(i), os.path.join(dossier, nom))
        images.append('images/Chargement/' + nom)
    anim_txt.ecrire_anim(os.path.join(dossier, 'Chargement.txt'), images,
                         [('ROTATION', 0, N_IMAGES - 1, DUREE)], commentaire='roue_de_chargement')
    return images


def main(argv=None):
    ap = argparse.ArgumentParser(description='Roue de chargement.')
    ap.add_argument('--ressources', default='Vorthalunder/Ressources')
    a = ap.parse_args(argv)
    n = ecrire(a.ressources)
    print('%d images de chargement écrites' % len(n))


if __name__ == '__main__':
    main()
