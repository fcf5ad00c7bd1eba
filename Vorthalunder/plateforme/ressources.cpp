/*
 * Loads resources through CSFML after converting their paths with Chemin_Systeme. Pictures and
 * sounds share one pattern: a path that cannot be converted or a file that cannot be loaded is
 * reported, then replaced by a generated object. Fonts instead try a list of other files and may
 * end in null.
 */
#include "plateforme/ressources.h"

#include "plateforme/chemin.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const char* const tabPolices_Secours[] = {
    "../Vorthalunder/Ressources/fonts/Esphimere.otf",
    "../Vorthalunder/Ressources/fonts/vikingsquad.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Squares are 8 pixels wide: (0, 0) is magenta, (8, 0) black. Texture_De_Remplacement compares
// against this exact picture.
sfImage* Image_Damier() {
  sfImage* ptrImage = sfImage_createFromColor(32, 32, sfMagenta);
  for (unsigned y = 0; y < 32; y++)
    for (unsigned x = 0; x < 32; x++)
      if (((x / 8) + (y / 8)) % 2) sfImage_setPixel(ptrImage, x, y, sfBlack);
  return ptrImage;
}

// 0.1 s of silence as a complete WAV file, for musics that cannot be opened.
struct Wav_Silence {
  // A 44-byte header, then 4410 samples of 2 bytes: 0.1 s of mono sound at 44100 Hz.
  unsigned char tabOctets[44 + 2 * 4410];
  Wav_Silence() {
    memset(tabOctets, 0, sizeof tabOctets);
    // WAV numbers are little-endian whatever the machine: 44100, or 0xAC44, is stored as 44 AC 00
    // 00.
    auto ecrire32 = [this](int iPosition, uint32_t v) {
      for (int i = 0; i < 4; i++) tabOctets[iPosition + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    auto ecrire16 = [this](int iPosition, uint16_t v) {
      tabOctets[iPosition] = static_cast<unsigned char>(v);
      tabOctets[iPosition + 1] = static_cast<unsigned char>(v >> 8);
    };
    memcpy(tabOctets, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 8864 - 8 = 8856.
    ecrire32(4, sizeof tabOctets - 8);
    memcpy(tabOctets + 8, "WAVEfmt ", 8);
    ecrire32(16, 16);
    // Format 1 is uncompressed PCM; next come one channel, the sample rate, 88200 bytes per
    // second, 2 bytes per sample and 16 bits.
    ecrire16(20, 1);
    ecrire16(22, 1);
    ecrire32(24, 44100);
    ecrire32(28, 44100 * 2);
    ecrire16(32, 2);
    ecrire16(34, 16);
    memcpy(tabOctets + 36, "data", 4);
    ecrire32(40, 2 * 4410);
  }
};

// SFML streams music from this memory without copying it, so the bytes must outlive every music
// made from them; a function static does.
const Wav_Silence& Silence() {
  static const Wav_Silence scSilence;
  return scSilence;
}

}  // namespace

sfTexture* Charger_Texture(const char* cChemin) {
  char cSysteme[PATH_MAX];
  sfTexture* ptrTexture = nullptr;
  if (Chemin_Systeme(cChemin, cSysteme, sizeof cSysteme)) ptrTexture = sfTexture_createFromFile(cSysteme, nullptr);
  if (ptrTexture != nullptr) return ptrTexture;
  printf(" Impossible de charger l'image %s\n", cChemin);
  sfImage* ptrImage = Image_Damier();
  ptrTexture = sfTexture_createFromImage(ptrImage, nullptr);
  // The texture holds its own copy of the pixels, so the image can go.
  sfImage_destroy(ptrImage);
  return ptrTexture;
}

// Told by its pixels, so that it holds whoever made and destroyed which texture.
int Texture_De_Remplacement(const sfTexture* ptrTexture) {
  const sfVector2u vuTaille = sfTexture_getSize(ptrTexture);
  // Checking the size first spares most textures the copy back from graphics memory, and makes the
  // fixed-length comparison below valid.
  if (vuTaille.x != 32 || vuTaille.y != 32) return 0;
  sfImage* ptrCopie = sfTexture_copyToImage(ptrTexture);
  sfImage* ptrDamier = Image_Damier();
  const int bPareil = memcmp(sfImage_getPixelsPtr(ptrCopie), sfImage_getPixelsPtr(ptrDamier), 32 * 32 * 4) == 0;
  sfImage_destroy(ptrCopie);
  sfImage_destroy(ptrDamier);
  return bPareil;
}

sfImage* Charger_Image(const char* cChemin) {
  char cSysteme[PATH_MAX];
  sfImage* ptrImage = nullptr;
  if (Chemin_Systeme(cChemin, cSysteme, sizeof cSysteme)) ptrImage = sfImage_createFromFile(cSysteme);
  if (ptrImage != nullptr) return ptrImage;
  printf(" Impossible de charger l'image %s\n", cChemin);
  return Image_Damier();
}

sfSoundBuffer* Charger_Buffer_Son(const char* cChemin) {
  char cSysteme[PATH_MAX];
  sfSoundBuffer* ptrBuffer = nullptr;
  if (Chemin_Systeme(cChemin, cSysteme, sizeof cSysteme)) ptrBuffer = sfSoundBuffer_createFromFile(cSysteme);
  if (ptrBuffer != nullptr) return ptrBuffer;
  printf(" Impossible de charger le son %s\n", cChemin);
  return Creer_Buffer_Silencieux();
}

sfSoundBuffer* Creer_Buffer_Silencieux() {
  // A local array is enough, because the sound buffer copies its samples.
  const sfInt16 tabSilence[1] = {0};
  return sfSoundBuffer_createFromSamples(tabSilence, 1, 1, 44100);
}

sfMusic* Creer_Musique_Silencieuse() {
  return sfMusic_createFromMemory(Silence().tabOctets, sizeof Silence().tabOctets);
}

sfMusic* Charger_Musique(const char* cChemin) {
  char cSysteme[PATH_MAX];
  sfMusic* ptrMusique = nullptr;
  if (Chemin_Systeme(cChemin, cSysteme, sizeof cSysteme)) ptrMusique = sfMusic_createFromFile(cSysteme);
  if (ptrMusique != nullptr) return ptrMusique;
  printf(" Impossible de charger la musique %s\n", cChemin);
  return Creer_Musique_Silencieuse();
}

sfFont* Charger_Police(const char* cChemin) {
  char cSysteme[PATH_MAX];
  if (Chemin_Systeme(cChemin, cSysteme, sizeof cSysteme)) {
    sfFont* ptrPolice = sfFont_createFromFile(cSysteme);
    if (ptrPolice != nullptr) return ptrPolice;
  }
  printf(" Impossible de charger la police %s\n", cChemin);
  for (const char* cSecours : tabPolices_Secours) {
    // Skips the font that has just failed; the test compares spelling, not the file itself.
    if (strcmp(cSecours, cChemin) == 0 || !Chemin_Systeme(cSecours, cSysteme, sizeof cSysteme)) continue;
    // Fallbacks absent from the disk are passed over before SFML tries to load them.
    FILE* ptrTest = fopen(cSysteme, "rb");
    if (ptrTest == nullptr) continue;
    fclose(ptrTest);
    sfFont* ptrPolice = sfFont_createFromFile(cSysteme);
    if (ptrPolice != nullptr) return ptrPolice;
  }
  return nullptr;
}

sfSound* Creer_Son(const sfSoundBuffer* ptrBuffer, float fVolume) {
  sfSound* ptrSon = sfSound_create();
  // The sound only refers to its buffer, so the buffer must live longer. With a null one the sound
  // is still created, with nothing to play.
  if (ptrBuffer != nullptr) sfSound_setBuffer(ptrSon, ptrBuffer);
  sfSound_setVolume(ptrSon, fVolume);
  return ptrSon;
}
