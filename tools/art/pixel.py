"""Small pixel-art toolkit: indexed canvases, layers with automatic shading,
outlines, whole-factor enlargement and deterministic PNG writing.

A `Palette` holds the colours by name.  A material registered with
`Palette.matiere('tunique', '#3f6fb5')` gets three consecutive indices
'tunique1' (light), 'tunique2' (mid) and 'tunique3' (dark); drawing with the
mid tone lets `Toile.poser` add the top-left light and bottom-right shade.
Index 0 is transparent.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw

from art.palettes import ENCRE, rampe, hexa


class Palette:
    def __init__(self):
        self.rgb = [(0, 0, 0)]
        self.noms = {}
        self.milieux = {}       # mid index -> (light index, dark index)
        self.couleur('encre', ENCRE)

    def couleur(self, nom, rgb):
        if isinstance(rgb, str):
            rgb = hexa(rgb)
        self.noms[nom] = len(self.rgb)
        self.rgb.append(tuple(rgb))
        return self.noms[nom]

    def matiere(self, nom, base):
        clair, moyen, sombre = rampe(base)
        i = self.couleur(nom + '1', clair)
        self.couleur(nom + '2', moyen)
        self.couleur(nom + '3', sombre)
        self.noms[nom] = i + 1
        self.milieux[i + 1] = (i, i + 2)
        return i + 1

    def __getitem__(self, nom):
        if isinstance(nom, (int, np.integer)):
            return int(nom)
        return self.noms[nom]

    def table(self):
        """RGBA lookup table, index 0 transparent."""
        t = np.zeros((256, 4), np.uint8)
        for i, (r, g, b) in enumerate(self.rgb):
            t[i] = (r, g, b, 255)
        t[0] = (0, 0, 0, 0)
        return t


def _decaler(m, dx, dy):
    """Shift a boolean mask by (dx, dy), filling with False."""
    h, w = m.shape
    r = np.zeros_like(m)
    xs0, xs1 = max(0, -dx), min(w, w - dx)
    ys0, ys1 = max(0, -dy), min(h, h - dy)
    r[ys0 + dy:ys1 + dy, xs0 + dx:xs1 + dx] = m[ys0:ys1, xs0:xs1]
    return r


def dilater(m):
    """4-neighbour dilation."""
    return m | _decaler(m, 1, 0) | _decaler(m, -1, 0) | _decaler(m, 0, 1) | _decaler(m, 0, -1)


class Calque:
    """A drawing layer: PIL drawing calls with colour names."""

    def __init__(self, pal, w, h):
        self.pal = pal
        self.im = Image.new('L', (w, h), 0)
        self.d = ImageDraw.Draw(self.im)

    def c(self, nom):
        return self.pal[nom]

    def rect(self, x0, y0, x1, y1, nom):
        x0, x1 = sorted((int(round(x0)), int(round(x1))))
        y0, y1 = sorted((int(round(y0)), int(round(y1))))
        self.d.rectangle((x0, y0, x1, y1), fill=self.c(nom))

    def ellipse(self, x0, y0, x1, y1, nom):
        self.d.ellipse((int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))),
                       fill=self.c(nom))

    def poly(self, pts, nom):
        self.d.polygon([(int(round(x)), int(round(y))) for x, y in pts], fill=self.c(nom))

    def ligne(self, pts, nom, largeur=1):
        pts = [(int(round(x)), int(round(y))) for x, y in pts]
        self.d.line(pts, fill=self.c(nom), width=largeur)
        if largeur >= 3:                    # round the joints
            r = (largeur - 1) / 2.0
            for x, y in pts:
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=self.c(nom))

    def point(self, x, y, nom):
        self.d.point((int(round(x)), int(round(y))), fill=self.c(nom))

    def tableau(self):
        return np.array(self.im, dtype=np.uint8)


class Toile:
    """An indexed canvas built from layers."""

    def __init__(self, pal, w, h):
        self.pal, self.w, self.h = pal, w, h
        self.px = np.zeros((h, w), np.uint8)
        self.proteges = [pal.noms[n] for n in ('peau1', 'peau2', 'peau3') if n in pal.noms]

    def calque(self):
        return Calque(self.pal, self.w, self.h)

    def poser(self, calque, ombre=True, lisere=None, ombre_large=False):
        """Composite a layer: shade its mid tones, draw a dark line where it
        overlaps what is already painted, then paint it over the canvas."""
        a = calque.tableau() if isinstance(calque, Calque) else calque
        m = a > 0
        if not m.any():
            return
        a = a.copy()
        if ombre:
            haut = ~_decaler(m, 0, 1)       # pixel above is outside
            gauche = ~_decaler(m, 1, 0)
            bas = ~_decaler(m, 0, -1)
            droite = ~_decaler(m, -1, 0)
            sombre = m & (bas | droite)
            if ombre_large:
                sombre |= m & ~_decaler(m, 0, -2)
            clair = m & (haut | gauche) & ~sombre
            for mid, (cl, so) in self.pal.milieux.items():
                est = a == mid
                a[est & clair] = cl
                a[est & sombre] = so
        if lisere is not None:
            bord = dilater(m) & ~m & (self.px > 0) & ~np.isin(self.px, self.proteges)
            self.px[bord] = self.pal[lisere]
        self.px[m] = a[m]

    def contour(self, nom='encre'):
        m = self.px > 0
        self.px[dilater(m) & ~m] = self.pal[nom]

    def copie(self):
        t = Toile(self.pal, self.w, self.h)
        t.px = self.px.copy()
        t.proteges = self.proteges
        return t

    def decaler(self, dx, dy):
        r = np.zeros_like(self.px)
        h, w = self.px.shape
        xs0, xs1 = max(0, -dx), min(w, w - dx)
        ys0, ys1 = max(0, -dy), min(h, h - dy)
        r[ys0 + dy:ys1 + dy, xs0 + dx:xs1 + dx] = self.px[ys0:ys1, xs0:xs1]
        self.px = r

    def miroir(self):
        self.px = self.px[:, ::-1].copy()

    def tourner(self, degres, centre, garder_dedans=True):
        """Rotate (counter-clockwise, degrees) about `centre` without
        interpolation: indices stay indices.  The picture is rotated on a
        larger canvas and, if `garder_dedans`, slid back inside the frame."""
        h, w = self.px.shape
        grand = np.zeros((h * 3, w * 3), np.uint8)
        grand[h:2 * h, w:2 * w] = self.px
        im = Image.fromarray(grand, 'L')
        im = im.rotate(degres, resample=Image.NEAREST, center=(centre[0] + w, centre[1] + h))
        grand = np.array(im, dtype=np.uint8)
        ox, oy = w, h
        if garder_dedans:
            ys, xs = np.nonzero(grand)
            if len(xs):
                # keep one free pixel all round for the outline
                if xs.max() >= ox + w - 2:
                    ox = xs.max() - w + 3
                if xs.min() <= ox:
                    ox = xs.min() - 1
                if ys.max() >= oy + h - 2:
                    oy = ys.max() - h + 3
                if ys.min() <= oy:
                    oy = ys.min() - 1
        self.px = grand[oy:oy + h, ox:ox + w].copy()

    def rgba(self, echelle=1):
        a = self.pal.table()[self.px]
        if echelle > 1:
            a = a.repeat(echelle, axis=0).repeat(echelle, axis=1)
        return a


def teinter(rgba, couleur, force):
    """Blend the opaque pixels of an RGBA array towards a colour (0..1)."""
    r = rgba.astype(np.float32)
    c = np.array(couleur, np.float32)
    r[..., :3] = r[..., :3] * (1 - force) + c * force
    return np.clip(np.round(r), 0, 255).astype(np.uint8)


def superposer(dessous, dessus):
    """Alpha-composite two RGBA arrays of the same size ("over")."""
    a = Image.fromarray(dessous, 'RGBA')
    b = Image.fromarray(dessus, 'RGBA')
    return np.array(Image.alpha_composite(a, b))


def agrandir(rgba, echelle):
    return rgba.repeat(echelle, axis=0).repeat(echelle, axis=1)


def enregistrer_png(rgba_ou_image, chemin):
    """Write a PNG deterministically (no time or text chunks)."""
    os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
    im = rgba_ou_image if isinstance(rgba_ou_image, Image.Image) else \
        Image.fromarray(np.ascontiguousarray(rgba_ou_image), 'RGBA')
    im.save(chemin, format='PNG', optimize=False, compress_level=9)


def polaire(cx, cy, r, degres):
    """Point at distance r from (cx, cy); 0 degrees points up, 90 right."""
    a = math.radians(degres)
    return cx + r * math.sin(a), cy - r * math.cos(a)
