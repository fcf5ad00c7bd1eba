"""Palettes of Vorthalunder: biomes, ship, crystals and the fifteen hero skins.

Every generator takes its colours from here (see docs/direction_artistique.md).
A colour is an (r, g, b) tuple; `rampe` turns a base colour into the three tones
(light, mid, dark) used for the top-left lighting of every sprite.
"""
import colorsys

ENCRE = (0x1b, 0x14, 0x26)          # outline colour of every sprite


def hexa(code):
    code = code.lstrip('#')
    return tuple(int(code[i:i + 2], 16) for i in (0, 2, 4))


def _decaler_teinte(h, cible, pas):
    """Move hue h (0..1) towards `cible` by at most `pas` (shortest way round)."""
    d = (cible - h + 0.5) % 1.0 - 0.5
    if abs(d) < pas:
        return cible % 1.0
    return (h + pas * (1 if d > 0 else -1)) % 1.0


def rampe(code):
    """Return (light, mid, dark) for a base colour: shadows go blue-violet,
    lights go warm, as the direction page asks."""
    r, g, b = [c / 255.0 for c in (hexa(code) if isinstance(code, str) else code)]
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    hl = _decaler_teinte(h, 1 / 6, 0.025) if s > 0.08 else h
    hd = _decaler_teinte(h, 0.70, 0.04) if s > 0.08 else 0.70
    light = colorsys.hsv_to_rgb(hl, max(0.0, s * 0.82), min(1.0, v * 1.18 + 0.06))
    dark = colorsys.hsv_to_rgb(hd, min(1.0, s * 1.10 + (0.12 if s > 0.08 else 0.10)), v * 0.62)
    mid = (r, g, b)
    return tuple(tuple(int(round(c * 255)) for c in t) for t in (light, mid, dark))


JUNGLE = [hexa(c) for c in (
    '#1f3b3a', '#2e5e3a', '#4f8f45', '#8cc05a', '#c8e07a', '#6b4a2f', '#a8784a',
    '#d9b07a', '#6f7a68', '#a3ab92', '#d8487a', '#f0a030', '#2b2230', '#f4ecd0')]
GLACE = [hexa(c) for c in (
    '#1d2442', '#2c3a63', '#4a5f86', '#8aa3c8', '#bfe6f5', '#f2f7fb', '#9f8fd0',
    '#6a5aa8', '#3b3f52', '#6c7088', '#2fa8c8', '#e8d8f0')]
VAISSEAU = [hexa(c) for c in (
    '#100e20', '#1c1a33', '#2f2d52', '#4b4a7a', '#8b93b0', '#c9cfe3', '#4fe3f0',
    '#1f8fa8', '#f2a93b', '#c0562a', '#8f5bd6', '#f4f1ff')]
CRISTAL = [hexa(c) for c in ('#e9fbff', '#7ef2ff', '#3fb6e8', '#6a5ad8', '#3a2f8f')]

CIVILISATIONS = {
    # key: (letter, folder, file prefix)
    'viking': ('v', 'viking', 'Viking_'),
    'samurai': ('j', 'samurai', 'Samurai_'),
    'sarrasin': ('s', 'sarrasin', 'Sarrasine_'),
}

