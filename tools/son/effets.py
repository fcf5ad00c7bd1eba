#!/usr/bin/python3
"""Sound effects of Vorthalunder (16-bit mono WAV, 44100 Hz) under Sound/.

Each effect is a function of a seeded random generator; the seed is drawn
from the file's path, so every file is reproduced exactly.

    effets.py --ressources Vorthalunder/Ressources [--seulement MOT]
"""
import os
import sys
import zlib

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np

from son import synthe
from son.synthe import (TE, n_ech, temps, sinus, scie, carre, fm, mtof, env_exp, env_adsr,
                        courbe, fondu, bruit, svf, passe_bas, passe_haut, passe_bande,
                        passe_bande_frequentiel, source_glottale, formants, reverb, normaliser,
                        sans_continu, ecrire_wav, rng)


def mixer(longueur, *morceaux):
    """Place (start seconds, signal, gain) segments in a buffer of `longueur` s."""
    out = np.zeros(n_ech(longueur))
    for debut, sig, gain in morceaux:
        i = n_ech(debut)
        j = min(len(out), i + len(sig))
        if j > i:
            out[i:j] += sig[:j - i] * gain
    return out


# -- building blocks ---------------------------------------------------------
def souffle(r, duree, f0, f1, f2=None, q=1.2, attaque=0.3, grain=1.0):
    """Whoosh: noise through a swept band-pass; peak at `attaque` (0..1)."""
    n = n_ech(duree)
    pts = [(0, f0), (attaque, f1), (1, f2 if f2 else f1 * 0.6)]
    f = courbe(n, pts)
    x = bruit(n, r) * grain
    y = svf(x, f, q, 'bp')
    env = courbe(n, [(0, 0), (attaque * 0.8, 1), (attaque, 1), (1, 0)]) ** 1.5
    return y * env


def choc(r, duree=0.25, f_haut=110, f_bas=45, tau=0.07, corps=0.5):
    """Body impact: a falling sine plus a short low noise burst."""
    n = n_ech(duree)
    f = f_bas + (f_haut - f_bas) * env_exp(n, 0.025)
    s = sinus(f, n=n) * env_exp(n, tau)
    b = passe_bas(bruit(n, r), 900) * env_exp(n, 0.015) * corps * 3
    return fondu(s + b, 0.0005, 0.02)


def craquement(r, duree=0.06, f=1800, q=3.0):
    n = n_ech(duree)
    return passe_bande(bruit(n, r), f, q) * env_exp(n, duree / 5) * 3


def cloche(freq, duree, tau=0.4, partiels=((1, 1), (2.76, 0.45), (5.4, 0.25), (8.93, 0.12)),
           eclat=0.0):
    """Struck metal bar (inharmonic partials)."""
    n = n_ech(duree)
    t = np.arange(n) / TE
    s = np.zeros(n)
    for k, (ratio, g) in enumerate(partiels):
        s += g * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t / (tau / (1 + 0.6 * k)))
    if eclat:
        s += eclat * np.sin(2 * np.pi * freq * 11.3 * t) * np.exp(-t / 0.01)
    return fondu(s, 0.0008, 0.03)


def cristal(freq, duree=0.6, tau=0.25):
    """Crystal chime: bright harmonic bell with a glassy overtone."""
    n = n_ech(duree)
    t = np.arange(n) / TE
    s = (np.sin(2 * np.pi * freq * t) * np.exp(-t / tau)
         + 0.5 * np.sin(2 * np.pi * freq * 2.0 * t) * np.exp(-t / (tau * 0.6))
         + 0.25 * np.sin(2 * np.pi * freq * 3.01 * t) * np.exp(-t / (tau * 0.4))
         + 0.15 * np.sin(2 * np.pi * freq * 4.2 * t) * np.exp(-t / (tau * 0.25)))
    return fondu(s, 0.0006, 0.03)


def voix(r, duree, f0_points, voyelle, decalage=1.0, souffle_=0.25, jitter=0.01, rauque=0.0,
         env_points=((0, 0), (0.08, 1), (0.6, 0.8), (1, 0))):
    """A short voiced sound: grunt, shout, gulp, sigh."""
    n = n_ech(duree)
    f0 = courbe(n, f0_points)
    src = source_glottale(f0, n, r, souffle_, jitter)
    if rauque:
        trem = 1 + rauque * np.sin(2 * np.pi * courbe(n, [(0, 28), (1, 22)]).cumsum() / TE)
        src = src * trem
    y = formants(src, voyelle, decalage)
    y = passe_haut(y, 90)
    return y * courbe(n, list(env_points))


