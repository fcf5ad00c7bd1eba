#!/usr/bin/python3
"""Voices of Vorthalunder, spoken by espeak-ng.

- The nine ship lines of the three civilisations (hire, dismissal,
  departure), each in its own language: Icelandic for the viking, Japanese
  for the samurai, Arabic (female voice) for the saracen, with a small sting.
- The intro narration in English and French (OGG), sentence by sentence with
  pauses, over a soft pad.

    voix.py --ressources Vorthalunder/Ressources [--seulement zelbe]
"""
import os
import subprocess
import sys
import tempfile

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np

from son import synthe
from son.synthe import (TE, n_ech, mtof, courbe, fondu, normaliser, reverb, rng, lire_wav,
                        ecrire_wav, ecrire_ogg, sox, passe_bande_frequentiel)
from son import musiques
from son.effets import cristal, souffle, mixer, sans_continu, rogner

CIVS = {
    # code: (espeak voice, pitch, speed, {kind: text})
    'vk': ('is+m3', 22, 150, {
        'recrut': 'Já! Ég fylgi þér, skipstjóri!',
        'licenciment': 'Svo skal vera. Farðu vel.',
        'go_dj': 'Til orrustu!'}),
    'sm': ('ja+m1', 38, 165, {
        'recrut': 'はい！おまかせください！',
        'licenciment': 'しかたない。さらば。',
        'go_dj': 'いざ、まいる！'}),
    'sr': ('ar+f3', 58, 150, {
        'recrut': 'نَعَمْ، أَنَا مَعَكَ!',
        'licenciment': 'كَمَا تَشَاءُ. وَدَاعًا.',
        'go_dj': 'إِلَى الْمَعْرَكَةِ!'}),
}

NARRATION = {
    'en': ('en-gb-x-rp', 36, 146, [
        "Captain. The ship is awake, and so are you.",
        "Our crystal reserves are empty. Without crystals, this ship will drift forever "
        "between the stars.",
        "Below us turn three wild planets. Their jungles and their ice hide crystals, "
        "and the creatures that guard them.",
        "You cannot go down there alone. But heroes are waiting: vikings from the northern "
        "seas, samurai of the rising sun, and saracen warriors of the desert.",
        "Recruit them. Train them. Choose a planet, and send one hero through the teleporter.",
        "Every crystal they bring back makes the crew stronger. A hero who falls down there "
        "never comes home.",
        "The stars are watching, Captain. Your expedition begins now.",
    ]),
    'fr': ('fr-fr', 36, 140, [
        "Capitaine. Le vaisseau se réveille, et vous aussi.",
        "Nos réserves de cristaux sont vides. Sans cristaux, ce vaisseau dérivera pour "
        "toujours entre les étoiles.",
        "Sous nous tournent trois planètes sauvages. Leurs jungles et leurs glaces cachent "
        "des cristaux, et les créatures qui les gardent.",
        "Vous ne pouvez pas descendre seul. Mais des héros attendent : des vikings des mers "
        "du Nord, des samouraïs du soleil levant, et des guerrières sarrasines du désert.",
        "Recrutez-les. Entraînez-les. Choisissez une planète, et envoyez un héros par le "
        "téléporteur.",
        "Chaque cristal rapporté rend l'équipage plus fort. Un héros qui tombe là-bas ne "
        "revient jamais.",
        "Les étoiles vous regardent, capitaine. Votre expédition commence maintenant.",
    ]),
}
PAUSE = 0.9            # seconds of silence between two sentences


def dire(texte, voix, hauteur, vitesse, effets=()):
    """espeak-ng -> 44100 Hz mono float array, leading and trailing silence cut."""
    with tempfile.TemporaryDirectory() as d:
        brut = os.path.join(d, 'brut.wav')
        net = os.path.join(d, 'net.wav')
        subprocess.run(['espeak-ng', '-v', voix, '-p', str(hauteur), '-s', str(vitesse),
                        '-g', '2', '-w', brut, texte], check=True)
        sox(brut, net, 'gain', '-8', 'rate', '-v', '44100', 'highpass', '80', 'lowpass', '8000',
            *effets)
        x, te = lire_wav(net)
    seuil = np.max(np.abs(x)) * 0.01
    fort = np.nonzero(np.abs(x) > seuil)[0]
    x = x[max(0, fort[0] - n_ech(0.01)):fort[-1] + n_ech(0.05)]
    return fondu(x, 0.005, 0.03)


