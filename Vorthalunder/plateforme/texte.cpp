/*
 * Maps Windows-1252 bytes to Unicode through one small table and hands the result to CSFML texts.
 */
#include "plateforme/texte.h"

#include <cstring>
#include <vector>

namespace {
// 0x80..0x9F differ from Latin-1; every other byte is its own code point.
const sfUint32 tabPlage_80_9F[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
}  // namespace

sfUint32 Caractere_1252(unsigned char cOctet) {
  if (cOctet >= 0x80 && cOctet <= 0x9F) return tabPlage_80_9F[cOctet - 0x80];
  return cOctet;
}

size_t Convertir_1252_UTF32(const char* cTexte, sfUint32* ptrSortie, size_t iTaille_Max) {
  // With no room even for the terminator, nothing is written.
  if (iTaille_Max == 0) return 0;
  size_t i = 0;
  // Keeps one slot for the zero: a size of 4 takes "abc" from "abcde".
  for (; cTexte[i] != '\0' && i + 1 < iTaille_Max; i++)
    ptrSortie[i] = Caractere_1252(static_cast<unsigned char>(cTexte[i]));
  ptrSortie[i] = 0;
  return i;
}

void Definir_Texte(sfText* ptrTexte, const char* cTexte) {
  if (ptrTexte == nullptr || cTexte == nullptr) return;
  // One byte gives one character, so length + 1 slots always hold the whole text.
  std::vector<sfUint32> tabUnicode(strlen(cTexte) + 1);
  Convertir_1252_UTF32(cTexte, tabUnicode.data(), tabUnicode.size());
  sfText_setUnicodeString(ptrTexte, tabUnicode.data());
}

void Retirer_Fin_De_Ligne(char* cLigne) {
  size_t iLongueur = strlen(cLigne);
  // Strips every trailing line-end character, so "abc\n\n" becomes "abc"; the length test stops at
  // an empty string.
  while (iLongueur > 0 && (cLigne[iLongueur - 1] == '\n' || cLigne[iLongueur - 1] == '\r'))
    cLigne[--iLongueur] = '\0';
}
