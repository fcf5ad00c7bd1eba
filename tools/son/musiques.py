#!/usr/bin/python3
"""Musics of Vorthalunder (OGG Vorbis, stereo, 44100 Hz, seamless loops).

A tune is rendered "in a ring": its length is a whole number of bars and
every note, echo and reverberation that runs past the end is added back at
the start, so the last sample flows into the first when the game loops it.

    musiques.py --ressources Vorthalunder/Ressources [--seulement menu]
"""
import os
import sys

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np

from son import synthe
from son.synthe import (TE, n_ech, mtof, env_exp, env_adsr, courbe, reponse_reverb, convoluer,
                        passe_bande_frequentiel, filtre_frequentiel, ecrire_ogg, rng)

ACCORDS = {'maj': (0, 4, 7), 'min': (0, 3, 7), 'sus4': (0, 5, 7), 'sus2': (0, 2, 7),
           'm7': (0, 3, 7, 10), 'maj7': (0, 4, 7, 11), '7': (0, 4, 7, 10), 'add9': (0, 4, 7, 14),
           'm9': (0, 3, 7, 10, 14)}
GAMMES = {'majeur': (0, 2, 4, 5, 7, 9, 11), 'mineur': (0, 2, 3, 5, 7, 8, 10),
          'dorien': (0, 2, 3, 5, 7, 9, 10), 'penta_min': (0, 3, 5, 7, 10),
          'penta_maj': (0, 2, 4, 7, 9)}


# -- instruments: (frequency, duration in seconds, velocity, rng) -> mono ------
def _t(n):
    return np.arange(n) / TE


def harpe(f, d, v, r):
    n = n_ech(min(d + 1.6, 3.2))
    t = _t(n)
    s = np.zeros(n)
    for k in range(1, 9):
        fk = f * k * (1 + 0.0004 * k * k)
        if fk > 15000:
            break
        s += np.sin(2 * np.pi * fk * t) * (1.0 / k ** 1.3) * np.exp(-t / (1.4 / k ** 0.8))
    s *= np.minimum(1, t / 0.002)
    return s * v * 0.5


def flute(f, d, v, r):
    n = n_ech(d + 0.25)
    t = _t(n)
    vib = 1 + 0.006 * np.sin(2 * np.pi * 5.0 * t) * np.clip((t - 0.25) / 0.3, 0, 1)
    ph = np.cumsum(f * vib) / TE
    s = np.sin(2 * np.pi * ph) + 0.18 * np.sin(4 * np.pi * ph) + 0.06 * np.sin(6 * np.pi * ph)
    souffle = r.standard_normal(n) * 0.04
    souffle = passe_bande_frequentiel(souffle, f * 1.5, f * 4)
    env = env_adsr(n, 0.07, 0.2, 0.8, 0.22)
    return (s + souffle) * env * v * 0.32


def nappe(f, d, v, r):
    n = n_ech(d + 1.2)
    t = _t(n)
    s = np.zeros(n)
    for det in (-0.0035, 0.0, 0.0041):
        for k in range(1, 8):
            s += np.sin(2 * np.pi * f * (1 + det) * k * t + k * 1.3) / k ** 1.8
    env = env_adsr(n, 0.7, 0.5, 0.8, 1.1)
    return s * env * v * 0.09


def piano_elec(f, d, v, r):
    n = n_ech(min(d + 1.0, 3.0))
    t = _t(n)
    idx = 1.6 * np.exp(-t / 0.35)
    s = np.sin(2 * np.pi * f * t + idx * np.sin(2 * np.pi * f * t))
    s += 0.12 * np.sin(2 * np.pi * f * 13.9 * t) * np.exp(-t / 0.03)
    env = np.exp(-t / 1.3) * np.minimum(1, t / 0.003)
    fin = n_ech(d)
    if fin < n:
        env[fin:] *= np.exp(-np.arange(n - fin) / (0.15 * TE))
    return s * env * v * 0.3


def basse(f, d, v, r):
    n = n_ech(d + 0.1)
    t = _t(n)
    s = np.sin(2 * np.pi * f * t) + 0.25 * np.sin(4 * np.pi * f * t) + 0.08 * np.sin(6 * np.pi * f * t)
    s = np.tanh(1.4 * s) / np.tanh(1.4)
    env = env_adsr(n, 0.012, 0.25, 0.65, 0.09)
    return s * env * v * 0.42


