// Loading of pictures, fonts and sounds. A missing or broken file never stops the game:
// the loader names it on standard output and hands back a placeholder the caller owns
// and destroys as usual (a magenta checker for pictures, silence for sounds and musics).
#pragma once
#include <SFML/Audio.h>
#include <SFML/Graphics.h>

sfTexture* Charger_Texture(const char* cChemin);
sfImage* Charger_Image(const char* cChemin);
sfSoundBuffer* Charger_Buffer_Son(const char* cChemin);
sfMusic* Charger_Musique(const char* cChemin);

// Fonts cannot be faked: a missing font falls back on the game's other font, then on a
// common system font; the result is null only when none of them can be read.
sfFont* Charger_Police(const char* cChemin);

// Silent stand-ins the caller owns: a buffer of one zero sample, a music of 0.1 s of silence.
sfSoundBuffer* Creer_Buffer_Silencieux();
sfMusic* Creer_Musique_Silencieuse();

// A sound object already bound to its buffer and volume (the buffer stays the caller's).
sfSound* Creer_Son(const sfSoundBuffer* ptrBuffer, float fVolume);

// 1 when the texture is a placeholder made by Charger_Texture.
int Texture_De_Remplacement(const sfTexture* ptrTexture);
