/*
 * Turns Windows-1252 paths into UTF-8, byte by byte, and opens files through the result.
 */
#include "plateforme/chemin.h"

#include "plateforme/texte.h"

#include <climits>

int Chemin_Systeme(const char* cChemin, char* cSortie, size_t iTaille) {
  size_t j = 0;
  for (size_t i = 0; cChemin[i] != '\0'; i++) {
    sfUint32 c = Caractere_1252(static_cast<unsigned char>(cChemin[i]));
    // Three bytes are enough, as the code points produced here stay below 0x10000. For example
    // 0xE9 becomes 0xC3 0xA9.
    unsigned char tabOctets[3];
    size_t n;
    if (c < 0x80) {
      tabOctets[0] = static_cast<unsigned char>(c);
      n = 1;
    } else if (c < 0x800) {
      tabOctets[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
      tabOctets[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
      n = 2;
    } else {
      tabOctets[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
      tabOctets[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
      tabOctets[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
      n = 3;
    }
    // The >= keeps one byte for the final zero. On overflow the output is emptied, so no truncated
    // path is left behind.
    if (j + n >= iTaille) {
      if (iTaille > 0) cSortie[0] = '\0';
      return 0;
    }
    for (size_t k = 0; k < n; k++) cSortie[j++] = static_cast<char>(tabOctets[k]);
  }
  // Reached only for an empty path with a zero-sized output, where even the terminator has no
  // room.
  if (j >= iTaille) return 0;
  cSortie[j] = '\0';
  return 1;
}

FILE* Ouvrir_Fichier(const char* cChemin, const char* cMode) {
  char cSysteme[PATH_MAX];
  if (!Chemin_Systeme(cChemin, cSysteme, sizeof cSysteme)) return nullptr;
  return fopen(cSysteme, cMode);
}

int Fichier_Lisible(const char* cChemin) {
  FILE* ptrFichier = Ouvrir_Fichier(cChemin, "rb");
  if (ptrFichier == nullptr) return 0;
  fclose(ptrFichier);
  return 1;
}
