#!/usr/bin/python3
"""Loading-screen advice: files/Conseils_Fr.txt and files/Conseils_En.txt.

Eight lines "N text" (N = 0..7), Windows-1252, LF line ends.  The loading
screen draws one advice in the title font at size 50, bold, without wrapping,
so every line is checked here: at most 149 bytes, narrower than 1800 px, and
no standalone number 0-7 inside a text (the reader looks for the first token
equal to the advice number).

    conseils.py --ressources Vorthalunder/Ressources
"""
import argparse
import os
import sys

CONSEILS = {
    'Fr': [
        "Les cristaux sont la seule monnaie : ramassez-en le plus possible !",
        "Améliorez l'aimant de vos héros pour attirer les cristaux de plus loin.",
        "Avant de partir, achetez des potions et des bombes à la boutique.",
        "Ne passez pas à côté des coffres au trésor cachés dans le donjon.",
        "Détruisez vite le nid : tant qu'il tient debout, les ennemis affluent.",
        "Salle piège ? Coupez les interrupteurs pour faire taire les tourelles.",
        "Rentrez par le téléporteur : un héros tombé au combat est perdu à jamais.",
        "Réussissez la mission de la planète pour gagner des cristaux en bonus.",
    ],
    'En': [
        "Crystals are the only currency: gather as many as you can!",
        "Upgrade your heroes' magnet to pull crystals from farther away.",
        "Before you leave, buy potions and bombs at the shop.",
        "Don't miss the treasure chests hidden in the dungeon.",
        "Destroy the nest quickly: while it stands, enemies keep coming.",
        "Trap room? Turn off the switches to silence the turrets.",
        "Come back through the teleporter: a fallen hero is lost forever.",
        "Complete the planet's mission to earn bonus crystals.",
    ],
}

LARGEUR_MAX = 1800      # px, of the 1920 px screen


def largeur(texte, police):
    """Width in pixels at size 50, with the one pixel per glyph that the
    engine's bold adds."""
    from PIL import ImageFont
    f = ImageFont.truetype(police, 50)
    return f.getlength(texte) + len(texte)


def verifier(langue, textes, police=None):
    assert len(textes) == 8
    for n, t in enumerate(textes):
        octets = (' ' + t).encode('cp1252')
        assert len(octets) <= 149, (langue, n, len(octets))
        assert '\n' not in t and '\r' not in t
        for mot in t.split():
            assert mot not in [str(k) for k in range(8)], (langue, n, mot)
        if police and os.path.exists(police):
            w = largeur(t, police)
            assert w < LARGEUR_MAX, (langue, n, w)


def ecrire(ressources):
    police = os.path.join(ressources, 'fonts', 'vikingsquad.ttf')
    chemins = []
    for langue, textes in CONSEILS.items():
        verifier(langue, textes, police)
        chemin = os.path.join(ressources, 'files', 'Conseils_%s.txt' % langue)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin, 'w', encoding='cp1252', newline='\n') as f:
            for n, t in enumerate(textes):
                f.write('%d %s\n' % (n, t))
        chemins.append(chemin)
    return chemins


def main(argv=None):
    ap = argparse.ArgumentParser(description='Conseils de l\'écran de chargement.')
    ap.add_argument('--ressources', default='Vorthalunder/Ressources')
    ap.add_argument('--mesurer', action='store_true', help='affiche la largeur de chaque conseil')
    a = ap.parse_args(argv)
    for p in ecrire(a.ressources):
        print(p)
    if a.mesurer:
        police = os.path.join(a.ressources, 'fonts', 'vikingsquad.ttf')
        for langue, textes in CONSEILS.items():
            for n, t in enumerate(textes):
                print('%s %d %4d px %3d octets  %s' % (langue, n, largeur(t, police),
                                                      len(t.encode('cp1252')), t))


if __name__ == '__main__':
    main()
