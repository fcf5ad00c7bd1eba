// Windows-1252 texts and paths.
#include "plateforme/chemin.h"
#include "plateforme/texte.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Texte_1252, VersUnicode) {
  sfUint32 sortie[16];
  // Bytes 0x80, 0x93 and 0x92 differ from their Unicode code points, while 0xC9 and 0xE9 keep
  // their value. The count leaves out the terminator.
  const size_t n = Convertir_1252_UTF32("\xC9t\xE9 \x80\x93\x92", sortie, 16);
  ASSERT_EQ(n, 7u);
  const sfUint32 attendu[] = {0xC9, 't', 0xE9, ' ', 0x20AC, 0x201C, 0x2019, 0};
  // Runs to n inclusive so the closing 0 is compared too.
  for (size_t i = 0; i <= n; i++) EXPECT_EQ(sortie[i], attendu[i]) << i;
  // Cut at the buffer's size, always terminated.
  EXPECT_EQ(Convertir_1252_UTF32("abcdef", sortie, 4), 3u);
  EXPECT_EQ(sortie[3], 0u);
}

TEST(Texte_1252, FinDeLigne) {
  char ligne[32];
  for (const char* cas : {"Bonjour\n", "Bonjour\r\n", "Bonjour\r", "Bonjour"}) {
    // Copied first because the line ending is removed in place.
    strcpy(ligne, cas);
    Retirer_Fin_De_Ligne(ligne);
    EXPECT_STREQ(ligne, "Bonjour");
  }
}

TEST(Chemins, AccentsEnUtf8) {
  char sortie[64];
  ASSERT_TRUE(Chemin_Systeme("slime/30_slime_d\xE9placement.wav", sortie, sizeof sortie));
  EXPECT_STREQ(sortie, "slime/30_slime_d\xC3\xA9placement.wav");
  ASSERT_TRUE(Chemin_Systeme("../Vorthalunder/Ressources/images/a.png", sortie, sizeof sortie));
  EXPECT_STREQ(sortie, "../Vorthalunder/Ressources/images/a.png");
  // The 24-character path cannot fit in the 8 bytes declared here, so the call fails, unlike
  // Convertir_1252_UTF32, which cuts.
  EXPECT_FALSE(Chemin_Systeme("un chemin bien trop long", sortie, 8));
}

}  // namespace