def ligne_civ(code, genre):
    voix, hauteur, vitesse, textes = CIVS[code]
    r = rng(hash_simple(code + genre))
    v = normaliser(dire(textes[genre], voix, hauteur, vitesse), 0.0)
    if code == 'vk':
        v = np.concatenate([v, np.zeros(n_ech(0.05))])
    d = len(v) / TE + 0.7
    if genre == 'recrut':
        sting = [(0.0, cristal(mtof(74), 0.9, 0.3), 0.12), (0.09, cristal(mtof(81), 0.9, 0.3), 0.1),
                 (0.18, cristal(mtof(86), 0.9, 0.35), 0.09)]
    elif genre == 'licenciment':
        n = n_ech(0.9)
        f = courbe(n, [(0, 440), (1, 330)])
        ton = np.sin(2 * np.pi * np.cumsum(f) / TE) * courbe(n, [(0, 0), (0.1, 1), (1, 0)]) ** 2
        sting = [(0.0, ton, 0.06)]
    else:
        sting = [(0.0, souffle(r, 0.5, 300, 1800, 500, q=1.0, attaque=0.5), 0.25)]
    x = mixer(d, (0.08, v, 1.0), *sting)
    x = reverb(x, r, 0.45, 0.15)
    return normaliser(rogner(sans_continu(x), -50), -3)


def hash_simple(s):
    import zlib
    return zlib.crc32(s.encode('utf-8'))


def nappe_narration(duree):
    """A soft, slowly changing pad under the narration (not a loop)."""
    n = n_ech(duree)
    grille = [(50, 'add9'), (46, 'maj7'), (43, 'maj'), (45, 'sus4')]   # D, Bb, G, A
    mesure = 6.0
    out = np.zeros((n, 2))
    r = rng(77)
    t = 0.0
    k = 0
    while t < duree:
        rac, typ = grille[k % len(grille)]
        for j, i in enumerate(musiques.ACCORDS[typ][:4]):
            s = musiques.nappe(float(mtof(rac + i)), mesure, 0.7, r)
            i0 = n_ech(t)
            j1 = min(n, i0 + len(s))
            pan = (-0.5, 0.5, -0.2, 0.2)[j]
            out[i0:j1, 0] += s[:j1 - i0] * np.sqrt(0.5 * (1 - pan))
            out[i0:j1, 1] += s[:j1 - i0] * np.sqrt(0.5 * (1 + pan))
        t += mesure
        k += 1
    out *= courbe(n, [(0, 0), (0.06, 1), (0.9, 1), (1, 0)])[:, None]
    return out


def narration(langue):
    voix, hauteur, vitesse, phrases = NARRATION[langue]
    morceaux = [dire(p, voix, hauteur, vitesse, ('reverb', '18', '40', '50', '100', '0', '0'))
                for p in phrases]
    debut = 1.2
    t = debut
    places = []
    for m in morceaux:
        places.append((t, m))
        t += len(m) / TE + PAUSE
    duree = t - PAUSE + 1.8
    voixp = np.zeros(n_ech(duree))
    for t0, m in places:
        i = n_ech(t0)
        voixp[i:i + len(m)] += m
    voixp = np.tanh(2.0 * voixp / np.max(np.abs(voixp))) / np.tanh(2.0)
    voixp = normaliser(voixp, -3)
    fond = nappe_narration(duree)
    fond = fond / np.max(np.abs(fond)) * 10 ** (-20 / 20.0)
    x = fond + voixp[:, None] * 0.92
    x = x / max(1.0, np.max(np.abs(x)) / 0.93)
    return x


def ecrire(ressources, filtre=None):
    ecrits = []
    for code in CIVS:
        for genre in ('recrut', 'licenciment', 'go_dj'):
            rel = 'Vaisseau/%s_%s.wav' % (code, genre)
            if filtre and filtre not in rel:
                continue
            chemin = os.path.join(ressources, 'Sound', *rel.split('/'))
            ecrire_wav(chemin, ligne_civ(code, genre))
            ecrits.append(chemin)
    for langue, serie in (('en', 2001), ('fr', 2002)):
        rel = 'Cinematique/voix_zelbe_%s.ogg' % langue
        if filtre and filtre not in rel:
            continue
        chemin = os.path.join(ressources, 'Sound', *rel.split('/'))
        ecrire_ogg(chemin, narration(langue), serie, qualite=2)
        ecrits.append(chemin)
    return ecrits


def main(argv=None):
    synthe.lancer('Voix et narration.', ecrire, argv)


if __name__ == '__main__':
    main()