def anneau_metal(r, freq, duree=0.5, tau=0.22):
    """The ring of a drawn blade."""
    return cloche(freq, duree, tau, ((1, 1), (1.51, 0.5), (2.33, 0.35), (3.9, 0.2)), eclat=0.3)


# -- weapons -----------------------------------------------------------------
def attaque_commune(r):
    s = souffle(r, 0.24, 350, 1700, 500, q=1.4, attaque=0.35)
    return reverb(s, r, 0.25, 0.12), -3


def vk_attaque(r, k):
    w = souffle(r, 0.2, 250 - 30 * k, 900 + 100 * k, 300, q=1.1, attaque=0.45, grain=1.2)
    p = [(0, w, 1.0), (0.13, choc(r, 0.22, 150 - 12 * k, 65, 0.045), 1.0),
         (0.13, craquement(r, 0.09, 1300 + 300 * k, 2.0), 0.8),
         (0.132, craquement(r, 0.05, 3200, 1.5), 0.35)]
    if k == 1:
        p.append((0.135, anneau_metal(r, 620, 0.35, 0.12), 0.25))
    if k == 2:
        p.append((0.0, voix(r, 0.3, [(0, 125), (0.3, 135), (1, 95)], 'a', 0.95, 0.35), 0.7))
    s = mixer(0.5, *p)
    return reverb(s, r, 0.3, 0.12), -1.5


def viking_super(r):
    cri = voix(r, 0.75, [(0, 105), (0.2, 125), (0.8, 112), (1, 85)], 'a', 0.9, 0.45, 0.02, rauque=0.25,
               env_points=((0, 0), (0.1, 1), (0.75, 0.9), (1, 0)))
    w = souffle(r, 0.5, 150, 900, 200, q=0.9, attaque=0.6, grain=1.4)
    boum = choc(r, 0.9, 90, 32, 0.25, 0.9)
    gravats = passe_bande(bruit(n_ech(0.7), r), 700, 0.8) * env_exp(n_ech(0.7), 0.18)
    s = mixer(1.5, (0, cri, 0.8), (0.35, w, 0.9), (0.72, boum, 1.4), (0.74, gravats, 0.6))
    return reverb(s, r, 0.9, 0.22), -1


def dash(r, bas, haut, duree, pas=True):
    w = souffle(r, duree, bas, haut, haut * 0.7, q=1.0, attaque=0.4)
    p = [(0, w, 1.0)]
    if pas:
        p.append((0, choc(r, 0.12, 160, 70, 0.03, 0.8), 0.5))
    return mixer(duree + 0.05, *p)


def degat(r, f0, decalage, voyelle='eu'):
    """Hurt grunt: short, pushed out, falling pitch."""
    n = n_ech(0.24)
    g = voix(r, 0.24, [(0, f0 * 1.2), (0.2, f0 * 1.05), (1, f0 * 0.7)], voyelle, decalage, 0.45, 0.02,
             rauque=0.15, env_points=((0, 0), (0.05, 1), (0.25, 0.75), (0.6, 0.3), (1, 0)))
    s = mixer(0.3, (0.0, choc(r, 0.12, 160, 80, 0.025, 0.9), 0.45), (0.005, g, 1.0))
    return reverb(s, r, 0.15, 0.08), -2


def potion(r, f0, decalage):
    p = [(0, cristal(2350, 0.35, 0.12), 0.25), (0.02, cristal(3120, 0.3, 0.08), 0.12)]
    for k in range(3):
        gl = voix(r, 0.09, [(0, f0 * 1.3), (1, f0 * 0.9)], 'ou', decalage * 0.8, 0.15,
                  env_points=((0, 0), (0.2, 1), (0.5, 0.6), (1, 0)))
        bulle = sinus(courbe(n_ech(0.06), [(0, 300 + 40 * k), (1, 700 + 60 * k)]), 0.06) * \
            env_exp(n_ech(0.06), 0.02)
        p += [(0.2 + 0.17 * k, gl, 0.9), (0.23 + 0.17 * k, bulle, 0.25)]
    ah = voix(r, 0.5, [(0, f0 * 1.25), (0.3, f0 * 1.1), (1, f0 * 0.85)], 'a', decalage, 0.6, 0.01,
              env_points=((0, 0), (0.15, 1), (0.5, 0.7), (1, 0)))
    p.append((0.78, ah, 0.9))
    s = mixer(1.35, *p)
    return reverb(s, r, 0.3, 0.12), -3