def marimba(f, d, v, r):
    n = n_ech(1.2)
    t = _t(n)
    s = np.sin(2 * np.pi * f * t) * np.exp(-t / 0.4) + \
        0.35 * np.sin(2 * np.pi * f * 3.93 * t) * np.exp(-t / 0.07) + \
        0.1 * np.sin(2 * np.pi * f * 9.2 * t) * np.exp(-t / 0.02)
    return s * np.minimum(1, t / 0.001) * v * 0.45


def celesta(f, d, v, r):
    n = n_ech(3.0)
    t = _t(n)
    s = np.sin(2 * np.pi * f * t) * np.exp(-t / 1.1) + \
        0.3 * np.sin(2 * np.pi * f * 2.0 * t) * np.exp(-t / 0.6) + \
        0.18 * np.sin(2 * np.pi * f * 2.76 * t) * np.exp(-t / 0.35) + \
        0.08 * np.sin(2 * np.pi * f * 5.4 * t) * np.exp(-t / 0.15)
    return s * np.minimum(1, t / 0.0015) * v * 0.35


def grosse_caisse(f, d, v, r):
    n = n_ech(0.45)
    t = _t(n)
    fr = 48 + 70 * np.exp(-t / 0.03)
    s = np.sin(2 * np.pi * np.cumsum(fr) / TE) * np.exp(-t / 0.16)
    return s * v * 0.7


def tom(f, d, v, r):
    n = n_ech(0.6)
    t = _t(n)
    fr = f * (1 + 0.5 * np.exp(-t / 0.02))
    s = np.sin(2 * np.pi * np.cumsum(fr) / TE) * np.exp(-t / 0.22)
    b = passe_bande_frequentiel(r.standard_normal(n) * 0.3, 200, 2500) * np.exp(-t / 0.03)
    return (s + b) * v * 0.55


def shaker(f, d, v, r):
    n = n_ech(0.09)
    t = _t(n)
    b = passe_bande_frequentiel(r.standard_normal(n), 5000, 12000)
    env = np.minimum(1, t / 0.008) * np.exp(-t / 0.03)
    return b * env * v * 0.2


def rim(f, d, v, r):
    n = n_ech(0.12)
    t = _t(n)
    b = passe_bande_frequentiel(r.standard_normal(n), 1200, 5000) * np.exp(-t / 0.025)
    c = np.sin(2 * np.pi * 1700 * t) * np.exp(-t / 0.012)
    return (b * 0.7 + c * 0.4) * v * 0.35


def oiseau(f, d, v, r):
    n = n_ech(0.35)
    t = _t(n)
    fr = f * (1 + 0.35 * np.sin(2 * np.pi * 14 * t)) * (1 + 0.4 * t / t[-1])
    s = np.sin(2 * np.pi * np.cumsum(fr) / TE)
    env = np.sin(np.pi * np.clip(t / t[-1], 0, 1)) ** 2 * (0.6 + 0.4 * np.sin(2 * np.pi * 14 * t))
    return s * env * v * 0.12


INSTRUMENTS = dict(harpe=harpe, flute=flute, nappe=nappe, piano=piano_elec, basse=basse,
                   marimba=marimba, celesta=celesta, caisse=grosse_caisse, tom=tom, shaker=shaker,
                   rim=rim, oiseau=oiseau)


# -- the ring ------------------------------------------------------------------
class Morceau:
    def __init__(self, bpm, mesures, temps_par_mesure=4, graine=1):
        self.bpm, self.mesures, self.tpm = bpm, mesures, temps_par_mesure
        self.n = int(round(mesures * temps_par_mesure * 60.0 / bpm * TE))
        self.pistes = {}
        self.r = rng(graine)

    def seconde(self, temps):
        return temps * 60.0 / self.bpm

    def piste(self, nom):
        if nom not in self.pistes:
            self.pistes[nom] = np.zeros((self.n, 2))
        return self.pistes[nom]

    def jouer(self, piste, instrument, temps, duree, note, v=1.0, pan=0.0, hz=None):
        """Add a note at beat `temps` for `duree` beats (midi `note` or `hz`)."""
        f = hz if hz is not None else float(mtof(note))
        sig = INSTRUMENTS[instrument](f, self.seconde(duree), v, self.r)
        self.ajouter(piste, temps, sig, pan)

    def ajouter(self, piste, temps, sig, pan=0.0):
        p = self.piste(piste)
        i = int(round(self.seconde(temps) * TE)) % self.n
        g = np.sqrt(0.5 * (1 - pan)), np.sqrt(0.5 * (1 + pan))
        reste = sig
        while len(reste):
            j = min(self.n, i + len(reste))
            p[i:j, 0] += reste[:j - i] * g[0]
            p[i:j, 1] += reste[:j - i] * g[1]
            reste = reste[j - i:]
            i = 0

    def rendre(self, mixage, reverb_s=2.2, reverb_mix=0.25, clarte=7000):
        """mixage: track -> (gain, reverb send).  Returns the stereo ring."""
        irl = reponse_reverb(reverb_s, rng(11), clarte)
        irr = reponse_reverb(reverb_s, rng(12), clarte)
        sec = np.zeros((self.n, 2))
        envoi = np.zeros((self.n, 2))
        for nom, p in self.pistes.items():
            gain, send = mixage.get(nom, (1.0, 0.2))
            sec += p * gain
            envoi += p * gain * send
        mouille = np.stack([convoluer(envoi[:, 0], irl, True), convoluer(envoi[:, 1], irr, True)], 1)
        x = sec + mouille * reverb_mix * 4
        x -= x.mean(axis=0)
        x = np.tanh(x / (np.max(np.abs(x)) + 1e-9) * 1.25)
        return x / np.max(np.abs(x)) * 10 ** (-1.5 / 20)


