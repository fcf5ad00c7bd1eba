#!/usr/bin/python3
"""Hero generator of Vorthalunder: the three civilisations, five skins each,
every animation a hero needs in the dungeon, plus portrait and statue stills.

Frames are 56 x 56 canvas pixels enlarged x3 (168 x 168 PNG, transparent).
The hero's point is the centre of the frame; soles rest on canvas row 44
(51 px below the point), inside the body box x-30..x+20, y-20..y+50.

Module use:
    from art import heros
    images = heros.animation('viking', 2, 'MARCHE_BAS')     # list of RGBA arrays
CLI:
    heros.py --civ samurai --skin 1 --anim ATTAQUE_DROITE --sortie /tmp/h
    heros.py --civ sarrasin --skin 0 --tout --sortie /tmp/h   (every key + anim.txt)
    heros.py --marche-face --ressources Vorthalunder/Ressources
"""
import argparse
import math
import os
import sys

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np

from art.palettes import SKINS, CIVILISATIONS
from art.pixel import Palette, Toile, polaire, teinter, superposer, agrandir, enregistrer_png
from art import anim_txt

TAILLE = 56          # canvas size
ECHELLE = 3          # enlargement
CX = 28              # the hero's point is between columns 27 and 28, rows 27 and 28
SOL = 44             # soles
DY = SOL - 40        # rows below are written for soles on 40; DY moves them

FX_BLANC = (244, 241, 255)
FX_CRISTAL = [(233, 251, 255), (126, 242, 255), (63, 182, 232), (106, 90, 216)]

DIRECTIONS = ('HAUT', 'BAS', 'DROITE', 'GAUCHE')


# --------------------------------------------------------------------------
# Pose
# --------------------------------------------------------------------------
class Pose:
    """Everything that moves.  Screen angles: 0 up, 90 right, 180 down."""

    def __init__(self, vue='face', **kw):
        self.vue = vue                  # 'face', 'dos' or 'profil' (facing right)
        self.b = 0                      # body height offset (negative = up)
        self.penche = 0                 # upper-body x offset (profil: forward)
        self.dx, self.dy = 0, 0         # whole-figure offset
        # face/dos: feet of the viewer-left (g) and viewer-right (d) legs: (lift, forward)
        self.pied_g, self.pied_d = (0, 0), (0, 0)
        # profil: near and far legs: (foot x offset, lift)
        self.jambe_pres, self.jambe_loin = (0, 0), (0, 0)
        # hands relative to their shoulder
        self.main_g, self.main_d = (0, 8), (0, 8)          # face/dos
        self.main_pres, self.main_loin = None, None        # profil: (dx, dy) or None = swing
        self.bras_pres, self.bras_loin = 0.0, 0.0          # profil swing angles
        self.arme = 'repos'             # 'repos', None, or an angle in degrees
        self.yeux = 'o'                 # 'o' open, 'f' closed, 'x' dead
        self.sans_arme = False
        self.__dict__.update(kw)

    def copie(self, **kw):
        p = Pose()
        p.__dict__.update(self.__dict__)
        p.__dict__.update(kw)
        return p


# --------------------------------------------------------------------------
# Palette of a skin
# --------------------------------------------------------------------------
def palette_skin(civ, skin):
    pal = Palette()
    for cle, val in SKINS[civ][skin].items():
        if isinstance(val, str) and val.startswith('#'):
            pal.matiere(cle, val)
    pal.couleur('oeil', '#2a1e2e')
    pal.couleur('blanc', '#f4f1ff')
    pal.matiere('os', '#e8dcc0')
    pal.matiere('lame_acier', '#cfd6e0')
    pal.matiere('bouche', '#8a4a4a')
    return pal


# --------------------------------------------------------------------------
# Shared body elements
# --------------------------------------------------------------------------
def _bras(t, epaule, main, manche, avantbras, gant, peau, largeur=3, lisere=True):
    """An arm from shoulder to hand: sleeve, forearm, hand."""
    c = t.calque()
    ex, ey = epaule
    mx, my = main
    coude = (ex + (mx - ex) * 0.5, ey + (my - ey) * 0.5)
    c.ligne([(ex, ey), coude], manche, largeur)
    c.ligne([coude, (mx, my)], avantbras, largeur)
    if gant:
        g = (ex + (mx - ex) * 0.78, ey + (my - ey) * 0.78)
        c.ligne([g, (mx, my)], gant, largeur)
    c.rect(mx - 1, my - 1, mx + 1, my + 1, peau)
    t.poser(c, lisere=(manche[:-1] + '3') if lisere else None)


def _yeux(c, pose, xs, y):
    for x in xs:
        if pose.yeux == 'o':
            c.rect(x, y, x, y + 1, 'oeil')
        elif pose.yeux == 'f':
            c.point(x, y + 1, 'oeil')
        else:
            c.point(x, y, 'oeil')
            c.point(x, y + 1, 'oeil')


def _jambe_face(t, x0, x1, hanche, pied, tissu, botte, haut_botte=4, pointe=0, large_pied=1):
    lift, av = pied
    bas = SOL - lift + av
    c = t.calque()
    c.rect(x0, hanche, x1, bas - 2, tissu)
    c.rect(x0, bas - 1 - haut_botte, x1, bas - 2, botte)
    c.rect(x0 - (large_pied if x0 < CX else 0), bas - 1, x1 + (large_pied if x0 >= CX else 0),
           bas, botte)
    if pointe:
        c.point(x0 - 1 if x0 < CX else x1 + 1, bas - 1, botte)
    t.poser(c, lisere=tissu[:-1] + '3')


def _jambe_profil(t, hanche, pied, tissu, botte, largeur=4, loin=False, haut_botte=4):
    dxp, lift = pied
    hx, hy = hanche
    fx, fy = hx + dxp, SOL - 1 - lift
    genou = ((hx + fx) / 2.0 + lift * 0.8, (hy + fy) / 2.0)
    c = t.calque()
    suffixe_t = tissu if not loin else tissu[:-1] + '3'
    suffixe_b = botte if not loin else botte[:-1] + '3'
    c.ligne([(hx, hy), genou, (fx, fy - 2)], suffixe_t, largeur)
    # boot: lower part of the shin and the foot pointing forward
    bx = genou[0] + (fx - genou[0]) * 0.35
    by = genou[1] + (fy - genou[1]) * 0.35
    c.ligne([(bx, by), (fx, fy - 1)], suffixe_b, largeur)
    c.rect(fx - 2, fy - 1, fx + 3, fy + 1, suffixe_b)
    t.poser(c, ombre=not loin, lisere=tissu[:-1] + '3')


# --------------------------------------------------------------------------
# Weapons
# --------------------------------------------------------------------------
def _perp(angle, cote):
    return angle + 90 * cote


def arme_hache(c, main, angle, cote):
    mx, my = main
    bout = polaire(mx, my, 12, angle)
    queue = polaire(mx, my, -3, angle)
    c.ligne([queue, bout], 'bois2', 1)
    c.ligne([polaire(mx, my, 1, angle), polaire(mx, my, 8, angle)], 'bois2', 2)
    # bearded blade near the top, on side `cote`
    p9 = polaire(mx, my, 8, angle)
    p13 = polaire(mx, my, 13, angle)
    a = _perp(angle, cote)
    pts = [p9, p13, polaire(*polaire(*p13, 1, angle), 5, a), polaire(*p9, 5, a),
           polaire(*polaire(*p9, -2, angle), 4, a)]
    c.poly(pts, 'metal2')
    c.ligne([polaire(*p13, 1, angle), polaire(*polaire(*p13, 1, angle), 5, a)], 'metal1', 1)
    c.ligne([polaire(*p9, 5, a), polaire(*p13, 5, a)], 'lame_acier1', 1)


def arme_katana(c, main, angle, cote, pal=None):
    mx, my = main
    c.ligne([polaire(mx, my, -3, angle), polaire(mx, my, 1, angle)], 'poignee2', 2)
    g = polaire(mx, my, 2, angle)
    a = _perp(angle, 1)
    c.ligne([polaire(*g, 2, a), polaire(*g, -2, a)], 'cimier2', 1)
    c.ligne([polaire(mx, my, 3, angle), polaire(mx, my, 13, _perp(angle, 0) + 4 * cote)],
            'lame_acier1', 2)
    c.ligne([polaire(mx, my, 8, angle), polaire(mx, my, 15, angle + 5 * cote)], 'lame_acier1', 1)


def arme_cimeterre(c, main, angle, cote):
    mx, my = main
    c.ligne([polaire(mx, my, -2, angle), polaire(mx, my, 1, angle)], 'cuir2', 2)
    g = polaire(mx, my, 2, angle)
    a = _perp(angle, 1)
    c.ligne([polaire(*g, 2, a), polaire(*g, -2, a)], 'metal2', 1)
    pts, x, y, ang = [], *polaire(mx, my, 3, angle), angle
    pts.append((x, y))
    for k in range(6):
        x, y = polaire(x, y, 1.9, ang)
        ang += 8 * cote
        pts.append((x, y))
    c.ligne(pts[:4], 'lame2', 2)
    c.ligne(pts[2:], 'lame2', 1)
    c.point(*pts[-1], 'lame1')