def sm_attaque(r, k):
    w = souffle(r, 0.14, 1500, 5200 + 400 * k, 2500, q=1.6, attaque=0.5)
    ring = anneau_metal(r, (2250, 2520, 1980)[k], 0.5, 0.2)
    p = [(0, w, 1.0), (0.06, ring, 0.35), (0.06, craquement(r, 0.03, 4500, 2.0), 0.3)]
    if k == 2:
        p.append((0.0, voix(r, 0.26, [(0, 165), (0.3, 175), (1, 130)], 'a', 1.0, 0.3), 0.7))
    s = mixer(0.6, *p)
    return reverb(s, r, 0.35, 0.15), -2


def samurai_super(r):
    inspir = passe_bande(bruit(n_ech(0.35), r), 1800, 1.2) * courbe(n_ech(0.35), [(0, 0), (0.9, 1), (1, 0)])
    kiai = voix(r, 0.6, [(0, 150), (0.15, 185), (0.7, 170), (1, 130)], 'a', 1.0, 0.35, 0.015,
                env_points=((0, 0), (0.06, 1), (0.7, 0.85), (1, 0)))
    w = souffle(r, 0.28, 1000, 6000, 1800, q=1.3, attaque=0.45, grain=1.3)
    ring = anneau_metal(r, 2100, 1.1, 0.5)
    ring2 = anneau_metal(r, 3180, 0.9, 0.35)
    s = mixer(1.6, (0, inspir, 0.5), (0.3, kiai, 0.8), (0.38, w, 1.0), (0.5, ring, 0.4),
              (0.52, ring2, 0.25))
    return reverb(s, r, 0.8, 0.2), -1


def sr_attaque(r, k):
    n = n_ech(0.2)
    f = courbe(n, [(0, 1100 + 150 * k), (0.5, 3000 + 250 * k), (1, 1600)])
    sifflet = svf(bruit(n, r), f, 9.0, 'bp') * courbe(n, [(0, 0), (0.45, 1), (1, 0)]) * 2.2
    w = souffle(r, 0.2, 600, 2600, 900, q=1.2, attaque=0.45)
    p = [(0, sifflet, 0.8), (0, w, 0.6), (0.1, anneau_metal(r, 3000 + 200 * k, 0.35, 0.12), 0.22)]
    if k == 2:
        p.append((0.0, voix(r, 0.24, [(0, 270), (0.3, 300), (1, 230)], 'a', 1.18, 0.3), 0.6))
    s = mixer(0.45, *p)
    return reverb(s, r, 0.3, 0.12), -2


def sarrasine_super(r):
    p = []
    for k in range(4):
        n = n_ech(0.22)
        f = courbe(n, [(0, 900 + 120 * k), (0.5, 2800 + 200 * k), (1, 1300)])
        w = svf(bruit(n, r), f, 6.0, 'bp') * courbe(n, [(0, 0), (0.5, 1), (1, 0)]) * 2
        p.append((0.12 + 0.15 * k, w, 0.7 + 0.1 * k))
    cri = voix(r, 0.55, [(0, 260), (0.2, 320), (0.7, 300), (1, 240)], 'a', 1.2, 0.3, 0.012,
               env_points=((0, 0), (0.08, 1), (0.7, 0.8), (1, 0)))
    p.append((0.05, cri, 0.7))
    for k, fr in enumerate((1568, 2093, 2637)):
        p.append((0.75 + 0.06 * k, cristal(fr, 0.5, 0.15), 0.18))
    s = mixer(1.4, *p)
    return reverb(s, r, 0.6, 0.18), -1


