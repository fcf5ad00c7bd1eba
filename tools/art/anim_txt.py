"""Writer and reader of the game's animation description files.

Format (whitespace-separated tokens, each at most 254 characters, LF line ends):
    an optional comment word, SPRITES, n, n picture paths beginning with
    "../Vorthalunder/Ressources/", then ANIM, m, and m groups
    "name first last seconds" (name at most 31 characters, last inclusive).
There is no end keyword; unknown tokens are skipped by the game.
"""
import os

RACINE_JEU = '../Vorthalunder/Ressources/'


def chemin_jeu(relatif):
    """Path as the game opens it, from a path relative to Ressources/."""
    relatif = relatif.replace(os.sep, '/')
    return RACINE_JEU + relatif.lstrip('/')


def ecrire_anim(chemin_fichier, images, anims, commentaire=None):
    """Write a description file.

    images: picture paths relative to Ressources/ (e.g. "images/Chargement/x.png")
    anims:  list of (name, first, last, seconds_per_frame)
    """
    lignes = []
    if commentaire:
        mot = ''.join(ch if ch.isalnum() or ch in '_-' else '_' for ch in commentaire)
        lignes.append(mot[:254])
    lignes.append('SPRITES %d' % len(images))
    for p in images:
        jeu = chemin_jeu(p)
        if len(jeu) > 254 or any(ch.isspace() for ch in jeu):
            raise ValueError('chemin inutilisable dans un fichier d\'animation : %r' % jeu)
        lignes.append(jeu)
    lignes.append('ANIM %d' % len(anims))
    for nom, debut, fin, duree in anims:
        if len(nom) > 31 or not nom or any(ch.isspace() for ch in nom):
            raise ValueError('nom d\'animation invalide : %r' % nom)
        if not (0 <= debut <= fin < len(images)):
            raise ValueError('images %d..%d hors de 0..%d pour %s'
                             % (debut, fin, len(images) - 1, nom))
        if duree <= 0:
            raise ValueError('durée nulle pour %s' % nom)
        lignes.append('%s %d %d %s' % (nom, debut, fin, ('%.4f' % duree).rstrip('0').rstrip('.')))
    os.makedirs(os.path.dirname(os.path.abspath(chemin_fichier)), exist_ok=True)
    with open(chemin_fichier, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n'.join(lignes) + '\n')


def lire_anim(chemin_fichier):
    """Read a description file the way the game does: returns (paths, anims)."""
    with open(chemin_fichier, 'r', encoding='cp1252') as f:
        jetons = f.read().split()
    images, anims, i = [], [], 0
    while i < len(jetons):
        t = jetons[i]
        if t == 'SPRITES':
            n = int(jetons[i + 1])
            images = jetons[i + 2:i + 2 + n]
            i += 2 + n
        elif t == 'ANIM':
            m = int(jetons[i + 1])
            g = jetons[i + 2:i + 2 + 4 * m]
            anims = [(g[4 * k], int(g[4 * k + 1]), int(g[4 * k + 2]), float(g[4 * k + 3]))
                     for k in range(m)]
            i += 2 + 4 * m
        else:
            i += 1
    return images, anims


def vers_disque(chemin_jeu_, ressources):
    """Turn a game path into a path on disk, given the Ressources folder."""
    if chemin_jeu_.startswith(RACINE_JEU):
        return os.path.join(ressources, chemin_jeu_[len(RACINE_JEU):])
    return chemin_jeu_