# --------------------------------------------------------------------------
# Civilisations
# --------------------------------------------------------------------------
class Civ:
    """Base class: a civilisation knows how to draw its body elements for each view."""
    epaules_face = (-9, 8)       # shoulder x offsets (viewer-left, viewer-right)
    arme_rangee = False

    def __init__(self, skin):
        self.s = skin

    # weapon drawn in the weapon hand
    def arme(self, c, main, angle, cote):
        raise NotImplementedError

    def angle_repos(self, vue):
        return {'face': -12, 'dos': 12, 'profil': 125}[vue]


class Viking(Civ):
    def arme(self, c, main, angle, cote):
        arme_hache(c, main, angle, cote)

    def jambes_face(self, t, p, hanche):
        _jambe_face(t, CX - 6, CX - 2, hanche, p.pied_g, 'pantalon2', 'cuir2')
        _jambe_face(t, CX + 1, CX + 5, hanche, p.pied_d, 'pantalon2', 'cuir2')

    def torse_face(self, t, p, y0, dos=False):
        x = CX + p.penche
        c = t.calque()
        c.poly([(x - 6, y0), (x + 5, y0), (x + 7, y0 + 3), (x + 7, y0 + 13),
                (x - 8, y0 + 13), (x - 8, y0 + 3)], 'tunique2')
        c.rect(x - 8, y0 + 12, x + 7, y0 + 13, 'motif2')
        c.rect(x - 8, y0 + 9, x + 7, y0 + 10, 'cuir2')
        if not dos:
            c.rect(x - 1, y0 + 9, x, y0 + 10, 'metal1')
        t.poser(c, ombre_large=True)
        f = t.calque()
        f.ellipse(x - 9, y0 - 2, x + 8, y0 + 4, 'fourrure2')
        t.poser(f, lisere='fourrure3')
        f2 = t.calque()
        for k, (a, b) in enumerate(((x - 7, y0 + 2), (x - 3, y0 + 3), (x + 2, y0 + 3), (x + 6, y0 + 2))):
            f2.point(a, b, 'fourrure3')
        t.poser(f2, ombre=False)

    def tete_face(self, t, p, y0, dos=False):
        x = CX + p.penche
        s = self.s
        c = t.calque()
        c.rect(x - 5, y0 + 3, x + 4, y0 + 10, 'peau2')           # face
        t.poser(c)
        h = t.calque()
        h.poly([(x - 6, y0 + 3), (x - 6, y0 + 1), (x - 4, y0 - 1), (x + 3, y0 - 1), (x + 5, y0 + 1),
                (x + 5, y0 + 3)], 'metal2')
        h.rect(x - 6, y0 + 3, x + 5, y0 + 3, 'metal3')
        if not dos:
            h.rect(x - 1, y0 + 3, x, y0 + 6, 'metal2')            # nasal
        t.poser(h, lisere='metal3')
        if s['cornes']:
            cr = t.calque()
            for sg in (-1, 1):
                bx = x - 0.5 + sg * 6.5
                cr.poly([(bx, y0 + 2), (bx + sg * 2, y0 + 1), (bx + sg * 4, y0 - 2),
                         (bx + sg * 4, y0 - 5), (bx + sg * 3, y0 - 3), (bx + sg * 1, y0),
                         (bx - sg * 0.5, y0)], 'os2')
            t.poser(cr, lisere='os3')
        b = t.calque()
        if dos:
            b.rect(x - 5, y0 + 5, x + 4, y0 + 11, 'cheveux2')      # hair at the back
            b.rect(x - 3, y0 + 11, x - 2, y0 + 14, 'cheveux2')
            b.rect(x + 1, y0 + 11, x + 2, y0 + 14, 'cheveux2')
            t.poser(b, lisere='cheveux3')
            return
        b.poly([(x - 5, y0 + 7), (x + 4, y0 + 7), (x + 4, y0 + 11), (x + 2, y0 + 14),
                (x - 3, y0 + 14), (x - 5, y0 + 11)], 'cheveux2')
        b.rect(x - 5, y0 + 4, x - 5, y0 + 7, 'cheveux2')
        b.rect(x + 4, y0 + 4, x + 4, y0 + 7, 'cheveux2')
        t.poser(b, lisere=None)
        d = t.calque()
        d.rect(x - 3, y0 + 7, x - 1, y0 + 7, 'cheveux3')           # moustache
        d.rect(x, y0 + 7, x + 2, y0 + 7, 'cheveux3')
        d.point(x - 1, y0 + 8, 'bouche3')
        d.point(x, y0 + 8, 'bouche3')
        d.rect(x - 1, y0 + 10, x, y0 + 12, 'cheveux1')             # braid light
        _yeux(d, p, (x - 3, x + 2), y0 + 5)
        t.poser(d, ombre=False)

    def bouclier(self, t, centre, dos=False, ellipse=False):
        s = self.s
        cx, cy = centre
        c = t.calque()
        rx = 2 if ellipse else 5
        c.ellipse(cx - rx, cy - 6, cx + rx, cy + 5, 'bois2' if dos else 'bouclier2')
        t.poser(c, lisere='bouclier3')
        m = t.calque()
        if dos:
            m.rect(cx - rx + 1, cy - 1, cx + rx - 1, cy, 'cuir2')
        elif ellipse:
            m.rect(cx, cy - 5, cx, cy + 4, 'motif2')
        else:
            mo = s['motif_bouclier']
            if mo == 'croix':
                m.rect(cx - 4, cy - 1, cx + 4, cy, 'motif2')
                m.rect(cx - 1, cy - 5, cx, cy + 4, 'motif2')
            elif mo == 'anneau':
                m.ellipse(cx - 3, cy - 4, cx + 3, cy + 3, 'motif2')
                m.ellipse(cx - 2, cy - 3, cx + 2, cy + 2, 'bouclier2')
            elif mo == 'soleil':
                for a in range(0, 360, 45):
                    m.ligne([(cx, cy), polaire(cx, cy, 4.5, a)], 'motif2', 1)
            elif mo == 'bandes':
                for k in (-3, 0, 3):
                    m.rect(cx + k, cy - 5, cx + k, cy + 4, 'motif2')
            m.rect(cx - 1, cy - 1, cx, cy, 'metal1')
        t.poser(m, ombre=False)
        r = t.calque()
        r.ellipse(cx - rx, cy - 6, cx + rx, cy + 5, 'metal3')
        r.ellipse(cx - rx + 1, cy - 5, cx + rx - 1, cy + 4, 0)
        a = r.tableau()
        t.px[a > 0] = t.pal['metal3']

    def bras_face(self, t, epaule, main, cote):
        _bras(t, epaule, main, 'tunique2', 'peau2', 'cuir2', 'peau2')

    # -- profile --------------------------------------------------------------
    def jambes_profil(self, t, p, hanche, loin):
        j = p.jambe_loin if loin else p.jambe_pres
        _jambe_profil(t, hanche, j, 'pantalon2', 'cuir2', 4, loin)

    def torse_profil(self, t, p, y0):
        x = CX + p.penche
        c = t.calque()
        c.poly([(x - 5, y0), (x + 3, y0), (x + 6, y0 + 4), (x + 6, y0 + 13), (x - 6, y0 + 13),
                (x - 6, y0 + 3)], 'tunique2')
        c.rect(x - 6, y0 + 12, x + 6, y0 + 13, 'motif2')
        c.rect(x - 6, y0 + 9, x + 6, y0 + 10, 'cuir2')
        c.rect(x + 4, y0 + 9, x + 5, y0 + 10, 'metal1')
        t.poser(c, ombre_large=True)
        f = t.calque()
        f.ellipse(x - 7, y0 - 2, x + 5, y0 + 4, 'fourrure2')
        t.poser(f, lisere='fourrure3')

    def tete_profil(self, t, p, y0):
        x = CX + p.penche
        s = self.s
        c = t.calque()
        c.rect(x - 3, y0 + 3, x + 4, y0 + 10, 'peau2')
        c.point(x + 5, y0 + 6, 'peau2')                              # nose
        t.poser(c)
        hair = t.calque()
        hair.rect(x - 5, y0 + 4, x - 2, y0 + 10, 'cheveux2')
        hair.rect(x - 5, y0 + 10, x - 4, y0 + 13, 'cheveux2')
        t.poser(hair, lisere='cheveux3')
        h = t.calque()
        h.poly([(x - 5, y0 + 3), (x - 5, y0 + 1), (x - 3, y0 - 1), (x + 2, y0 - 1), (x + 4, y0 + 1),
                (x + 4, y0 + 3)], 'metal2')
        h.rect(x - 5, y0 + 3, x + 4, y0 + 3, 'metal3')
        h.rect(x + 4, y0 + 2, x + 4, y0 + 5, 'metal2')
        t.poser(h, lisere='metal3')
        if s['cornes']:
            cr = t.calque()
            cr.poly([(x + 2, y0 + 2), (x + 4, y0), (x + 5, y0 - 3), (x + 5, y0 - 5), (x + 3, y0 - 2),
                     (x + 1, y0)], 'os2')
            cr.poly([(x - 3, y0 + 2), (x - 5, y0), (x - 6, y0 - 3), (x - 6, y0 - 5), (x - 4, y0 - 2),
                     (x - 2, y0)], 'os3')
            t.poser(cr, lisere='os3')
        b = t.calque()
        b.poly([(x - 1, y0 + 7), (x + 5, y0 + 7), (x + 5, y0 + 10), (x + 3, y0 + 14), (x + 1, y0 + 13),
                (x - 1, y0 + 10)], 'cheveux2')
        b.rect(x - 1, y0 + 4, x - 1, y0 + 7, 'cheveux2')
        t.poser(b, lisere=None)
        d = t.calque()
        d.rect(x + 2, y0 + 7, x + 5, y0 + 7, 'cheveux3')
        _yeux(d, p, (x + 2,), y0 + 5)
        t.poser(d, ombre=False)

    def dessiner(self, t, p, ordre):
        pass