# -- dungeon things ------------------------------------------------------------
def teleportation(r):
    n = n_ech(1.5)
    f = courbe(n, [(0, 180), (0.75, 1400), (1, 1700)])
    idx = courbe(n, [(0, 4), (0.7, 1.5), (1, 0.5)])
    s = fm(f, f * 1.5, idx, n=n) * courbe(n, [(0, 0), (0.1, 0.6), (0.75, 1), (0.9, 0.5), (1, 0)])
    trem = 1 + 0.35 * np.sin(2 * np.pi * courbe(n, [(0, 6), (1, 18)]).cumsum() / TE)
    s *= trem
    sh = passe_bande(bruit(n, r), courbe(n, [(0, 1000), (1, 6000)]), 2.0) * courbe(n, [(0, 0), (0.8, 0.6), (1, 0)])
    p = [(0, s, 0.6), (0, sh, 0.5)]
    for k, note in enumerate((74, 78, 81, 86, 90, 93)):
        p.append((0.25 + 0.16 * k, cristal(mtof(note), 0.5, 0.18), 0.15))
    p.append((1.38, choc(r, 0.2, 300, 120, 0.04, 0.2), 0.4))
    out = mixer(1.8, *p)
    return reverb(out, r, 0.9, 0.25), -2


def coffre(r):
    n = n_ech(0.45)
    f = courbe(n, [(0, 190), (0.4, 250), (0.7, 210), (1, 280)])
    f = f * (1 + 0.04 * np.sin(2 * np.pi * 13 * np.arange(n) / TE))
    grince = passe_bande(scie(f, n=n, harmoniques=20), 1400, 2.5) * courbe(n, [(0, 0), (0.1, 1), (0.9, 0.8), (1, 0)])
    p = [(0, grince, 0.6), (0.46, choc(r, 0.25, 140, 60, 0.05, 1.2), 1.0),
         (0.46, craquement(r, 0.06, 900, 1.5), 0.5)]
    for k, note in enumerate((74, 78, 81, 86, 90)):
        p.append((0.6 + 0.07 * k, cristal(mtof(note), 0.7, 0.25), 0.22))
    out = mixer(1.45, *p)
    return reverb(out, r, 0.5, 0.15), -2


def argent_unique(r):
    s = mixer(0.55, (0, cristal(1175, 0.45, 0.18), 0.8), (0.065, cristal(1760, 0.45, 0.2), 0.7))
    return reverb(s, r, 0.35, 0.15), -6


def argent_masse(r):
    hauteurs = [86, 90, 93, 98, 95, 93, 98, 102, 100, 98, 105, 102, 98, 110]
    p, t = [], 0.0
    for k, note in enumerate(hauteurs):
        p.append((t, cristal(mtof(note - 12), 0.55, 0.2), 0.55 - 0.015 * k))
        t += 0.085 - 0.003 * k
    p.append((t + 0.05, cristal(mtof(86), 0.8, 0.35), 0.5))
    p.append((t + 0.05, cristal(mtof(93), 0.8, 0.35), 0.4))
    s = mixer(t + 0.9, *p)
    return reverb(s, r, 0.6, 0.2), -3


def interrupteur(r):
    clic = mixer(0.04, (0, craquement(r, 0.025, 2600, 4.0), 1.0), (0, cloche(2100, 0.04, 0.006, ((1, 1),)), 1.0))
    n = n_ech(0.45)
    f = courbe(n, [(0, 880), (1, 180)])
    ton = passe_bas(carre(f, n=n, harmoniques=5), 2200) * courbe(n, [(0, 0), (0.05, 1), (0.7, 0.6), (1, 0)])
    s = mixer(0.6, (0, clic, 1.0), (0.03, clic * 0.6, 0.6), (0.08, ton, 0.35))
    return s, -6


def tourelle(r):
    n = n_ech(0.2)
    f = 250 + 1700 * env_exp(n, 0.04)
    s = fm(f, f * 0.5, 2.0 * env_exp(n, 0.06), n=n) * env_exp(n, 0.08)
    out = mixer(0.3, (0, s, 1.0), (0, craquement(r, 0.02, 3500, 1.2), 0.4))
    return reverb(out, r, 0.2, 0.1), -3


def slime(r, duree, bulles, base):
    n = n_ech(duree)
    x = passe_bas(bruit(n, r), 1200)
    pts = [(0, base)]
    for k in range(bulles):
        pts += [((k + 0.5) / bulles, base * 2.6), ((k + 1) / bulles, base)]
    f = courbe(n, pts)
    y = svf(x, f, 5.0, 'bp') * 3
    env = np.zeros(n)
    for k in range(bulles):
        c = (k + 0.45) / bulles
        env += np.exp(-((np.arange(n) / n - c) / (0.28 / bulles)) ** 2)
    blop = np.zeros(n)
    for k in range(bulles):
        i = int(n * (k + 0.35) / bulles)
        m = n_ech(0.05)
        seg = sinus(courbe(m, [(0, base * 0.8), (1, base * 2.2)]), n=m) * np.hanning(m)
        blop[i:i + m] += seg[:len(blop[i:i + m])] * 0.5
    return fondu(y * env + blop, 0.002, 0.02)