def melodie(r, accords, gamme, tonique, lo, hi, rythmes, tpm=4, depart=None):
    """A simple melody over one chord per bar: chord tones on strong beats,
    steps between, a long chord tone at the end of every 4-bar phrase.  The
    second half of an 8-bar period reuses the rhythms of the first half."""
    echelle = [n for n in range(lo, hi + 1) if (n - tonique) % 12 in GAMMES[gamme]]
    cur = depart if depart is not None else echelle[len(echelle) // 2]
    ev = []
    choix_rythmes = []
    ordre = list(r.permutation(len(rythmes)))
    for b, (rac, typ) in enumerate(accords):
        tons = [n for n in range(lo, hi + 1) if (n - rac) % 12 in [i % 12 for i in ACCORDS[typ]]]
        if b % 8 >= 4 and b % 4 != 3:
            ry = choix_rythmes[b - 4]
        elif b % 4 == 3:
            ry = [2, 2] if r.random() < 0.5 else [1, 3]
        else:
            ry = rythmes[ordre[len(choix_rythmes) % len(ordre)]]
            if choix_rythmes and ry == choix_rythmes[-1]:
                ry = rythmes[(rythmes.index(ry) + 1) % len(rythmes)]
        choix_rythmes.append(ry)
        t = 0.0
        for k, d in enumerate(ry):
            fort = (t == 0) or (t == 2)
            if b % 4 == 3 and k == len(ry) - 1:
                cibles = [n for n in tons if (n - rac) % 12 in (0, ACCORDS[typ][1] % 12)]
                cur = min(cibles, key=lambda n: (abs(n - cur) if n != cur else 2.5, n))
            elif fort:
                proches = [n for n in sorted(tons, key=lambda n: (abs(n - cur), n)) if n != cur][:2]
                if cur in tons and r.random() < 0.2:
                    proches = [cur]
                cur = proches[r.integers(len(proches))]
            else:
                i = echelle.index(min(echelle, key=lambda n: abs(n - cur)))
                pas = [-2, -1, -1, 1, 1, 2][r.integers(6)]
                if i + pas < 2 or i + pas > len(echelle) - 3:
                    pas = -pas
                cur = echelle[max(0, min(len(echelle) - 1, i + pas))]
            if not (d < 1 and r.random() < 0.12):
                ev.append((b * tpm + t, d, cur))
            t += d
    return ev


# -- the four tunes --------------------------------------------------------------
def _accords(suite):
    out = []
    for s in suite:
        nom, typ = s.split(':')
        out.append((NOTE[nom], typ))
    return out


NOTE = {'C': 48, 'C#': 49, 'Db': 49, 'D': 50, 'D#': 51, 'Eb': 51, 'E': 52, 'F': 53, 'F#': 54,
        'Gb': 54, 'G': 55, 'G#': 56, 'Ab': 56, 'A': 57, 'A#': 58, 'Bb': 58, 'B': 59}


def menu():
    """My Fable Story: D major, 84 BPM, 24 bars (A B A'), harp, flute, pad."""
    m = Morceau(84, 24, graine=101)
    r = m.r
    A = _accords(['D:maj', 'B:min', 'G:maj', 'A:maj', 'D:maj', 'F#:min', 'G:maj', 'A:sus4'])
    B = _accords(['G:maj', 'A:maj', 'F#:min', 'B:min', 'E:min', 'A:maj', 'D:maj', 'A:7'])
    grille = A + B + A
    mel_a = melodie(rng(7), A, 'majeur', 62, 69, 86, [[2, 1, 1], [1, 1, 2], [1.5, 0.5, 2], [1, 1, 1, 1],
                                                      [3, 1]], depart=74)
    mel_b = melodie(rng(8), B, 'majeur', 62, 74, 88, [[1, 1, 1, 1], [2, 2], [1, 0.5, 0.5, 2]], depart=79)
    for b, (rac, typ) in enumerate(grille):
        t0 = b * 4
        tons = ACCORDS[typ]
        for i in tons[:3]:
            m.jouer('nappe', 'nappe', t0, 4, rac + 12 + i, 0.8, pan=(-0.3, 0.0, 0.3)[tons.index(i) % 3])
        m.jouer('basse', 'basse', t0, 2.5, rac - 12, 0.9)
        m.jouer('basse', 'basse', t0 + 3, 1, rac - 12 + 7, 0.6)
        arp = [0, 7, 12, 12 + tons[1], 19, 12 + tons[1], 12, 7]
        for k, a in enumerate(arp):
            v = 0.75 if k % 2 == 0 else 0.55
            m.jouer('harpe', 'harpe', t0 + 0.5 * k, 0.5, rac + 12 + a, v, pan=-0.35 + 0.1 * (k % 4))
        # soft percussion
        m.jouer('perc', 'caisse', t0, 1, 0, 0.32)
        m.jouer('perc', 'caisse', t0 + 2, 1, 0, 0.2)
        for k in range(8):
            m.jouer('perc', 'shaker', t0 + 0.5 * k, 0.5, 0, (0.5, 0.25, 0.35, 0.25)[k % 4], pan=0.4)
        if 8 <= b < 16:
            m.jouer('perc', 'rim', t0 + 1, 1, 0, 0.25, pan=-0.2)
            m.jouer('perc', 'rim', t0 + 3, 1, 0, 0.25, pan=-0.2)
    for t, d, n in mel_a:
        m.jouer('melodie', 'flute', t, d, n, 0.9, pan=0.1)
        m.jouer('melodie', 'flute', t + 64, d, n, 0.9, pan=0.1)
    for t, d, n in mel_b:
        m.jouer('contre', 'celesta', t + 32, d, n, 0.7, pan=0.25)
        if d >= 1:
            m.jouer('contre', 'flute', t + 32, d, n - 12, 0.35, pan=-0.1)
    return m.rendre({'nappe': (0.9, 0.5), 'basse': (0.9, 0.05), 'harpe': (0.8, 0.35),
                     'perc': (0.7, 0.1), 'melodie': (1.0, 0.35), 'contre': (0.8, 0.45)},
                    reverb_s=2.4, reverb_mix=0.22)


def vaisseau():
    """Quembriline: A dorian, 76 BPM, 20 bars, electric piano, round bass, soft beat."""
    m = Morceau(76, 20, graine=202)
    grille = _accords(['A:m7', 'D:7', 'A:m7', 'D:7', 'F:maj7', 'G:maj', 'A:m7', 'E:min',
                       'A:m9', 'D:7', 'C:maj7', 'G:maj', 'F:maj7', 'G:maj', 'E:m7', 'A:sus4',
                       'F:maj7', 'G:maj', 'A:m7', 'A:m7'])
    mel = melodie(rng(21), grille[:8], 'dorien', 57, 67, 81, [[1, 1, 2], [0.5, 0.5, 1, 2], [2, 1, 1],
                                                             [1.5, 1.5, 1]], depart=72)
    for b, (rac, typ) in enumerate(grille):
        t0 = b * 4
        tons = ACCORDS[typ]
        voic = [rac + 12 + i for i in tons[:4]]
        for t in (0.5, 1.5, 2.75) if b % 2 == 0 else (0.5, 2.0, 3.5):
            for k, n in enumerate(voic):
                m.jouer('piano', 'piano', t0 + t, 0.6, n, 0.55, pan=-0.25 + 0.15 * k)
        for i in tons[:3]:
            m.jouer('nappe', 'nappe', t0, 4, rac + 24 + i, 0.5, pan=0.3)
        for t, n, d in ((0, rac - 12, 1.4), (1.5, rac - 12, 0.5), (2, rac - 5, 1.0), (3.5, rac - 12, 0.5)):
            m.jouer('basse', 'basse', t0 + t, d, n, 0.85)
        m.jouer('perc', 'caisse', t0, 1, 0, 0.55)
        m.jouer('perc', 'caisse', t0 + 2.5, 1, 0, 0.35)
        m.jouer('perc', 'rim', t0 + 1, 1, 0, 0.35, pan=0.1)
        m.jouer('perc', 'rim', t0 + 3, 1, 0, 0.35, pan=0.1)
        for k in range(8):
            sw = 0.08 if k % 2 else 0.0
            m.jouer('perc', 'shaker', t0 + 0.5 * k + sw, 0.5, 0, (0.45, 0.2)[k % 2], pan=-0.35)
    for t, d, n in mel:
        m.jouer('melodie', 'flute', t + 32, d, n, 0.7, pan=0.15)
        m.jouer('melodie', 'celesta', t + 32, d, n + 12, 0.25, pan=-0.2)
    for t, d, n in mel[: len(mel) // 2]:
        m.jouer('melodie', 'flute', t + 64, d, n, 0.6, pan=0.15)
    return m.rendre({'piano': (0.8, 0.3), 'nappe': (0.6, 0.6), 'basse': (1.0, 0.05),
                     'perc': (0.7, 0.08), 'melodie': (0.9, 0.4)}, reverb_s=1.8, reverb_mix=0.2)


def jungle():
    """Jungle: E minor pentatonic, 104 BPM, 24 bars, marimba, drums, shaker, birds."""
    m = Morceau(104, 24, graine=303)
    r = m.r
    grille = _accords(['E:min'] * 8 + ['C:maj'] * 2 + ['D:maj'] * 2 + ['C:maj'] * 2 + ['B:min'] * 2 +
                      ['E:min'] * 8)
    motifs = [[0, 7, 12, 10, 7, 12, 15, 12], [0, 3, 7, 10, 12, 10, 7, 3],
              [12, 10, 7, 5, 7, 10, 12, 15]]
    for b, (rac, typ) in enumerate(grille):
        t0 = b * 4
        tons = ACCORDS[typ]
        for i in (0, 7):
            m.jouer('drone', 'nappe', t0, 4, rac - 12 + i + (12 if rac < 52 else 0), 0.55)
        motif = motifs[(b // 2) % len(motifs)] if b >= 2 else motifs[0]
        base = rac + 12 if rac < 52 else rac
        for k, a in enumerate(motif):
            if b < 2 and k % 2:
                continue
            n = base + a
            if (n - 52) % 12 not in GAMMES['penta_min']:
                n = min((x for x in range(n - 2, n + 3) if (x - 52) % 12 in GAMMES['penta_min']),
                        key=lambda x: abs(x - n))
            m.jouer('marimba', 'marimba', t0 + 0.5 * k, 0.5, n, 0.75 if k % 2 == 0 else 0.55,
                    pan=-0.3 + 0.6 * ((k * 3) % 8) / 8.0)
        for t, f, v in ((0, 110, 0.8), (1.5, 150, 0.5), (2, 110, 0.6), (2.75, 190, 0.45), (3.5, 150, 0.5)):
            m.jouer('tambours', 'tom', t0 + t, 1, 0, v, pan=0.2 if f > 120 else -0.1, hz=f)
        for k in range(16):
            m.jouer('tambours', 'shaker', t0 + 0.25 * k, 0.25, 0, (0.55, 0.2, 0.35, 0.25)[k % 4], pan=0.45)
        m.jouer('basse', 'basse', t0, 1.5, rac - 24 + (12 if rac < 52 else 0), 0.7)
        m.jouer('basse', 'basse', t0 + 2.5, 1.0, rac - 24 + 7 + (12 if rac < 52 else 0), 0.5)
    mel = melodie(rng(31), grille[8:16], 'penta_min', 52, 64, 79, [[1, 1, 2], [1.5, 0.5, 2], [3, 1],
                                                                   [0.5, 0.5, 1, 2]], depart=71)
    for t, d, n in mel:
        m.jouer('flute', 'flute', t + 32, d, n, 0.75, pan=-0.15)
    for k in range(26):
        t = r.uniform(0, 24 * 4)
        f = r.uniform(2400, 4200)
        for j in range(r.integers(2, 5)):
            m.jouer('oiseaux', 'oiseau', t + 0.3 * j, 0.3, 0, r.uniform(0.5, 1.0),
                    pan=r.uniform(-0.8, 0.8), hz=f * r.uniform(0.95, 1.05))
    return m.rendre({'drone': (0.7, 0.5), 'marimba': (0.9, 0.3), 'tambours': (0.8, 0.12),
                     'basse': (0.8, 0.05), 'flute': (0.8, 0.4), 'oiseaux': (0.6, 0.6)},
                    reverb_s=2.0, reverb_mix=0.22, clarte=6000)


def vent(n, r, graine=5):
    """Periodic wind noise for a ring of n samples: shaped in frequency, slow gusts."""
    coefs = (rng(graine).standard_normal(n // 2 + 1) + 1j * rng(graine + 1).standard_normal(n // 2 + 1))
    f = np.fft.rfftfreq(n, 1.0 / TE)
    forme = 1.0 / (1 + (f / 700.0) ** 2) * (f > 80) * (1 + 0.6 * np.exp(-((f - 1400) / 500.0) ** 2))
    b = np.fft.irfft(coefs * forme, n)
    b /= np.max(np.abs(b))
    t = np.arange(n) / float(n)
    rafales = 0.55 + 0.25 * np.sin(2 * np.pi * 3 * t) + 0.2 * np.sin(2 * np.pi * 7 * t + 1.3)
    return b * rafales


def glace():
    """Ice: C# minor, 66 BPM, 16 bars, pad, celesta, wind, soft pulse."""
    m = Morceau(66, 16, graine=404)
    r = m.r
    grille = _accords(['C#:min', 'A:maj7', 'E:maj', 'B:sus4', 'C#:min', 'A:maj7', 'E:maj', 'B:maj',
                       'F#:min', 'A:maj', 'B:maj', 'C#:min', 'F#:min', 'A:maj7', 'B:sus4', 'C#:min'])
    mel = melodie(rng(41), grille, 'mineur', 61, 73, 88, [[2, 2], [3, 1], [1, 3], [4], [2, 1, 1]], depart=80)
    for b, (rac, typ) in enumerate(grille):
        t0 = b * 4
        tons = ACCORDS[typ]
        for k, i in enumerate(tons[:4]):
            m.jouer('nappe', 'nappe', t0, 4, rac + i + (12 if k else 0), 0.9, pan=(-0.4, 0.4, -0.15, 0.15)[k])
        m.jouer('basse', 'basse', t0, 3.5, rac - 12, 0.55)
        m.jouer('pouls', 'caisse', t0, 1, 0, 0.35)
        m.jouer('pouls', 'caisse', t0 + 0.5, 1, 0, 0.18)
        for k in range(4):
            m.jouer('givre', 'shaker', t0 + k + 0.5, 0.5, 0, 0.18, pan=(-0.6, 0.6)[k % 2])
        arp = [tons[0] + 24, tons[2] + 24, tons[1] + 36, tons[2] + 24]
        for k, a in enumerate(arp):
            m.jouer('cloches', 'celesta', t0 + k, 1, rac + a, 0.35, pan=0.5 - 0.3 * k)
    for t, d, n in mel:
        m.jouer('melodie', 'celesta', t, d, n, 0.85, pan=-0.1)
        if d >= 2:
            m.jouer('melodie', 'flute', t, d, n - 12, 0.3, pan=0.1)
    w = vent(m.n, r)
    m.piste('vent')[:, 0] += w * 0.25
    m.piste('vent')[:, 1] += np.roll(w, m.n // 3) * 0.25
    return m.rendre({'nappe': (0.8, 0.6), 'basse': (0.7, 0.1), 'pouls': (0.6, 0.1), 'givre': (0.5, 0.5),
                     'cloches': (0.6, 0.7), 'melodie': (0.9, 0.6), 'vent': (0.55, 0.1)},
                    reverb_s=3.0, reverb_mix=0.3, clarte=5500)


MUSIQUES = {
    'Menu/My_Fable_Story.ogg': (menu, 1001),
    'Vaisseau/Quembriline.ogg': (vaisseau, 1002),
    'Donjon/Jungle/Jungle_ambiance.ogg': (jungle, 1003),
    'Donjon/Artic/artic_ambiance.ogg': (glace, 1004),
}


def ecrire(ressources, filtre=None):
    ecrits = []
    for rel, (fonction, serie) in MUSIQUES.items():
        if filtre and filtre.lower() not in rel.lower():
            continue
        chemin = os.path.join(ressources, 'Sound', *rel.split('/'))
        ecrire_ogg(chemin, fonction(), serie, qualite=3)
        ecrits.append(chemin)
    return ecrits


def main(argv=None):
    synthe.lancer('Musiques en boucle.', ecrire, argv)


if __name__ == '__main__':
    main()
