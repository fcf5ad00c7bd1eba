#!/usr/bin/python3
"""Measure the sounds of Sound/: format, duration, peak, RMS, DC offset,
clipping and, for musics, the loop seam (last sample against the first).

    verifier.py [--ressources Vorthalunder/Ressources]
Exit status 1 when a file breaks a rule of docs/direction_artistique.md.
"""
import argparse
import os
import subprocess
import sys
import tempfile

if __package__ in (None, ''):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np

from son.synthe import lire_wav


def mesurer(a):
    x = a if a.ndim == 1 else a.mean(axis=1)
    crete = np.max(np.abs(a)) if len(a) else 0.0
    rms = np.sqrt(np.mean(x ** 2)) if len(x) else 0.0
    db = lambda v: 20 * np.log10(max(v, 1e-9))
    d = np.abs(np.diff(x))
    typique = np.percentile(d, 99) if len(d) else 0.0
    couture = float(np.max(np.abs((a[0] - a[-1])))) if len(a) else 0.0
    return dict(crete=db(crete), rms=db(rms), continu=float(np.mean(x)),
                sature=int(np.sum(np.abs(a) >= 0.9999)), couture=couture, pas99=float(typique))


def lire(chemin):
    if chemin.endswith('.ogg'):
        with tempfile.TemporaryDirectory() as d:
            tmp = os.path.join(d, 'a.wav')
            subprocess.run(['oggdec', '-Q', '-o', tmp, chemin], check=True)
            return lire_wav(tmp)
    return lire_wav(chemin)


def main(argv=None):
    ap = argparse.ArgumentParser(description='Mesure des sons.')
    ap.add_argument('--ressources', default='Vorthalunder/Ressources')
    a = ap.parse_args(argv)
    racine = os.path.join(a.ressources, 'Sound')
    fautes = 0
    total = 0
    for dossier, _, fichiers in sorted(os.walk(racine)):
        for f in sorted(fichiers):
            chemin = os.path.join(dossier, f)
            total += os.path.getsize(chemin)
            x, te = lire(chemin)
            m = mesurer(x)
            duree = len(x) / float(te)
            nc = 1 if x.ndim == 1 else x.shape[1]
            rel = os.path.relpath(chemin, racine)
            note = []
            if m['crete'] > -0.9:
                note.append('CRETE')
            if m['sature']:
                note.append('SATURE')
            if abs(m['continu']) > 0.002:
                note.append('CONTINU')
            if f.endswith('.wav') and nc != 1:
                note.append('STEREO')
            if f.endswith('.ogg') and m['couture'] > max(0.02, 3 * m['pas99']):
                note.append('COUTURE')
            fautes += bool(note)
            print('%-46s %5d Hz %dc %6.2f s  crête %6.1f dB  rms %6.1f dB  continu %+.4f  '
                  'couture %.4f %s' % (rel, te, nc, duree, m['crete'], m['rms'], m['continu'],
                                       m['couture'], ' '.join(note)))
    print('total : %.1f Mo' % (total / 1e6))
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main())