def slime_mouvement(r):
    return slime(r, 0.26, 2, 260), -6


def slime_mouvement_long(r):
    return reverb(slime(r, 0.65, 3, 220), r, 0.2, 0.1), -6


def slime_tir(r):
    n = n_ech(0.3)
    pt = slime(r, 0.12, 1, 420)
    f = courbe(n, [(0, 180), (0.25, 700), (1, 160)])
    glou = sinus(f, n=n) * courbe(n, [(0, 0), (0.1, 1), (1, 0)]) ** 2
    crache = passe_bande(bruit(n, r), 2200, 1.0) * env_exp(n, 0.04)
    s = mixer(0.42, (0, pt, 0.8), (0.05, glou, 0.5), (0.08, crache, 0.6))
    return s, -4


# -- boss ------------------------------------------------------------------------
def hurlement(r, duree, f_bas, f_haut, decalage=1.0):
    n = n_ech(duree)
    f0 = courbe(n, [(0, f_bas), (0.22, f_haut), (0.75, f_haut * 0.96), (1, f_bas * 0.8)])
    vib = 1 + 0.02 * np.sin(2 * np.pi * 5.2 * np.arange(n) / TE) * courbe(n, [(0, 0), (0.3, 1), (1, 1)])
    src = source_glottale(f0 * vib, n, r, 0.35, 0.004)
    # the vowel opens from "ou" to "o" and closes again
    a = formants(src, 'ou', decalage)
    b = formants(src, 'o', decalage)
    m = courbe(n, [(0, 0), (0.3, 1), (0.8, 0.8), (1, 0)])
    y = a * (1 - m) + b * m
    return passe_haut(y, 200) * courbe(n, [(0, 0), (0.12, 0.8), (0.3, 1), (0.85, 0.8), (1, 0)])


def loups_hurlement(r):
    s = mixer(3.4, (0, hurlement(r, 2.6, 330, 560), 1.0),
              (0.55, hurlement(r, 2.5, 400, 680, 1.08), 0.75))
    return reverb(s, r, 1.6, 0.35, 5000), -2


def loups_mort(r):
    n = n_ech(2.0)
    f0 = courbe(n, [(0, 620), (0.15, 660), (0.5, 420), (0.7, 460), (1, 230)])
    src = source_glottale(f0, n, r, 0.45, 0.01)
    y = formants(src, 'ou', 1.0) * courbe(n, [(0, 0), (0.08, 1), (0.45, 0.7), (0.55, 0.25),
                                               (0.62, 0.7), (1, 0)])
    y = passe_haut(y, 180)
    return reverb(y, r, 1.4, 0.3, 5000), -3


def laser(r):
    d = 1.7
    n = n_ech(d)
    bourdon = passe_bas(scie(110 * (1 + 0.01 * np.sin(2 * np.pi * 7 * np.arange(n) / TE)), n=n,
                             harmoniques=30), 2500)
    f = 1150 * (1 + 0.03 * np.sin(2 * np.pi * 9 * np.arange(n) / TE))
    sifflement = fm(f, 330, 1.5, n=n)
    crepite = passe_haut(bruit(n, r), 5000) * (0.5 + 0.5 * np.sin(2 * np.pi * 31 * np.arange(n) / TE))
    env = env_adsr(n, 0.03, 0.15, 0.75, 0.35)
    s = (bourdon * 0.5 + sifflement * 0.3 + crepite * 0.25) * env
    s = mixer(d + 0.05, (0, s, 1.0), (0, craquement(r, 0.05, 2500, 1.0), 0.5))
    return s, -3


def loups_dash(r):
    w = souffle(r, 0.55, 180, 1300, 300, q=0.9, attaque=0.45, grain=1.4)
    g = voix(r, 0.55, [(0, 85), (0.5, 95), (1, 70)], 'grogne', 0.9, 0.7, 0.03, rauque=0.6,
             env_points=((0, 0), (0.1, 1), (0.7, 0.8), (1, 0)))
    s = mixer(0.75, (0, g, 0.8), (0.1, w, 0.9))
    return reverb(s, r, 0.4, 0.15), -2