# Hero skins.  Each entry maps a material name to a base colour (ramped at use)
# and carries the shape options of the skin.
SKINS = {
    'viking': [
        dict(nom='Fjord', peau='#e8b690', cheveux='#c0542c', tunique='#3f6fb5',
             pantalon='#6b5a48', fourrure='#8a6a46', metal='#9aa3ad', cuir='#6e4a2e',
             bois='#8a5a32', bouclier='#b03a2e', motif='#eadcb8', cornes=False,
             motif_bouclier='croix'),
        dict(nom='Loup blanc', peau='#f0c8a8', cheveux='#e2c25a', tunique='#4a5260',
             pantalon='#3a3a44', fourrure='#e6e6e0', metal='#6e7682', cuir='#4a3a30',
             bois='#6a4a30', bouclier='#2e2e3a', motif='#e6e6e0', cornes=True,
             motif_bouclier='anneau'),
        dict(nom='Jarl', peau='#d49a70', cheveux='#5a3326', tunique='#9e2a36',
             pantalon='#3b2e2a', fourrure='#4a3e3a', metal='#d9a431', cuir='#5a3424',
             bois='#7a4a2a', bouclier='#d9a431', motif='#9e2a36', cornes=True,
             motif_bouclier='soleil'),
        dict(nom='Berserk', peau='#dca07a', cheveux='#6a4326', tunique='#3f7a3a',
             pantalon='#5a4a30', fourrure='#7a4a30', metal='#b87a3e', cuir='#4e3322',
             bois='#8a5a32', bouclier='#3f7a3a', motif='#e8c84a', cornes=False,
             motif_bouclier='bandes'),
        dict(nom='Scalde', peau='#e4b290', cheveux='#d8d8dc', tunique='#6a3f9a',
             pantalon='#3e3450', fourrure='#8a8a96', metal='#b6c3d6', cuir='#4a3a4a',
             bois='#7a5a3a', bouclier='#6a3f9a', motif='#d6dde8', cornes=True,
             motif_bouclier='croix'),
    ],
    'samurai': [
        dict(nom='Aka', peau='#e9c29a', cheveux='#2a2430', armure='#b52d2d',
             lacage='#e0b040', hakama='#3c3c4e', cimier='#e8b838', metal='#a8b0bc',
             poignee='#2e2a3a', tissu='#f0e6d0', menpo=False),
        dict(nom='Kuro', peau='#e2b68c', cheveux='#2a2430', armure='#3a3a4c',
             lacage='#9a58c0', hakama='#70707e', cimier='#d0d6e0', metal='#a8b0bc',
             poignee='#7a2a3a', tissu='#cfc8d8', menpo=True),
        dict(nom='Ao', peau='#f0ccaa', cheveux='#2a2430', armure='#2f4f9e',
             lacage='#eceaf4', hakama='#8a96b0', cimier='#e8b838', metal='#b8c0cc',
             poignee='#2e2a3a', tissu='#f0e6d0', menpo=False),
        dict(nom='Midori', peau='#d8a47e', cheveux='#3a2a24', armure='#3e7a4e',
             lacage='#e07a30', hakama='#6a4a34', cimier='#c88a48', metal='#a8b0bc',
             poignee='#3a2a20', tissu='#e8dcc0', menpo=True),
        dict(nom='Shiro', peau='#f2d0b0', cheveux='#2a2430', armure='#e6e0d0',
             lacage='#c03040', hakama='#3e2c50', cimier='#e8b838', metal='#b8c0cc',
             poignee='#c03040', tissu='#c03040', menpo=False),
    ],
    'sarrasin': [
        dict(nom='Oasis', peau='#c98f64', cheveux='#2a2028', robe='#ece6d6',
             ceinture='#3e8a5a', voile='#ece6d6', metal='#a8b0bc', pantalon='#b08a5a',
             cuir='#6a4328', lame='#d8e0ea', voile_visage=False),
        dict(nom='Lazurite', peau='#b87a52', cheveux='#2a2028', robe='#3060b0',
             ceinture='#d8a838', voile='#8ab4e6', metal='#c8ccd6', pantalon='#ece6d6',
             cuir='#5a3a2a', lame='#d8e0ea', voile_visage=True),
        dict(nom='Braise', peau='#d9a070', cheveux='#3a2024', robe='#a02a30',
             ceinture='#3a2c34', voile='#3a2c34', metal='#d6a642', pantalon='#5a2a28',
             cuir='#3a2a2a', lame='#e0e4ea', voile_visage=True),
        dict(nom='Dune', peau='#a86e48', cheveux='#2a2028', robe='#d4b47c',
             ceinture='#8a3a28', voile='#d4b47c', metal='#b87a3e', pantalon='#7a5634',
             cuir='#5a3a24', lame='#d8e0ea', voile_visage=False),
        dict(nom='Nuit', peau='#c08860', cheveux='#1e1a24', robe='#25404a',
             ceinture='#2fa8a0', voile='#1f3440', metal='#c0ccdc', pantalon='#50566a',
             cuir='#2e2a34', lame='#e0f0f4', voile_visage=True),
    ],
}