class Samurai(Civ):
    arme_rangee = True
    epaules_face = (-9, 8)

    def arme(self, c, main, angle, cote):
        arme_katana(c, main, angle, cote)

    def angle_repos(self, vue):
        return {'face': -20, 'dos': 20, 'profil': 40}[vue]

    def jambes_face(self, t, p, hanche):
        for x0, x1, pied in ((CX - 7, CX - 1, p.pied_g), (CX, CX + 6, p.pied_d)):
            lift, av = pied
            bas = SOL - lift + av
            c = t.calque()
            ext = -1 if x0 < CX - 1 else 1
            c.poly([(x0, hanche), (x1, hanche), (x1 + max(ext, 0), bas - 2),
                    (x0 + min(ext, 0), bas - 2)], 'hakama2')
            c.rect((x0 + x1) // 2, hanche + 3, (x0 + x1) // 2, bas - 3, 'hakama3')
            c.rect(x0 + 1, bas - 1, x1 - 1, bas - 1, 'tissu2')
            c.rect(x0 + 1, bas, x1 - 1, bas, 'poignee2')
            t.poser(c, lisere='hakama3')

    def torse_face(self, t, p, y0, dos=False):
        x = CX + p.penche
        c = t.calque()
        c.rect(x - 8, y0 + 9, x + 7, y0 + 14, 'armure2')               # kusazuri
        t.poser(c, lisere='armure3')
        k = t.calque()
        k.rect(x - 8, y0 + 11, x + 7, y0 + 11, 'lacage2')
        for xx in (x - 4, x, x + 4):
            k.rect(xx, y0 + 9, xx, y0 + 14, 'armure3')
        t.poser(k, ombre=False)
        d = t.calque()
        d.poly([(x - 6, y0), (x + 5, y0), (x + 6, y0 + 2), (x + 6, y0 + 9), (x - 7, y0 + 9),
                (x - 7, y0 + 2)], 'armure2')
        t.poser(d, ombre_large=True, lisere='armure3')
        l = t.calque()
        for yy in (y0 + 3, y0 + 6):
            l.rect(x - 6, yy, x + 5, yy, 'lacage2')
        l.rect(x - 7, y0 + 8, x + 6, y0 + 9, 'tissu2')                # obi
        if dos:
            l.rect(x - 2, y0 + 4, x + 1, y0 + 5, 'lacage1')           # agemaki bow
            l.point(x - 2, y0 + 6, 'lacage2')
            l.point(x + 1, y0 + 6, 'lacage2')
        else:
            l.rect(x - 3, y0 - 1, x + 2, y0, 'tissu2')                # collar
        t.poser(l, ombre=False)

    def sode(self, t, x0, y0):
        c = t.calque()
        c.rect(x0, y0, x0 + 4, y0 + 7, 'armure2')
        t.poser(c, lisere='armure3')
        l = t.calque()
        for yy in (y0 + 2, y0 + 5):
            l.rect(x0, yy, x0 + 4, yy, 'lacage2')
        t.poser(l, ombre=False)

    def bras_face(self, t, epaule, main, cote):
        _bras(t, epaule, main, 'tissu2', 'armure3', None, 'peau2')
        ex, ey = epaule
        self.sode(t, ex - 2 + (0 if cote < 0 else 0), ey - 1)

    def katana_range_face(self, t, p, y0, dos=False):
        x = CX + p.penche
        c = t.calque()
        if dos:
            c.ligne([(x - 3, y0 + 10), (x - 11, y0 + 15)], 'poignee2', 2)
        else:
            c.ligne([(x + 3, y0 + 8), (x, y0 + 6)], 'poignee2', 2)
            c.point(x + 4, y0 + 9, 'cimier2')
            c.ligne([(x + 6, y0 + 11), (x + 10, y0 + 15)], 'armure3', 2)
        t.poser(c, lisere='poignee3')

    def tete_face(self, t, p, y0, dos=False):
        x = CX + p.penche
        s = self.s
        sh = t.calque()                                                # shikoro
        if dos:
            sh.poly([(x - 6, y0 + 4), (x + 5, y0 + 4), (x + 8, y0 + 9), (x + 8, y0 + 11),
                     (x - 9, y0 + 11), (x - 9, y0 + 9)], 'armure2')
        else:
            sh.poly([(x - 6, y0 + 4), (x - 9, y0 + 9), (x - 9, y0 + 11), (x - 5, y0 + 11),
                     (x - 5, y0 + 4)], 'armure2')
            sh.poly([(x + 5, y0 + 4), (x + 8, y0 + 9), (x + 8, y0 + 11), (x + 4, y0 + 11),
                     (x + 4, y0 + 4)], 'armure2')
        t.poser(sh, lisere='armure3')
        l = t.calque()
        l.rect(x - 9, y0 + 8, x + 8, y0 + 8, 'lacage2')
        m = t.px.copy()
        t.poser(l, ombre=False)
        t.px[(m == 0)] = 0                                             # lacing only on the guard
        if not dos:
            c = t.calque()
            c.rect(x - 4, y0 + 4, x + 3, y0 + 10, 'peau2')
            t.poser(c)
        k = t.calque()
        k.ellipse(x - 6, y0 - 1, x + 5, y0 + 8, 'armure2')
        k.rect(x - 6, y0 + 4, x + 5, y0 + 8, 0)
        k.rect(x - 7, y0 + 3, x + 6, y0 + 4, 'armure2')               # brim
        t.poser(k, lisere='armure3', ombre_large=True)
        cr = t.calque()
        if s['nom'] in ('Kuro', 'Midori'):
            cr.ligne([(x - 1, y0 + 1), (x - 3, y0 - 4)], 'cimier2', 1)      # tall horns
            cr.ligne([(x, y0 + 1), (x + 2, y0 - 4)], 'cimier2', 1)
            cr.point(x - 4, y0 - 5, 'cimier1')
            cr.point(x + 3, y0 - 5, 'cimier1')
        elif s['nom'] == 'Shiro':
            cr.ellipse(x - 3, y0 - 5, x + 2, y0, 'cimier2')                 # sun disc
        else:
            cr.ligne([(x - 1, y0 + 1), (x - 6, y0 - 3)], 'cimier2', 1)      # crescent
            cr.ligne([(x, y0 + 1), (x + 5, y0 - 3)], 'cimier2', 1)
            cr.point(x - 7, y0 - 4, 'cimier1')
            cr.point(x + 6, y0 - 4, 'cimier1')
        cr.rect(x - 1, y0, x, y0 + 1, 'cimier2')
        if dos:
            t.poser(cr, ombre=False)
            return
        t.poser(cr, ombre=False)
        d = t.calque()
        if s['menpo']:
            d.rect(x - 4, y0 + 8, x + 3, y0 + 10, 'armure3')
            d.rect(x - 2, y0 + 9, x + 1, y0 + 9, 'lacage2')
        else:
            d.point(x - 1, y0 + 9, 'bouche3')
            d.point(x, y0 + 9, 'bouche3')
        d.rect(x - 4, y0 + 4, x + 3, y0 + 4, 'peau3')
        _yeux(d, p, (x - 3, x + 2), y0 + 5)
        t.poser(d, ombre=False)

    # -- profile --------------------------------------------------------------
    def jambes_profil(self, t, p, hanche, loin):
        j = p.jambe_loin if loin else p.jambe_pres
        dxp, lift = j
        hx, hy = hanche
        fx, fy = hx + dxp, SOL - 1 - lift
        c = t.calque()
        ht = 'hakama3' if loin else 'hakama2'
        c.poly([(hx - 3, hy), (hx + 3, hy), (fx + 3, fy - 1), (fx - 3, fy - 1)], ht)
        c.rect(fx - 1, fy, fx + 2, fy, 'tissu3' if loin else 'tissu2')
        c.rect(fx - 1, fy + 1, fx + 3, fy + 1, 'poignee2')
        t.poser(c, ombre=not loin, lisere='hakama3')

    def torse_profil(self, t, p, y0):
        x = CX + p.penche
        c = t.calque()
        c.rect(x - 5, y0 + 9, x + 5, y0 + 14, 'armure2')
        t.poser(c, lisere='armure3')
        k = t.calque()
        k.rect(x - 5, y0 + 11, x + 5, y0 + 11, 'lacage2')
        k.rect(x, y0 + 9, x, y0 + 14, 'armure3')
        t.poser(k, ombre=False)
        d = t.calque()
        d.poly([(x - 4, y0), (x + 2, y0), (x + 5, y0 + 3), (x + 5, y0 + 9), (x - 4, y0 + 9)], 'armure2')
        t.poser(d, ombre_large=True, lisere='armure3')
        l = t.calque()
        for yy in (y0 + 3, y0 + 6):
            l.rect(x - 4, yy, x + 5, yy, 'lacage2')
        l.rect(x - 4, y0 + 8, x + 5, y0 + 9, 'tissu2')
        t.poser(l, ombre=False)

    def katana_range_profil(self, t, p, y0):
        x = CX + p.penche
        c = t.calque()
        c.ligne([(x + 1, y0 + 8), (x - 10, y0 + 12)], 'armure3', 2)
        c.ligne([(x + 6, y0 + 6), (x + 1, y0 + 8)], 'poignee2', 2)
        c.point(x + 1, y0 + 7, 'cimier2')
        t.poser(c, lisere='poignee3')

    def tete_profil(self, t, p, y0):
        x = CX + p.penche
        s = self.s
        sh = t.calque()
        sh.poly([(x - 5, y0 + 3), (x + 1, y0 + 3), (x + 1, y0 + 10), (x - 8, y0 + 11), (x - 8, y0 + 9)],
                'armure2')
        t.poser(sh, lisere='armure3')
        l = t.calque()
        l.rect(x - 8, y0 + 8, x + 1, y0 + 8, 'lacage2')
        t.poser(l, ombre=False)
        c = t.calque()
        c.rect(x - 1, y0 + 4, x + 4, y0 + 10, 'peau2')
        c.point(x + 5, y0 + 7, 'peau2')
        t.poser(c)
        k = t.calque()
        k.ellipse(x - 5, y0 - 1, x + 5, y0 + 8, 'armure2')
        k.rect(x - 5, y0 + 4, x + 5, y0 + 8, 0)
        k.rect(x - 5, y0 + 3, x + 6, y0 + 4, 'armure2')
        t.poser(k, lisere='armure3', ombre_large=True)
        cr = t.calque()
        if s['nom'] == 'Shiro':
            cr.ellipse(x + 1, y0 - 5, x + 4, y0, 'cimier2')
        else:
            h = 5 if s['nom'] in ('Kuro', 'Midori') else 4
            cr.ligne([(x + 3, y0 + 1), (x + 5, y0 - h)], 'cimier2', 1)
            cr.ligne([(x + 2, y0 + 1), (x + 1, y0 - h + 1)], 'cimier3', 1)
        t.poser(cr, ombre=False)
        d = t.calque()
        if s['menpo']:
            d.rect(x + 1, y0 + 8, x + 5, y0 + 10, 'armure3')
        d.rect(x, y0 + 4, x + 4, y0 + 4, 'peau3')
        _yeux(d, p, (x + 3,), y0 + 5)
        t.poser(d, ombre=False)

    def bras_profil(self, t, epaule, main, loin):
        m = 'tissu3' if loin else 'tissu2'
        _bras(t, epaule, main, m, 'armure3', None, 'peau3' if loin else 'peau2')
        if not loin:
            self.sode(t, epaule[0] - 3, epaule[1] - 1)


class Sarrasin(Civ):
    epaules_face = (-8, 7)

    def arme(self, c, main, angle, cote):
        arme_cimeterre(c, main, angle, cote)

    def angle_repos(self, vue):
        return {'face': -28, 'dos': 28, 'profil': 115}[vue]

    def jambes_face(self, t, p, hanche):
        _jambe_face(t, CX - 5, CX - 2, hanche, p.pied_g, 'pantalon2', 'cuir2', 5, pointe=1)
        _jambe_face(t, CX + 1, CX + 4, hanche, p.pied_d, 'pantalon2', 'cuir2', 5, pointe=1)

    def jupe_face(self, t, p, y0):
        x = CX + p.penche
        c = t.calque()
        lg, ld = p.pied_g[0], p.pied_d[0]
        c.poly([(x - 6, y0 + 8), (x - 1, y0 + 8), (x - 1, y0 + 16 - lg), (x - 8, y0 + 16 - lg)], 'robe2')
        c.poly([(x, y0 + 8), (x + 5, y0 + 8), (x + 7, y0 + 16 - ld), (x, y0 + 16 - ld)], 'robe2')
        c.rect(x - 8, y0 + 16 - lg, x - 1, y0 + 16 - lg, 'ceinture2')
        c.rect(x, y0 + 16 - ld, x + 7, y0 + 16 - ld, 'ceinture2')
        t.poser(c, lisere='robe3')

    def torse_face(self, t, p, y0, dos=False):
        x = CX + p.penche
        self.jupe_face(t, p, y0)
        c = t.calque()
        c.poly([(x - 5, y0), (x + 4, y0), (x + 6, y0 + 2), (x + 5, y0 + 9), (x - 6, y0 + 9),
                (x - 7, y0 + 2)], 'robe2')
        t.poser(c, ombre_large=True, lisere='robe3')
        s = t.calque()
        s.rect(x - 6, y0 + 7, x + 5, y0 + 9, 'ceinture2')
        if not dos:
            s.rect(x - 4, y0 + 10, x - 3, y0 + 13, 'ceinture2')
            s.poly([(x - 2, y0), (x + 1, y0), (x - 1, y0 + 4)], 'metal2')        # mail at the neck
        t.poser(s, lisere='ceinture3')

    def bras_face(self, t, epaule, main, cote):
        _bras(t, epaule, main, 'metal2', 'robe2', 'robe2', 'peau2')

    def tete_face(self, t, p, y0, dos=False):
        x = CX + p.penche
        s = self.s
        if dos:
            tail = t.calque()
            tail.poly([(x - 3, y0 + 6), (x + 2, y0 + 6), (x + 3, y0 + 16), (x, y0 + 19),
                       (x - 3, y0 + 16)], 'voile2')
            t.poser(tail, lisere='voile3')
        av = t.calque()                                                    # mail aventail
        av.rect(x - 5, y0 + 3, x + 4, y0 + 11, 'metal2')
        t.poser(av, lisere='metal3')
        dm = t.calque()
        for yy in range(y0 + 4, y0 + 12, 2):
            for xx in range(x - 5, x + 5, 2):
                dm.point(xx + (yy // 2) % 2, yy, 'metal3')
        t.poser(dm, ombre=False)
        if not dos:
            c = t.calque()
            c.rect(x - 4, y0 + 3, x + 3, y0 + 10, 'peau2')
            t.poser(c)
        tu = t.calque()
        tu.ellipse(x - 6, y0 - 2, x + 5, y0 + 5, 'voile2')
        t.poser(tu, lisere='voile3')
        tl = t.calque()
        tl.ligne([(x - 5, y0 + 3), (x + 3, y0)], 'voile3', 1)
        t.poser(tl, ombre=False)
        h = t.calque()
        h.poly([(x - 5, y0 + 1), (x + 4, y0 + 1), (x + 2, y0 - 2), (x, y0 - 4), (x - 1, y0 - 4),
                (x - 3, y0 - 2)], 'metal2')
        t.poser(h, lisere='metal3')
        hm = t.calque()
        hm.rect(x - 5, y0 + 1, x + 4, y0 + 1, 'metal3')
        hm.rect(x - 1, y0 - 5, x, y0 - 4, 'metal1')
        t.poser(hm, ombre=False)
        if dos:
            br = t.calque()
            for yy in range(y0 + 11, y0 + 19):
                br.point(x - 1 + ((yy // 2) % 2), yy, 'cheveux2')
            t.poser(br, ombre=False)
            return
        br = t.calque()                                                    # braid on the shoulder
        for yy in range(y0 + 5, y0 + 16):
            br.point(x + 5 + ((yy // 2) % 2), yy, 'cheveux2')
        t.poser(br, ombre=False)
        d = t.calque()
        if s['voile_visage']:
            d.rect(x - 4, y0 + 7, x + 3, y0 + 10, 'voile2')
            d.rect(x - 4, y0 + 7, x + 3, y0 + 7, 'voile1')
        else:
            d.point(x - 1, y0 + 8, 'bouche2')
            d.point(x, y0 + 8, 'bouche2')
        _yeux(d, p, (x - 3, x + 2), y0 + 4)
        if p.yeux == 'o':
            d.point(x - 4, y0 + 4, 'cheveux2')
            d.point(x + 3, y0 + 4, 'cheveux2')
        t.poser(d, ombre=False)

    # -- profile --------------------------------------------------------------
    def jambes_profil(self, t, p, hanche, loin):
        j = p.jambe_loin if loin else p.jambe_pres
        _jambe_profil(t, hanche, j, 'pantalon2', 'cuir2', 3, loin, haut_botte=5)

    def torse_profil(self, t, p, y0):
        x = CX + p.penche
        c = t.calque()
        pr, lo = p.jambe_pres[0], p.jambe_loin[0]
        av = max(pr, lo, 0) // 2
        ar = min(pr, lo, 0) // 2
        c.poly([(x - 4, y0 + 8), (x + 4, y0 + 8), (x + 6 + av, y0 + 15), (x - 6 + ar, y0 + 16)], 'robe2')
        c.rect(x - 6 + ar, y0 + 15, x + 6 + av, y0 + 15, 'ceinture2')
        t.poser(c, lisere='robe3')
        d = t.calque()
        d.poly([(x - 3, y0), (x + 2, y0), (x + 4, y0 + 3), (x + 4, y0 + 9), (x - 4, y0 + 9),
                (x - 4, y0 + 2)], 'robe2')
        t.poser(d, ombre_large=True, lisere='robe3')
        s = t.calque()
        s.rect(x - 4, y0 + 7, x + 4, y0 + 9, 'ceinture2')
        s.rect(x - 6, y0 + 9, x - 5, y0 + 12, 'ceinture2')
        t.poser(s, lisere='ceinture3')

    def tete_profil(self, t, p, y0):
        x = CX + p.penche
        s = self.s
        tail = t.calque()
        tail.poly([(x - 4, y0 + 1), (x - 3, y0 + 5), (x - 6, y0 + 13), (x - 8, y0 + 14),
                   (x - 7, y0 + 9)], 'voile2')
        t.poser(tail, lisere='voile3')
        av = t.calque()
        av.rect(x - 4, y0 + 3, x, y0 + 11, 'metal2')
        t.poser(av, lisere='metal3')
        dm = t.calque()
        for yy in range(y0 + 4, y0 + 12, 2):
            for xx in range(x - 4, x + 1, 2):
                dm.point(xx + (yy // 2) % 2, yy, 'metal3')
        t.poser(dm, ombre=False)
        c = t.calque()
        c.rect(x - 1, y0 + 3, x + 4, y0 + 10, 'peau2')
        c.point(x + 5, y0 + 6, 'peau2')
        t.poser(c)
        tu = t.calque()
        tu.ellipse(x - 5, y0 - 2, x + 5, y0 + 5, 'voile2')
        t.poser(tu, lisere='voile3')
        h = t.calque()
        h.poly([(x - 4, y0 + 1), (x + 5, y0 + 1), (x + 3, y0 - 2), (x + 1, y0 - 4), (x, y0 - 4),
                (x - 2, y0 - 2)], 'metal2')
        t.poser(h, lisere='metal3')
        hm = t.calque()
        hm.rect(x - 4, y0 + 1, x + 5, y0 + 1, 'metal3')
        hm.rect(x, y0 - 5, x + 1, y0 - 4, 'metal1')
        t.poser(hm, ombre=False)
        d = t.calque()
        if s['voile_visage']:
            d.rect(x + 1, y0 + 7, x + 5, y0 + 10, 'voile2')
            d.rect(x + 1, y0 + 7, x + 5, y0 + 7, 'voile1')
        else:
            d.point(x + 4, y0 + 8, 'bouche2')
        _yeux(d, p, (x + 2,), y0 + 4)
        if p.yeux == 'o':
            d.point(x + 3, y0 + 4, 'cheveux2')
        t.poser(d, ombre=False)

    def bras_profil(self, t, epaule, main, loin):
        _bras(t, epaule, main, 'metal3' if loin else 'metal2', 'robe3' if loin else 'robe2',
              'robe3' if loin else 'robe2', 'peau3' if loin else 'peau2')


CLASSES = {'viking': Viking, 'samurai': Samurai, 'sarrasin': Sarrasin}


# --------------------------------------------------------------------------
# Figure
# --------------------------------------------------------------------------
def _main_repos_profil(p, loin):
    """Hand position for a profile arm: explicit, else from the swing angle."""
    m = p.main_loin if loin else p.main_pres
    if m is not None:
        return m
    a = 180 - (p.bras_loin if loin else p.bras_pres)
    return polaire(0, 0, 8, a)


def figure(civ, skin, p, pal=None, contour=True):
    """Draw one pose; returns the indexed Toile (TAILLE x TAILLE)."""
    pal = pal or palette_skin(civ, skin)
    s = SKINS[civ][skin]
    k = CLASSES[civ](s)
    t = Toile(pal, TAILLE, TAILLE)
    b = p.b
    hanche = 30 + DY + b
    y_torse = 18 + DY + b
    y_tete = 7 + DY + b
    arme_angle = None if p.sans_arme else (k.angle_repos(p.vue) if p.arme == 'repos' else p.arme)
    if k.arme_rangee and p.arme == 'repos':
        arme_angle = None
    rangee = k.arme_rangee and p.arme == 'repos' and not p.sans_arme

    def dessine_arme(main, angle, cote):
        c = t.calque()
        k.arme(c, main, angle, cote)
        t.poser(c, ombre=False, lisere='encre')

    if p.vue in ('face', 'dos'):
        dos = p.vue == 'dos'
        eg, ed = k.epaules_face
        ep_g = (CX + eg + p.penche, 19 + DY + b)
        ep_d = (CX + ed + p.penche, 19 + DY + b)
        main_g = (ep_g[0] + p.main_g[0], ep_g[1] + p.main_g[1])
        main_d = (ep_d[0] + p.main_d[0], ep_d[1] + p.main_d[1])
        # weapon hand: hero's right = viewer-left in front view, viewer-right from behind
        main_arme = main_d if dos else main_g
        cote = 1 if dos else -1
        if dos and arme_angle is not None:
            dessine_arme(main_arme, arme_angle, cote)
        if civ == 'viking' and not dos and p.vue == 'face':
            pass
        if civ == 'samurai' and rangee and dos:
            k.katana_range_face(t, p, y_torse, dos=True)
        k.jambes_face(t, p, hanche)
        if civ == 'sarrasin' and dos:
            pass
        k.torse_face(t, p, y_torse, dos=dos)
        if civ == 'samurai' and rangee and not dos:
            k.katana_range_face(t, p, y_torse)
        k.bras_face(t, ep_g, main_g, -1)
        k.bras_face(t, ep_d, main_d, 1)
        k.tete_face(t, p, y_tete, dos=dos)
        if civ == 'viking':
            if dos:
                k.bouclier(t, (main_g[0] + 1, main_g[1] - 3), dos=True)
            else:
                k.bouclier(t, (main_d[0], main_d[1] - 3))
        if not dos and arme_angle is not None:
            dessine_arme(main_arme, arme_angle, cote)
    else:
        ep = (CX - 1 + p.penche, 19 + DY + b)
        ep_loin = (CX - 2 + p.penche, 19 + DY + b)
        mp = _main_repos_profil(p, False)
        ml = _main_repos_profil(p, True)
        main_pres = (ep[0] + mp[0], ep[1] + mp[1])
        main_loin = (ep_loin[0] + ml[0], ep_loin[1] + ml[1])
        hanche_p = (CX - 1, hanche)
        if civ == 'viking':
            _bras(t, ep_loin, main_loin, 'tunique3', 'peau3', 'cuir3', 'peau3')
        elif civ == 'samurai':
            k.bras_profil(t, ep_loin, main_loin, True)
        else:
            k.bras_profil(t, ep_loin, main_loin, True)
        k.jambes_profil(t, p, hanche_p, True)
        k.jambes_profil(t, p, hanche_p, False)
        k.torse_profil(t, p, y_torse)
        if civ == 'samurai' and rangee:
            k.katana_range_profil(t, p, y_torse)
        if civ == 'viking':
            k.bouclier(t, (main_loin[0] + 3, main_loin[1] - 3), ellipse=True)
        haute = main_pres[1] < 19 + DY + b        # a raised weapon passes in front of the head
        if not haute:
            k.tete_profil(t, p, y_tete)
        if arme_angle is not None:
            dessine_arme(main_pres, arme_angle, 1)
        if civ == 'viking':
            _bras(t, ep, main_pres, 'tunique2', 'peau2', 'cuir2', 'peau2')
        else:
            k.bras_profil(t, ep, main_pres, False)
        if haute:
            k.tete_profil(t, p, y_tete)
    if p.dx or p.dy:
        t.decaler(p.dx, p.dy)
    if contour:
        t.contour()
    return t


# --------------------------------------------------------------------------
# Effects (drawn at canvas size, RGBA)
# --------------------------------------------------------------------------
def fx_vide():
    return np.zeros((TAILLE, TAILLE, 4), np.uint8)


def fx_arc(fx, centre, r0, r1, a0, a1, couleurs=(FX_BLANC,), alpha=(200, 70)):
    """Swept band between radii r0..r1 from angle a0 to a1 (screen degrees);
    brightest at a1 (the weapon), fading towards a0."""
    cx, cy = centre
    ys, xs = np.mgrid[0:TAILLE, 0:TAILLE]
    dx, dy = xs + 0.5 - cx, ys + 0.5 - cy
    r = np.hypot(dx, dy)
    ang = np.degrees(np.arctan2(dx, -dy))           # 0 up, 90 right
    lo, hi = min(a0, a1), max(a0, a1)
    span = hi - lo
    if span <= 0:
        return fx
    rel = (ang - lo) % 360
    dedans = (rel <= span) & (r >= r0) & (r <= r1)
    f = rel / span if a1 >= a0 else 1 - rel / span     # 1 at the weapon
    for i, col in enumerate(couleurs):
        pass
    a = (alpha[1] + (alpha[0] - alpha[1]) * f)
    edge = (r >= r1 - 1.2)
    col = np.array(couleurs[0], np.float32)
    col2 = np.array(couleurs[-1], np.float32)
    m = dedans & ~edge
    fx[m, :3] = col2.astype(np.uint8)
    fx[m, 3] = np.maximum(fx[m, 3], (a[m] * 0.75).astype(np.uint8))
    m = dedans & edge
    fx[m, :3] = col.astype(np.uint8)
    fx[m, 3] = np.maximum(fx[m, 3], a[m].astype(np.uint8))
    return fx


def fx_traits(fx, lignes, couleur=FX_BLANC, alpha=150):
    for (x0, y0, x1, y1) in lignes:
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n):
            x = int(round(x0 + (x1 - x0) * i / max(1, n - 1)))
            y = int(round(y0 + (y1 - y0) * i / max(1, n - 1)))
            if 0 <= x < TAILLE and 0 <= y < TAILLE:
                fx[y, x, :3] = couleur
                fx[y, x, 3] = int(alpha * (0.35 + 0.65 * i / max(1, n - 1)))
    return fx


def fx_etincelle(fx, x, y, taille, couleurs=FX_CRISTAL):
    x, y = int(round(x)), int(round(y))
    pts = [(0, 0, 0)]
    for k in range(1, taille + 1):
        c = min(k, len(couleurs) - 1)
        pts += [(k, 0, c), (-k, 0, c), (0, k, c), (0, -k, c)]
    if taille >= 2:
        pts += [(1, 1, 2), (-1, -1, 2), (1, -1, 2), (-1, 1, 2)]
    for dx, dy, c in pts:
        if 0 <= x + dx < TAILLE and 0 <= y + dy < TAILLE:
            fx[y + dy, x + dx, :3] = couleurs[c]
            fx[y + dy, x + dx, 3] = 255 if c < 2 else 200
    return fx


def fx_anneau(fx, centre, rx, ry, a0, a1, devant, couleur=FX_BLANC):
    """Part of a horizontal ellipse around the hero (spin trail).  Angles are
    around the hero seen from above: 0 = towards the viewer, 90 = right."""
    cx, cy = centre
    n = 80
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        ar = math.radians(a)
        x = cx + rx * math.sin(ar)
        y = cy + ry * math.cos(ar)
        est_devant = math.cos(ar) > -0.1
        if est_devant != devant:
            continue
        al = int(60 + 170 * i / n)
        for dy in (0, 1):
            xi, yi = int(round(x)), int(round(y)) + dy
            if 0 <= xi < TAILLE and 0 <= yi < TAILLE:
                fx[yi, xi, :3] = couleur if dy == 0 else FX_CRISTAL[1]
                fx[yi, xi, 3] = max(fx[yi, xi, 3], al if dy == 0 else al // 2)
    return fx


# --------------------------------------------------------------------------
# Animations
# --------------------------------------------------------------------------
MARCHE_FACE = dict(
    # (lift, forward) of the viewer-left (g) and viewer-right (d) feet
    pied_g=[(0, 1), (0, 0), (0, 0), (1, -1), (3, 0), (2, 0)],
    pied_d=[(1, -1), (3, 0), (2, 0), (0, 1), (0, 0), (0, 0)],
    b=[0, -1, 0, 0, -1, 0],
    # hands (dx, dy) from the resting position (0, 8): the arm opposite the
    # forward leg swings forward (rises and comes in), the other one back
    main_g=[(-1, -1), (0, 0), (1, -1), (1, -2), (0, -1), (-1, 0)],
    main_d=[(-1, -2), (0, -1), (1, 0), (1, -1), (0, 0), (-1, -1)],
)
MARCHE_PROFIL = dict(
    pres=[(4, 0), (2, 0), (-1, 0), (-4, 0), (-1, 2), (2, 1)],
    loin=[(-4, 0), (-1, 2), (2, 1), (4, 0), (2, 0), (-1, 0)],
    b=[0, -1, 0, 0, -1, 0],
    bras=[-28, -12, 12, 28, 12, -12],
)


def _vue(direction):
    return {'BAS': 'face', 'HAUT': 'dos', 'DROITE': 'profil', 'GAUCHE': 'profil'}[direction]


def _repos(direction, civ):
    p = Pose(_vue(direction))
    if p.vue == 'profil':
        p.bras_pres, p.bras_loin = -8, 8
    return p


def poses_marche(civ, direction):
    out = []
    for i in range(6):
        if _vue(direction) == 'profil':
            p = Pose('profil', b=MARCHE_PROFIL['b'][i], jambe_pres=MARCHE_PROFIL['pres'][i],
                     jambe_loin=MARCHE_PROFIL['loin'][i], bras_pres=-MARCHE_PROFIL['bras'][i],
                     bras_loin=MARCHE_PROFIL['bras'][i])
        else:
            g, d = MARCHE_FACE['main_g'][i], MARCHE_FACE['main_d'][i]
            pg, pd = MARCHE_FACE['pied_g'][i], MARCHE_FACE['pied_d'][i]
            if direction == 'HAUT':      # seen from behind the forward foot goes up
                pg, pd = (pg[0], -pg[1]), (pd[0], -pd[1])
            p = Pose(_vue(direction), b=MARCHE_FACE['b'][i], pied_g=pg, pied_d=pd,
                     main_g=(g[0], 8 + g[1]), main_d=(d[0], 8 + d[1]))
        out.append((p, None))
    return out


def poses_idle(civ, direction):
    out = []
    for i, b in enumerate((0, -1, -1, 0)):
        p = _repos(direction, civ).copie(b=b)
        if p.vue != 'profil':
            p.main_g = (0, 8 - b)
            p.main_d = (0, 8 - b)
        out.append((p, None))
    return out


# Attack key frames per view: (hand offset from the weapon shoulder, weapon angle, lean, bob)
CLES_ATTAQUE = {
    'profil': [
        [((-4, -5), -60, -1, 0), ((4, -3), 40, 1, 0), ((7, 2), 110, 2, 0), ((5, 6), 150, 1, 1),
         ((3, 7), 70, 0, 0)],
        [((5, 7), 165, 1, 1), ((7, 2), 95, 2, 0), ((6, -2), 40, 2, 0), ((3, -4), 5, 1, 0),
         ((3, 6), 60, 0, 0)],
        [((-1, -6), -15, -1, 0), ((3, -5), 25, 1, 0), ((7, 0), 100, 2, 1), ((7, 5), 150, 2, 1),
         ((3, 7), 70, 0, 0)],
    ],
    'face': [
        [((-2, -6), -40, 0, 0), ((5, 1), 95, 0, 0), ((8, 6), 160, 0, 1), ((7, 8), 190, 0, 1),
         ((2, 8), -10, 0, 0)],
        [((9, 8), 170, 0, 1), ((6, 2), 95, 0, 0), ((1, -3), 30, 0, 0), ((-3, -5), -30, 0, 0),
         ((1, 8), -10, 0, 0)],
        [((3, -6), -5, 0, 0), ((4, -4), 60, 0, 0), ((5, 4), 150, 0, 1), ((4, 8), 180, 0, 2),
         ((1, 8), -10, 0, 0)],
    ],
    'dos': [
        [((2, 3), 100, 0, 0), ((1, -4), 30, 0, 0), ((-4, -6), -30, 0, 0), ((-8, -5), -70, 0, 0),
         ((0, 8), 15, 0, 0)],
        [((-8, -4), -80, 0, 0), ((-4, -6), -25, 0, 0), ((1, -5), 30, 0, 0), ((3, 2), 100, 0, 0),
         ((0, 8), 15, 0, 0)],
        [((2, 5), 160, 0, 1), ((0, -2), 40, 0, 0), ((-2, -5), 0, 0, -1), ((-2, -4), -5, 0, 0),
         ((0, 8), 15, 0, 0)],
    ],
}


def _pose_arme(civ, direction, main, angle, penche=0, b=0):
    """A pose whose weapon hand sits at `main` (offset from its shoulder)."""
    vue = _vue(direction)
    p = Pose(vue, arme=angle, b=b)
    if vue == 'profil':
        p.main_pres = main
        p.main_loin = (-2, 7)
        p.penche = penche
        p.jambe_pres, p.jambe_loin = (2 + max(0, penche), 0), (-3, 0)
    elif vue == 'face':
        p.main_g = main
        p.main_d = (0, 7)
        p.pied_g, p.pied_d = (0, 1), (0, 0)
    else:
        p.main_d = main
        p.main_g = (0, 7)
        p.pied_g, p.pied_d = (0, 0), (0, -1)
    return p


def _epaule_arme(civ, vue, p):
    k = CLASSES[civ]
    if vue == 'profil':
        return (CX + p.penche, 19 + DY + p.b)
    eg, ed = k.epaules_face
    return (CX + (ed if vue == 'dos' else eg), 19 + DY + p.b)


def poses_attaque(civ, direction, coup=0, ampleur=1.0):
    vue = _vue(direction)
    cles = CLES_ATTAQUE[vue][coup]
    out = []
    prec = None
    for i, (main, angle, penche, b) in enumerate(cles):
        p = _pose_arme(civ, direction, main, angle, penche, b)
        fx = None
        if prec is not None and i in (1, 2, 3) and abs(angle - prec) > 10:
            ep = _epaule_arme(civ, vue, p)
            fx = fx_vide()
            r = 15 * ampleur
            a0, a1 = prec, angle
            if i == 3:
                a0 = angle - (angle - prec) * 0.4
            fx_arc(fx, ep, r - 4, r, a0, a1, alpha=(210, 60) if i < 3 else (110, 30))
        prec = angle
        out.append((p, fx))
    return out


def poses_dash(civ, direction):
    vue = _vue(direction)
    out = []
    for i in range(5):
        p = _repos(direction, civ)
        fx = None
        if vue == 'profil':
            lean = (3, 3, 2, 1, 0)[i]
            p.penche = lean
            p.b = (1, 1, 0, 0, 0)[i]
            if i < 2:
                p.jambe_pres, p.jambe_loin = (5, 0), (-6, 1)
                p.main_pres, p.main_loin = (-6, 5), (-5, 4)
                p.arme = 'repos' if civ == 'samurai' else (110 if civ != 'sarrasin' else 120)
            elif i < 4:
                p.jambe_pres, p.jambe_loin = (3 - i, 0), (-3 + i, 0)
        else:
            p.b = (1, 1, 0, 0, 0)[i]
            if i < 2:
                p.main_g = (-2, 5)
                p.main_d = (2, 5)
                p.pied_g, p.pied_d = ((0, 1), (1, 0)) if vue == 'face' else ((1, 0), (0, -1))
        if i < 2:
            fx = fx_vide()
            if vue == 'profil':
                xs = CX - 10 - 3 * i
                fx_traits(fx, [(xs - 10, 20 + DY, xs, 20 + DY), (xs - 14, 27 + DY, xs - 1, 27 + DY),
                               (xs - 9, 35 + DY, xs + 1, 35 + DY)])
            elif vue == 'face':
                fx_traits(fx, [(CX - 6, 1 + 2 * i, CX - 6, 6 + 2 * i), (CX + 5, 0 + 2 * i, CX + 5, 6 + 2 * i),
                               (CX, 0, CX, 3 + 2 * i)])
            else:
                fx_traits(fx, [(CX - 6, TAILLE - 1 - 2 * i, CX - 6, TAILLE - 6 - 2 * i),
                               (CX + 5, TAILLE - 1 - 2 * i, CX + 5, TAILLE - 6 - 2 * i)])
        out.append((p, fx, i < 2))
    return out


def poses_superattaque_dir(civ, direction):
    vue = _vue(direction)
    base = CLES_ATTAQUE[vue][0]
    (m0, a0, _, _), (m1, a1, _, _), (m2, a2, _, _), (m3, a3, _, _), (m4, a4, _, _) = base
    # crouch with the weapon held back, lunge, big arc, recover, idle
    seq = [
        (m0, a0 - 20, -1, 1, 'charge1'),
        (m0, a0 - 30, -2, 1, 'charge2'),
        (m1, a1, 3, 0, 'arc'),
        (m2, a2, 4, 0, 'arc'),
        (m3, a3 + 10, 3, 1, 'traine'),
        (m3, a3, 2, 1, None),
        (m4, a4, 1, 0, None),
    ]
    out = []
    prec = a0 - 30
    for i, (main, angle, lean, b, eff) in enumerate(seq):
        if vue == 'dos':                    # the lunge already lifts the figure
            main = (main[0], max(main[1], -4))
        p = _pose_arme(civ, direction, main, angle, lean if vue == 'profil' else 0, b)
        if vue == 'face':
            p.dy = min(3, max(0, lean))
        elif vue == 'dos':
            p.dy = -min(2, max(0, lean))
        fx = fx_vide()
        ep = _epaule_arme(civ, vue, p)
        ep = (ep[0], ep[1] + p.dy)
        if eff and eff.startswith('charge'):
            mx, my = ep[0] + main[0], ep[1] + main[1] + p.dy
            bx, by = polaire(mx, my, 11, angle)
            fx_etincelle(fx, bx, by, 1 if eff == 'charge1' else 2)
            if eff == 'charge2':
                fx_etincelle(fx, CX - 9, 12 + DY, 1)
                fx_etincelle(fx, CX + 9, 30 + DY, 1)
        elif eff == 'arc':
            fx_arc(fx, ep, 13, 20, prec, angle, couleurs=(FX_BLANC, FX_CRISTAL[1]), alpha=(230, 70))
            if vue == 'profil':
                fx_traits(fx, [(CX - 16, 22 + DY, CX - 8, 22 + DY), (CX - 18, 30 + DY, CX - 8, 30 + DY)])
        elif eff == 'traine':
            fx_arc(fx, ep, 14, 19, angle - 70, angle, couleurs=(FX_CRISTAL[0], FX_CRISTAL[2]),
                   alpha=(120, 20))
        prec = angle
        out.append((p, fx))
    out.append((_repos(direction, civ), None))      # frame 7: back to idle
    return out


def poses_tourbillon(civ):
    """In-place spin: face, right, back, left, twice, weapon held out."""
    out = []
    vues = [('BAS', False), ('DROITE', False), ('HAUT', False), ('DROITE', True)] * 2
    for i, (direction, miroir) in enumerate(vues):
        vue = _vue(direction)
        if vue == 'face':
            p = _pose_arme(civ, direction, (-1, 3), -95)
        elif vue == 'dos':
            p = _pose_arme(civ, direction, (1, 3), 95)
        else:
            p = _pose_arme(civ, direction, (7, 1), 95)
        p.b = 1 if i % 2 else 0
        ang = i * 90 + (90 if True else 0)
        # the weapon's position around the hero, seen from above (0 = viewer side)
        pos = {'BAS': 270, 'DROITE': 0 if not miroir else 180, 'HAUT': 90}[direction]
        out.append((p, (pos - 150, pos), miroir))
    return out


def poses_feedback(civ, direction):
    vue = _vue(direction)
    out = []
    for i in range(3):
        p = _repos(direction, civ)
        recul = (1, 1, 0)[i]
        if vue == 'profil':
            p.dx = -recul
            p.penche = -1 if i < 2 else 0
            p.main_pres, p.main_loin = (-1, 5), (-3, 5)
        else:
            p.dy = -recul if vue == 'face' else recul
            p.main_g, p.main_d = (-1, 5), (1, 5)
        p.yeux = 'f' if i < 2 else 'o'
        teinte = [(FX_BLANC, 0.65), ((230, 40, 50), 0.40), None][i]
        out.append((p, teinte))
    return out


# --------------------------------------------------------------------------
# Rendering
# --------------------------------------------------------------------------
def _finir(t, fx_derriere=None, fx_devant=None, miroir=False, teinte=None):
    rgba = t.rgba()
    if teinte:
        rgba = teinter(rgba, teinte[0], teinte[1])
    if fx_derriere is not None:
        rgba = superposer(fx_derriere, rgba)
    if fx_devant is not None:
        rgba = superposer(rgba, fx_devant)
    if miroir:
        rgba = rgba[:, ::-1].copy()
    return rgba


def _fantome(t, dx, dy, alpha):
    g = t.copie()
    g.decaler(dx, dy)
    r = g.rgba()
    r = teinter(r, FX_CRISTAL[2], 0.55)
    r[..., 3] = (r[..., 3].astype(np.float32) * alpha).astype(np.uint8)
    return r


def _corps_mort(civ, skin, pal):
    p = Pose('face', yeux='x', sans_arme=True, main_g=(-1, 8), main_d=(1, 8))
    return figure(civ, skin, p, pal, contour=False)


def _arme_au_sol(civ, skin, pal, x, y, angle):
    k = CLASSES[civ](SKINS[civ][skin])
    t = Toile(pal, TAILLE, TAILLE)
    c = t.calque()
    k.arme(c, (x, y), angle, 1)
    t.poser(c, ombre=False)
    return t


def images_mort(civ, skin):
    pal = palette_skin(civ, skin)
    out = []
    # 0-2: hit, stagger
    p0 = Pose('face', yeux='f', main_g=(-1, 5), main_d=(1, 5), dy=-1)
    out.append(_finir(figure(civ, skin, p0, pal), teinte=(FX_BLANC, 0.55)))
    p1 = Pose('face', yeux='x', penche=1, main_g=(-2, 9), main_d=(2, 9), arme=150 if civ != 'sarrasin' else 200)
    out.append(_finir(figure(civ, skin, p1, pal)))
    p2 = Pose('face', yeux='x', penche=-1, b=1, main_g=(-2, 9), main_d=(2, 9), sans_arme=True,
              pied_g=(0, 0), pied_d=(1, 0))
    sol = _arme_au_sol(civ, skin, pal, CX - 14, SOL - 2, 100)
    t = figure(civ, skin, p2, pal, contour=False)
    _coller_sous(t, sol)
    t.contour()
    out.append(_finir(t))
    # 3-4: knees
    for k, (b, pen) in enumerate(((4, 0), (5, 1))):
        p = Pose('face', yeux='x', b=b, penche=pen, sans_arme=True, main_g=(-2, 7), main_d=(2, 7))
        t = figure(civ, skin, p, pal, contour=False)
        _coller_sous(t, sol)
        t.contour()
        out.append(_finir(t))
    # 5-6: falling sideways (rotation about the knees)
    for ang in (-30, -62):
        p = Pose('face', yeux='x', b=5, penche=1, sans_arme=True, main_g=(-2, 7), main_d=(2, 7))
        t = figure(civ, skin, p, pal, contour=False)
        t.tourner(ang, (CX + 2, SOL - 1))
        _coller_sous(t, sol)
        t.contour()
        out.append(_finir(t))
    # 7-9: lying (7 bounces one pixel)
    allonge = images_allonge(civ, skin, pal, sol)
    haut = allonge.copie()
    haut.decaler(0, -1)
    haut.contour()
    out.append(_finir(haut))
    for _ in range(2):
        a = allonge.copie()
        a.contour()
        out.append(_finir(a))
    return out


def _coller_sous(t, autre):
    m = (t.px == 0) & (autre.px > 0)
    t.px[m] = autre.px[m]


def images_allonge(civ, skin, pal=None, sol=None):
    pal = pal or palette_skin(civ, skin)
    t = _corps_mort(civ, skin, pal)
    t.tourner(-90, (CX, CX))
    ys, xs = np.nonzero(t.px)
    t.decaler(int(CX - (xs.min() + xs.max() + 1) / 2), int(SOL + 2 - ys.max()))
    if sol is None:
        sol = _arme_au_sol(civ, skin, pal, CX - 14, SOL - 2, 100)
    _coller_sous(t, sol)
    return t


def rendre(civ, skin, poses, pal=None):
    pal = pal or palette_skin(civ, skin)
    out = []
    for item in poses:
        p, fx = item[0], item[1]
        t = figure(civ, skin, p, pal)
        out.append(_finir(t, fx_devant=fx))
    return out


def animation(civ, skin, cle):
    """RGBA frames (TAILLE x TAILLE canvas, not enlarged) of one animation key."""
    pal = palette_skin(civ, skin)
    if cle == 'MORT':
        return images_mort(civ, skin)
    if cle == 'IDLE_MORT':
        t = images_allonge(civ, skin, pal)
        t.contour()
        return [_finir(t)] * 4
    if cle == 'SUPERATTAQUE':
        out = []
        for p, (a0, a1), miroir in poses_tourbillon(civ):
            t = figure(civ, skin, p, pal)
            if miroir:
                a0, a1 = 360 - a1, 360 - a0
            derriere = fx_anneau(fx_vide(), (CX, 28 + DY), 22, 7, a0, a1, False)
            devant = fx_anneau(fx_vide(), (CX, 28 + DY), 22, 7, a0, a1, True)
            if miroir:       # effects are drawn in the final (mirrored) space
                rgba = _finir(t, miroir=True)
                rgba = superposer(derriere, rgba)
                rgba = superposer(rgba, devant)
            else:
                rgba = _finir(t, derriere, devant)
            out.append(rgba)
        return out
    nom, _, direction = cle.rpartition('_')
    if direction not in DIRECTIONS:
        raise KeyError(cle)
    miroir = direction == 'GAUCHE'
    if nom == 'MARCHE':
        poses = poses_marche(civ, direction)
    elif nom == 'IDLE':
        poses = poses_idle(civ, direction)
    elif nom == 'ATTAQUE':
        poses = poses_attaque(civ, direction, 0)
    elif nom == 'ATTAQUE_COMBO2':
        poses = poses_attaque(civ, direction, 1)
    elif nom == 'ATTAQUE_COMBO3':
        poses = poses_attaque(civ, direction, 2)
    elif nom == 'SUPERATTAQUE':
        poses = poses_superattaque_dir(civ, direction)
    elif nom == 'DASH':
        out = []
        prec = None
        for p, fx, fantome in poses_dash(civ, direction):
            t = figure(civ, skin, p, pal)
            derriere = None
            if fantome:
                vue = p.vue
                d = {'profil': (-6, 0), 'face': (0, -5), 'dos': (0, 5)}[vue]
                derriere = _fantome(t, d[0], d[1], 0.45)
                if fx is not None:
                    derriere = superposer(fx, derriere)
            out.append(_finir(t, derriere, None, miroir))
        return out
    elif nom == 'FEEDBACK':
        out = []
        for p, teinte in poses_feedback(civ, direction):
            out.append(_finir(figure(civ, skin, p, pal), teinte=teinte, miroir=miroir))
        return out
    else:
        raise KeyError(cle)
    out = []
    for p, fx in poses:
        t = figure(civ, skin, p, pal)
        if miroir and fx is not None:
            rgba = _finir(t, fx_devant=fx)
            out.append(rgba[:, ::-1].copy())
        else:
            out.append(_finir(t, fx_devant=fx, miroir=miroir))
    return out


# Animation table of a hero's anim.txt: key -> seconds per frame
CLES = [('IDLE_' + d, 0.2) for d in DIRECTIONS] + \
       [('MARCHE_' + d, 0.1) for d in DIRECTIONS] + \
       [('ATTAQUE_' + d, 0.06) for d in DIRECTIONS] + \
       [('DASH_' + d, 0.1) for d in DIRECTIONS] + \
       [('SUPERATTAQUE', 0.0625)] + \
       [('SUPERATTAQUE_' + d, 0.0625) for d in DIRECTIONS] + \
       [('FEEDBACK_' + d, 0.1) for d in DIRECTIONS] + \
       [('MORT', 0.12), ('IDLE_MORT', 0.25)] + \
       [('ATTAQUE_COMBO2_' + d, 0.06) for d in DIRECTIONS] + \
       [('ATTAQUE_COMBO3_' + d, 0.06) for d in DIRECTIONS]


def statue(civ, skin):
    return animation(civ, skin, 'IDLE_BAS')[0]


def portrait(civ, skin):
    """Head-and-shoulders still: 32 x 32 canvas enlarged x8 on a framed disc."""
    pal = palette_skin(civ, skin)
    t = figure(civ, skin, Pose('face', sans_arme=True, main_g=(-1, 8), main_d=(1, 8)), pal)
    buste = t.rgba()[2:34, CX - 16:CX + 16]
    fond = np.zeros((32, 32, 4), np.uint8)
    ys, xs = np.mgrid[0:32, 0:32]
    r = np.hypot(xs - 15.5, ys - 15.5)
    s = SKINS[civ][skin]
    cle = {'viking': 'tunique', 'samurai': 'armure', 'sarrasin': 'robe'}[civ]
    clair, moyen, sombre = (pal.rgb[pal[cle + '1']], pal.rgb[pal[cle + '2']], pal.rgb[pal[cle + '3']])
    fond[r < 15.5] = (*sombre, 255)
    fond[r < 14.5] = (*moyen, 255)
    fond[(r < 14.5) & (ys > 20)] = (*sombre, 255)
    fond[(r >= 14.5) & (r < 15.5)] = (0x1b, 0x14, 0x26, 255)
    img = superposer(fond, buste)
    img[r >= 15.5] = 0
    return agrandir(img, 8)


# --------------------------------------------------------------------------
# Files
# --------------------------------------------------------------------------
def dossier_skin(ressources, civ, skin):
    return os.path.join(ressources, 'images', 'donjon_hero', CIVILISATIONS[civ][1], str(skin))


def ecrire_marche_face(ressources, civs=None, skins=range(5)):
    """The ship's front-walk set: <civ>/<skin>/<Prefix>front_move_1..6.png."""
    ecrits = []
    for civ in (civs or CIVILISATIONS):
        prefixe = CIVILISATIONS[civ][2]
        for skin in skins:
            for i, img in enumerate(animation(civ, skin, 'MARCHE_BAS'), 1):
                chemin = os.path.join(dossier_skin(ressources, civ, skin),
                                      '%sfront_move_%d.png' % (prefixe, i))
                enregistrer_png(agrandir(img, ECHELLE), chemin)
                ecrits.append(chemin)
    return ecrits


def ecrire_tout(civ, skin, sortie, racine_relative=None, cles=None):
    """Every key of a skin into `sortie`, with an anim.txt.  `racine_relative`
    is the folder of the frames relative to Ressources/ for the paths written
    in anim.txt; by default the skin's own folder images/donjon_hero/<civ>/<skin>."""
    prefixe = CIVILISATIONS[civ][2]
    if racine_relative is None:
        racine_relative = 'images/donjon_hero/%s/%d' % (CIVILISATIONS[civ][1], skin)
    images, anims = [], []
    for cle, duree in (cles or CLES):
        frames = animation(civ, skin, cle)
        debut = len(images)
        deja = {}
        for i, img in enumerate(frames, 1):
            cle_img = img.tobytes()
            if cle_img not in deja:              # a repeated frame is listed, not rewritten
                nom = '%s%s_%d.png' % (prefixe, cle.lower(), i)
                enregistrer_png(agrandir(img, ECHELLE), os.path.join(sortie, nom))
                deja[cle_img] = racine_relative.rstrip('/') + '/' + nom
            images.append(deja[cle_img])
        anims.append((cle, debut, len(images) - 1, duree))
    anim_txt.ecrire_anim(os.path.join(sortie, 'anim.txt'), images, anims,
                         commentaire='heros_%s_%d' % (civ, skin))
    enregistrer_png(agrandir(statue(civ, skin), ECHELLE),
                    os.path.join(sortie, '%sfront_statique_1.png' % prefixe.lower()))
    enregistrer_png(portrait(civ, skin), os.path.join(sortie, 'portrait.png'))
    return images


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--civ', choices=sorted(CIVILISATIONS))
    ap.add_argument('--skin', type=int, choices=range(5))
    ap.add_argument('--anim', action='append', help='clé d\'animation (répétable)')
    ap.add_argument('--tout', action='store_true', help='toutes les clés + anim.txt')
    ap.add_argument('--portrait', action='store_true')
    ap.add_argument('--statue', action='store_true')
    ap.add_argument('--sortie', help='dossier de sortie')
    ap.add_argument('--marche-face', action='store_true',
                    help='écrit les 90 images de marche de face dans --ressources')
    ap.add_argument('--ressources', default='Vorthalunder/Ressources')
    ap.add_argument('--racine-relative', help='dossier des images sous Ressources/ écrit dans '
                    'anim.txt (par défaut images/donjon_hero/<civ>/<skin>)')
    a = ap.parse_args(argv)
    if a.marche_face:
        n = ecrire_marche_face(a.ressources)
        print('%d images de marche écrites' % len(n))
        return
    if not (a.civ and a.skin is not None and a.sortie):
        ap.error('--civ, --skin et --sortie sont nécessaires (ou --marche-face)')
    prefixe = CIVILISATIONS[a.civ][2]
    if a.tout:
        ecrire_tout(a.civ, a.skin, a.sortie, a.racine_relative)
    for cle in a.anim or []:
        for i, img in enumerate(animation(a.civ, a.skin, cle), 1):
            enregistrer_png(agrandir(img, ECHELLE),
                            os.path.join(a.sortie, '%s%s_%d.png' % (prefixe, cle.lower(), i)))
    if a.portrait:
        enregistrer_png(portrait(a.civ, a.skin), os.path.join(a.sortie, 'portrait.png'))
    if a.statue:
        enregistrer_png(agrandir(statue(a.civ, a.skin), ECHELLE),
                        os.path.join(a.sortie, '%sfront_statique_1.png' % prefixe.lower()))


if __name__ == '__main__':
    main()