def boule_laser(r):
    n = n_ech(0.55)
    f = courbe(n, [(0, 200), (1, 950)])
    charge = fm(f, f * 2.01, courbe(n, [(0, 0.5), (1, 3)]), n=n) * courbe(n, [(0, 0), (1, 1)]) ** 1.5
    m = n_ech(0.4)
    f2 = 180 + 2200 * env_exp(m, 0.06)
    zap = fm(f2, f2 * 0.5, 3 * env_exp(m, 0.1), n=m) * env_exp(m, 0.12)
    s = mixer(1.05, (0, charge, 0.6), (0.55, zap, 1.0), (0.55, choc(r, 0.3, 200, 60, 0.06, 0.4), 0.6))
    return reverb(s, r, 0.5, 0.18), -2


# -- grotali (melee monsters) ---------------------------------------------------
def grotali_cri(r, k):
    if k == 0:
        d, f0, v = 0.95, [(0, 80), (0.3, 105), (1, 70)], 'grogne'
    elif k == 1:
        d, f0, v = 1.35, [(0, 95), (0.2, 140), (0.5, 120), (1, 75)], 'a'
    else:
        d, f0, v = 1.1, [(0, 120), (0.15, 90), (0.6, 100), (1, 60)], 'o'
    g = voix(r, d, f0, v, 0.82, 0.8, 0.04, rauque=0.55,
             env_points=((0, 0), (0.1, 1), (0.6, 0.85), (1, 0)))
    sub = sinus(courbe(n_ech(d), [(0, f0[0][1] / 2), (1, f0[-1][1] / 2)]), d) * \
        courbe(n_ech(d), [(0, 0), (0.15, 1), (1, 0)])
    s = mixer(d + 0.1, (0, g, 1.0), (0, sub, 0.25))
    return reverb(s, r, 0.5, 0.18), -6


def grotali_griffe(r):
    p = []
    for k in range(3):
        n = n_ech(0.07)
        f = courbe(n, [(0, 5200), (1, 2400)])
        p.append((0.06 + 0.035 * k, svf(bruit(n, r), f, 3.0, 'bp') * env_exp(n, 0.02) * 3, 0.7))
    p.append((0, souffle(r, 0.18, 400, 2000, 700, q=1.2, attaque=0.6), 0.6))
    p.append((0.1, choc(r, 0.2, 150, 70, 0.04, 1.0), 0.8))
    s = mixer(0.42, *p)
    return reverb(s, r, 0.25, 0.1), -2


# -- interface ------------------------------------------------------------------
def woosh_vaisseau(r):
    s = souffle(r, 0.36, 300, 1500, 500, q=1.0, attaque=0.45)
    return reverb(s, r, 0.3, 0.15), -9


def woosh_menu(r):
    s = souffle(r, 0.24, 800, 3200, 1500, q=1.3, attaque=0.4)
    return reverb(s, r, 0.25, 0.12), -10


def clavier(r):
    def touche(force):
        a = passe_haut(bruit(n_ech(0.012), r), 2000) * env_exp(n_ech(0.012), 0.002) * 2
        b = cloche(3200, 0.03, 0.006, ((1, 1), (1.7, 0.4)))
        c = sinus(courbe(n_ech(0.03), [(0, 420), (1, 260)]), 0.03) * env_exp(n_ech(0.03), 0.006)
        return mixer(0.04, (0, a, 1.0 * force), (0, b, 0.3 * force), (0.001, c, 0.7 * force))
    s = mixer(0.07, (0, touche(1.0), 1.0), (0.028, touche(0.55), 1.0))
    return s, -9


