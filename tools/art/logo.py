#!/usr/bin/python3
"""Window icon (images/Logo/icone.png, 32 x 32 canvas x2 = 64 x 64) and mouse
cursor (images/curseur/curseur3.png, 13 x 13 canvas x3 = 39 x 39, hot spot =
top-left pixel, opaque).

    logo.py --ressources Vorthalunder/Ressources
"""
import argparse
import math
import os
import sys

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np

from art.palettes import CRISTAL, VAISSEAU
from art.pixel import Palette, Toile, enregistrer_png, dilater


def _palette():
    pal = Palette()
    for i, c in enumerate(CRISTAL):
        pal.couleur('c%d' % i, c)
    for nom, i in (('coque0', 0), ('coque1', 1), ('coque2', 2), ('coque3', 3), ('ambre', 8),
                   ('rouille', 9), ('blanc', 11), ('neon', 6)):
        pal.couleur(nom, VAISSEAU[i])
    pal.couleur('ambre_clair', '#ffd77a')
    return pal


def icone():
    """The crystal V of Vorthalunder on a ship's porthole."""
    pal = _palette()
    t = Toile(pal, 32, 32)
    c = 15.5
    ys, xs = np.mgrid[0:32, 0:32]
    r = np.hypot(xs + 0.5 - 16, ys + 0.5 - 16)
    disque = r <= 14.6
    t.px[disque] = pal['coque1']
    t.px[disque & (ys < 11)] = pal['coque2']
    t.px[disque & (ys < 6)] = pal['coque3']
    # stars
    for x, y in ((8, 9), (23, 7), (25, 14), (6, 17), (11, 5), (21, 24)):
        t.px[y, x] = pal['blanc']
    # planet ring: back half behind the V, front half drawn after it
    def anneau(devant):
        for k in range(720):
            a = math.radians(k / 2.0)
            for dr in (0.0, 0.6):
                x = 16 + (12.8 - dr) * math.cos(a)
                y = 18 + (3.6 - dr) * math.sin(a)
                xi, yi = int(math.floor(x)), int(math.floor(y))
                if (math.sin(a) > 0) == devant and disque[yi, xi]:
                    t.px[yi, xi] = pal['ambre'] if devant else pal['rouille']
    anneau(False)
    # the V: two crystal shards meeting at the bottom
    v = t.calque()
    v.poly([(6, 5), (12, 5), (17, 26), (15, 27)], 'c2')
    v.poly([(19, 5), (25, 5), (17, 27), (15, 26)], 'c3')
    a = v.tableau()
    m = a > 0
    # facets: light left edge of each shard, dark right edge
    coul = a.copy()
    gauche = m & ~np.roll(m, 1, axis=1)
    droite = m & ~np.roll(m, -1, axis=1)
    coul[gauche & (a == pal['c2'])] = pal['c0']
    coul[droite & (a == pal['c2'])] = pal['c3']
    coul[gauche & (a == pal['c3'])] = pal['c1']
    coul[droite & (a == pal['c3'])] = pal['c4']
    coul[(ys == 5) & m] = pal['c0']
    encre = dilater(m) & ~m
    t.px[encre] = pal['encre']
    t.px[m] = coul[m]
    t.px[9, 9] = pal['c0']
    t.px[9, 21] = pal['c1']
    anneau(True)
    # rim of the porthole
    anneau = (r > 14.6) & (r <= 15.6)
    t.px[anneau] = pal['ambre']
    t.px[anneau & (ys > 16)] = pal['rouille']
    t.px[anneau & (ys < 8)] = pal['ambre_clair']
    t.px[r > 15.6] = 0
    t.contour()
    return t.rgba(2)


FLECHE = ['X............',
          'XX...........',
          'XaX..........',
          'XabX.........',
          'XabbX........',
          'XabbbX.......',
          'XabbbbX......',
          'XabbbbbX.....',
          'XabbXXXXX....',
          'XabXabX......',
          'XaX.XabX.....',
          'XX...XabX....',
          '......XX.....']


def curseur():
    """Crystal arrow; its tip, the hot spot, is the opaque pixel (0, 0)."""
    pal = _palette()
    t = Toile(pal, 13, 13)
    code = {'X': 'encre', 'a': 'c0', 'b': 'c1'}
    for y, ligne in enumerate(FLECHE):
        for x, ch in enumerate(ligne):
            if ch in code:
                t.px[y, x] = pal[code[ch]]
    # a little shade along the lower edge of the blade
    for y, x in ((7, 6), (6, 5), (8, 3), (9, 5), (10, 6), (11, 7)):
        if FLECHE[y][x] == 'b':
            t.px[y, x] = pal['c2']
    rgba = t.rgba(3)
    assert rgba[0, 0, 3] == 255
    return rgba


def ecrire(ressources):
    i = os.path.join(ressources, 'images', 'Logo', 'icone.png')
    c = os.path.join(ressources, 'images', 'curseur', 'curseur3.png')
    enregistrer_png(icone(), i)
    enregistrer_png(curseur(), c)
    return [i, c]


def main(argv=None):
    ap = argparse.ArgumentParser(description='Icône de fenêtre et curseur.')
    ap.add_argument('--ressources', default='Vorthalunder/Ressources')
    a = ap.parse_args(argv)
    for p in ecrire(a.ressources):
        print(p)


if __name__ == '__main__':
    main()
