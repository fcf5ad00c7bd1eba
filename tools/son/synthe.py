"""Sound toolkit of Vorthalunder: oscillators, envelopes, noise, filters,
formant voices, reverberation and file writing (16-bit WAV, OGG Vorbis).

Everything is NumPy, mono float arrays in -1..1 at TE (44100 Hz) unless said.
Randomness always comes from a `numpy.random.Generator` built from a fixed
seed, so every file is reproduced bit for bit.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

TE = 44100


def rng(graine):
    return np.random.default_rng(graine)


def temps(duree, te=TE):
    return np.arange(int(round(duree * te))) / float(te)


def n_ech(duree, te=TE):
    return int(round(duree * te))


# -- oscillators -----------------------------------------------------------
def phase(freq, duree=None, n=None, te=TE):
    """Phase (in turns) of a frequency that may vary (array or scalar)."""
    if n is None:
        n = n_ech(duree, te)
    f = np.broadcast_to(np.asarray(freq, np.float64), (n,))
    return np.cumsum(f) / te


def sinus(freq, duree=None, n=None, te=TE, ph0=0.0):
    return np.sin(2 * np.pi * (phase(freq, duree, n, te) + ph0))


def scie(freq, duree=None, n=None, te=TE, harmoniques=12):
    """Band-limited saw (additive)."""
    p = phase(freq, duree, n, te)
    f = np.broadcast_to(np.asarray(freq, np.float64), p.shape)
    s = np.zeros_like(p)
    for k in range(1, harmoniques + 1):
        masque = (f * k) < te * 0.45
        s += masque * np.sin(2 * np.pi * k * p) / k
    return s * (2 / np.pi)


def carre(freq, duree=None, n=None, te=TE, harmoniques=9):
    p = phase(freq, duree, n, te)
    f = np.broadcast_to(np.asarray(freq, np.float64), p.shape)
    s = np.zeros_like(p)
    for k in range(1, 2 * harmoniques, 2):
        s += ((f * k) < te * 0.45) * np.sin(2 * np.pi * k * p) / k
    return s * (4 / np.pi)


def triangle(freq, duree=None, n=None, te=TE):
    p = phase(freq, duree, n, te)
    return 2 * np.abs(2 * (p % 1.0) - 1) - 1


def fm(porteuse, modulante, indice, duree=None, n=None, te=TE):
    """Two-operator FM; indice may be an envelope array."""
    if n is None:
        n = n_ech(duree, te)
    m = sinus(modulante, n=n, te=te)
    return np.sin(2 * np.pi * phase(porteuse, n=n, te=te) + indice * m)


def mtof(note):
    return 440.0 * 2 ** ((np.asarray(note, np.float64) - 69) / 12.0)


# -- envelopes -------------------------------------------------------------
def env_exp(n, tau, te=TE):
    return np.exp(-np.arange(n) / (tau * te))


def env_adsr(n, a, d, s, r, te=TE):
    """Attack, decay, sustain level, release (seconds); the release ends the array."""
    e = np.full(n, float(s))
    na, nd, nr = int(a * te), int(d * te), int(r * te)
    na = min(na, n)
    if na:
        e[:na] = np.linspace(0, 1, na, endpoint=False)
    fin_d = min(n, na + nd)
    if fin_d > na:
        e[na:fin_d] = np.linspace(1, s, fin_d - na, endpoint=False)
    nr = min(nr, n)
    if nr:
        e[n - nr:] *= np.linspace(1, 0, nr)
    return e


def courbe(n, points):
    """Broken-line curve through (position 0..1, value) points."""
    xs = np.array([p[0] for p in points]) * (n - 1)
    ys = np.array([p[1] for p in points], np.float64)
    return np.interp(np.arange(n), xs, ys)


def fondu(x, entree=0.002, sortie=0.01, te=TE):
    x = x.copy()
    ne, ns = min(len(x), int(entree * te)), min(len(x), int(sortie * te))
    if ne:
        x[:ne] *= np.linspace(0, 1, ne)
    if ns:
        x[-ns:] *= np.linspace(1, 0, ns) ** 1.5
    return x


# -- noise and filters -----------------------------------------------------
def bruit(n, r):
    return r.standard_normal(n) * 0.35


def filtre_frequentiel(x, gain):
    """Static filter in the frequency domain; gain(f) -> array.  Circular:
    use on loops, or pad short sounds first."""
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / TE)
    return np.fft.irfft(X * gain(f), len(x))


def passe_bande_frequentiel(x, bas, haut, pente=1.5):
    def g(f):
        f = np.maximum(f, 1e-3)
        gb = 1.0 / (1 + (bas / f) ** (2 * pente)) if bas else 1.0
        gh = 1.0 / (1 + (f / haut) ** (2 * pente)) if haut else 1.0
        return gb * gh
    return filtre_frequentiel(x, g)


def biquad_coefs(type_, f0, q, te=TE):
    w = 2 * np.pi * f0 / te
    al = np.sin(w) / (2 * q)
    c = np.cos(w)
    if type_ == 'pb':
        b = [(1 - c) / 2, 1 - c, (1 - c) / 2]
    elif type_ == 'ph':
        b = [(1 + c) / 2, -(1 + c), (1 + c) / 2]
    else:                                    # band-pass, constant peak gain
        b = [al, 0, -al]
    a = [1 + al, -2 * c, 1 - al]
    return [bb / a[0] for bb in b], [1.0, a[1] / a[0], a[2] / a[0]]


def svf(x, freq, q=0.7, mode='pb', te=TE):
    """State-variable filter with a cutoff that may change every sample
    (array), modes 'pb' low-pass, 'ph' high-pass, 'bp' band-pass."""
    n = len(x)
    f = np.broadcast_to(np.asarray(freq, np.float64), (n,))
    g = 2 * np.sin(np.pi * np.minimum(f, te * 0.24) / te)
    amort = 1.0 / q
    bas = bande = 0.0
    y = np.empty(n)
    xl = x.tolist()
    gl = g.tolist()
    for i in range(n):
        gi = gl[i]
        haut = xl[i] - bas - amort * bande
        bande += gi * haut
        bas += gi * bande
        y[i] = bas if mode == 'pb' else (haut if mode == 'ph' else bande)
    return y


def passe_bas(x, freq, q=0.707):
    return svf(x, freq, q, 'pb')


def passe_haut(x, freq, q=0.707):
    return svf(x, freq, q, 'ph')


def passe_bande(x, freq, q=2.0):
    return svf(x, freq, q, 'bp')


def sans_continu(x):
    """Remove DC: subtract the mean and a gentle 20 Hz high-pass."""
    x = x - np.mean(x)
    y = np.empty_like(x)
    a = np.exp(-2 * np.pi * 20.0 / TE)
    prec_x = prec_y = 0.0
    for i, v in enumerate(x.tolist()):
        prec_y = a * (prec_y + v - prec_x)
        prec_x = v
        y[i] = prec_y
    return y


# -- voices ----------------------------------------------------------------
VOYELLES = {            # formants (Hz) and bandwidths
    'a': ((800, 80), (1150, 90), (2900, 120)),
    'o': ((450, 70), (800, 80), (2830, 100)),
    'ou': ((325, 50), (700, 60), (2530, 170)),
    'e': ((400, 60), (1600, 80), (2700, 120)),
    'eu': ((500, 70), (1400, 90), (2400, 120)),
    'i': ((270, 60), (2290, 90), (3010, 100)),
    'grogne': ((350, 120), (900, 160), (2200, 220)),
}


def source_glottale(f0, n, r, souffle=0.2, jitter=0.01):
    """Glottal pulse train with jitter and breath, pitch f0 (array or scalar)."""
    f = np.broadcast_to(np.asarray(f0, np.float64), (n,)).copy()
    f *= 1 + jitter * np.cumsum(r.standard_normal(n)) / np.sqrt(np.arange(1, n + 1))
    p = np.cumsum(f) / TE
    saw = (p % 1.0)
    pulse = (1 - saw) ** 3 - 0.25
    return pulse + souffle * r.standard_normal(n) * 0.5


def formants(x, voyelle, decalage=1.0):
    """Sum of resonators on a source; `voyelle` a key of VOYELLES or a list
    of (freq, bandwidth); `decalage` scales the formant frequencies."""
    fs = VOYELLES[voyelle] if isinstance(voyelle, str) else voyelle
    y = np.zeros_like(x)
    for k, (f, bw) in enumerate(fs):
        y += passe_bande(x, f * decalage, q=f / bw) * (1.0, 0.6, 0.35)[k]
    return y


# -- space -----------------------------------------------------------------
def reponse_reverb(duree, r, clarte=6000.0, te=TE):
    n = n_ech(duree, te)
    ir = r.standard_normal(n) * np.exp(-np.arange(n) / (duree * te / 6.9))
    ir = passe_bande_frequentiel(np.concatenate([ir, np.zeros(n)]), 150, clarte)[:n]
    ir[: int(0.008 * te)] = 0
    return ir / np.sqrt(np.sum(ir ** 2))


def convoluer(x, ir, circulaire=False):
    """Convolution by FFT.  `circulaire` wraps the tail onto the start (loops)."""
    if circulaire:
        n = len(x)
        h = np.zeros(n)
        h[:min(n, len(ir))] = ir[:n]
        return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(h), n)
    n = len(x) + len(ir) - 1
    m = 1 << (n - 1).bit_length()
    return np.fft.irfft(np.fft.rfft(x, m) * np.fft.rfft(ir, m), m)[:n]


def reverb(x, r, duree=0.6, mix=0.2, clarte=6000.0):
    ir = reponse_reverb(duree, r, clarte)
    mouille = convoluer(x, ir)
    sec = np.concatenate([x, np.zeros(len(mouille) - len(x))])
    return sec * (1 - mix) + mouille * mix


# -- levels and files ------------------------------------------------------
def normaliser(x, crete_db=-1.0):
    m = np.max(np.abs(x))
    if m == 0:
        return x
    return x * (10 ** (crete_db / 20.0) / m)


def en_pcm16(x):
    return np.clip(np.round(x * 32767.0), -32767, 32767).astype('<i2')


def ecrire_wav(chemin, x, te=TE, crete_db=None):
    """Mono (1-D) or stereo (n x 2) float array -> 16-bit PCM WAV."""
    if crete_db is not None:
        x = normaliser(x, crete_db)
    os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
    pcm = en_pcm16(x)
    with wave.open(chemin, 'wb') as w:
        w.setnchannels(1 if pcm.ndim == 1 else pcm.shape[1])
        w.setsampwidth(2)
        w.setframerate(te)
        w.writeframes(pcm.tobytes())


def lire_wav(chemin):
    with wave.open(chemin, 'rb') as w:
        te = w.getframerate()
        nc = w.getnchannels()
        a = np.frombuffer(w.readframes(w.getnframes()), '<i2').astype(np.float64) / 32768.0
    if nc > 1:
        a = a.reshape(-1, nc)
    return a, te


def ecrire_ogg(chemin, x, serie, qualite=4, te=TE, titre=None):
    """Encode with oggenc, a fixed stream serial number and no date comment."""
    os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
    with tempfile.TemporaryDirectory() as d:
        tmp = os.path.join(d, 'a.wav')
        ecrire_wav(tmp, x, te)
        cmd = ['oggenc', '-Q', '--serial', str(serie), '-q', str(qualite), '-o', chemin]
        if titre:
            cmd += ['-t', titre]
        subprocess.run(cmd + [tmp], check=True)


def sox(entree, sortie, *effets):
    """Run sox repeatably (-R) without dither (-D)."""
    subprocess.run(['sox', '-R', '-D', entree, sortie] + [str(e) for e in effets], check=True)


def lancer(description, ecrire, argv=None):
    """Command line shared by the sound generators: writes into the resource tree, optionally
    only the paths that contain a word, and prints what it wrote."""
    import argparse
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument('--ressources', default='Vorthalunder/Ressources')
    ap.add_argument('--seulement', help='ne fabrique que les chemins contenant ce mot')
    a = ap.parse_args(argv)
    for p in ecrire(a.ressources, a.seulement):
        print(p)