# -- the table: path under Sound/ -> generator ----------------------------------
EFFETS = {
    'Donjon/Viking/Viking_attaque.wav': attaque_commune,
    'Donjon/Viking/vk_attaque1.wav': lambda r: vk_attaque(r, 0),
    'Donjon/Viking/vk_attaque2.wav': lambda r: vk_attaque(r, 1),
    'Donjon/Viking/vk_attaque3.wav': lambda r: vk_attaque(r, 2),
    'Donjon/Viking/Viking_super_attaque.wav': viking_super,
    'Donjon/Viking/vk_dash.wav': lambda r: (dash(r, 250, 1600, 0.28), -3),
    'Donjon/Viking/vk_degat.wav': lambda r: degat(r, 118, 0.88),
    'Donjon/Viking/vk_popo.wav': lambda r: potion(r, 115, 0.9),
    'Donjon/Samurai/sm_attaque1.wav': lambda r: sm_attaque(r, 0),
    'Donjon/Samurai/sm_attaque2.wav': lambda r: sm_attaque(r, 1),
    'Donjon/Samurai/sm_attaque3.wav': lambda r: sm_attaque(r, 2),
    'Donjon/Samurai/Samourai_super_attaque.wav': samurai_super,
    'Donjon/Samurai/sm_dash.wav': lambda r: (dash(r, 900, 4200, 0.2, False), -4),
    'Donjon/Samurai/sm_degat.wav': lambda r: degat(r, 142, 0.98),
    'Donjon/Samurai/sm_popo.wav': lambda r: potion(r, 140, 1.0),
    'Donjon/Sarrasin/sr_attaque1.wav': lambda r: sr_attaque(r, 0),
    'Donjon/Sarrasin/sr_attaque2.wav': lambda r: sr_attaque(r, 1),
    'Donjon/Sarrasin/sr_attaque3.wav': lambda r: sr_attaque(r, 2),
    'Donjon/Sarrasin/Sarrasine_super_attaque.wav': sarrasine_super,
    'Donjon/Sarrasin/sr_dash.wav': lambda r: (dash(r, 600, 3000, 0.24, False), -4),
    'Donjon/Sarrasin/sr_degat.wav': lambda r: degat(r, 245, 1.18, 'e'),
    'Donjon/Sarrasin/sr_popo.wav': lambda r: potion(r, 230, 1.18),
    'Donjon/Autre/teleportation.wav': teleportation,
    'Donjon/Autre/open_chest2.wav': coffre,
    'Donjon/Autre/Money_Unique.wav': argent_unique,
    'Donjon/Autre/Money_Mass.wav': argent_masse,
    'Donjon/Autre/interupteur_desactivate.wav': interrupteur,
    'Donjon/Autre/tourelle_shot.wav': tourelle,
    'Donjon/slime/slim_move.wav': slime_mouvement,
    'Donjon/slime/tir-slime.wav': slime_tir,
    'Donjon/slime/30_slime_déplacement.wav': slime_mouvement_long,
    'Donjon/Boss/loups_hurlement.wav': loups_hurlement,
    'Donjon/Boss/laserbeam01.wav': laser,
    'Donjon/Boss/loups_dash.wav': loups_dash,
    'Donjon/Boss/Boule_laser.wav': boule_laser,
    'Donjon/Boss/loups_mort.wav': loups_mort,
    'Donjon/grotali/grotali_cri_1.wav': lambda r: grotali_cri(r, 0),
    'Donjon/grotali/grotali_cri_2.wav': lambda r: grotali_cri(r, 1),
    'Donjon/grotali/grotali_cri_3.wav': lambda r: grotali_cri(r, 2),
    'Donjon/grotali/grotali_griffe.wav': grotali_griffe,
    'Vaisseau/Woosh.wav': woosh_vaisseau,
    'Menu/Woosh.wav': woosh_menu,
    'Menu/clavier.wav': clavier,
}


def graine(chemin):
    return zlib.crc32(chemin.encode('utf-8'))


def rogner(x, seuil_db=-60.0):
    """Cut the silent tail (below `seuil_db` of the peak) and fade the cut."""
    seuil = np.max(np.abs(x)) * 10 ** (seuil_db / 20.0)
    fort = np.nonzero(np.abs(x) > seuil)[0]
    fin = min(len(x), int(fort[-1]) + n_ech(0.01)) if len(fort) else len(x)
    return fondu(x[:fin], 0.0, 0.015)


def fabriquer(chemin_relatif):
    r = rng(graine(chemin_relatif))
    x, crete = EFFETS[chemin_relatif](r)
    x = fondu(sans_continu(np.asarray(x, np.float64)), 0.0005, 0.02)
    return normaliser(rogner(x), crete)


def ecrire(ressources, filtre=None):
    ecrits = []
    for rel in EFFETS:
        if filtre and filtre not in rel:
            continue
        chemin = os.path.join(ressources, 'Sound', *rel.split('/'))
        ecrire_wav(chemin, fabriquer(rel))
        ecrits.append(chemin)
    return ecrits


def main(argv=None):
    synthe.lancer('Effets sonores.', ecrire, argv)


if __name__ == '__main__':
    main()
