// The settings file: first run, normal file, values out of range, a damaged file, no folder.
#include "shell/preferences.h"

#include "arbre_test.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

namespace {

const char* const FICHIER = "files/preferences_systeme.txt";

struct Resultat {
  int langue, musique, son;
  std::string sortie;
};

// Loads into a zeroed Systeme, so a volume of 50 can only have been set by Charger_Preferences.
// The console text is returned with the values, which lets a test tell a silent load from one that
// had to create the file.
Resultat Charger() {
  Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  testing::internal::CaptureStdout();
  Charger_Preferences(&scSysteme);
  fflush(stdout);
  return {scSysteme.iLangue, scSysteme.iVolume_Musique, scSysteme.iVolume_Son,
          testing::internal::GetCapturedStdout()};
}

const std::string MESSAGE_CREATION =
    " Impossible de charger les preference systemes...\n Creation d'un nouveau fichier!\n";
const std::string MESSAGE_ECRITURE = " Impossible de sauvegarder les preference systemes...\n";

TEST(Preferences, PremierLancementEcritLesDefauts) {
  Arbre_Test arbre;
  const Resultat r = Charger();
  EXPECT_EQ(r.langue, 0);
  EXPECT_EQ(r.musique, 50);
  EXPECT_EQ(r.son, 50);
  EXPECT_EQ(r.sortie, MESSAGE_CREATION);
  // Fixes the layout on disk: language, music volume, then sound volume, one per line.
  EXPECT_EQ(arbre.Lire(FICHIER), "0\n50\n50\n");
}

struct Cas_Fichier {
  const char* contenu;
  int langue, musique, son;
};

std::ostream& operator<<(std::ostream& flux, const Cas_Fichier& c) { return flux << '"' << c.contenu << '"'; }

class Preferences_Fichier : public ::testing::TestWithParam<Cas_Fichier> {};

TEST_P(Preferences_Fichier, LuEtRamene) {
  Arbre_Test arbre;
  arbre.Ecrire(FICHIER, GetParam().contenu);
  const Resultat r = Charger();
  EXPECT_EQ(r.langue, GetParam().langue);
  EXPECT_EQ(r.musique, GetParam().musique);
  EXPECT_EQ(r.son, GetParam().son);
  EXPECT_EQ(r.sortie, "");
  // Corrections stay in memory: after 250 is loaded as 100, the file still says 250.
  EXPECT_EQ(arbre.Lire(FICHIER), GetParam().contenu) << "reading never rewrites the file";
}

// The two kinds of field are corrected differently. A language outside 0 and 1 goes back to 0, so
// 7 does not become 1, while a volume moves to the nearest bound: 250 gives 100 and -3 gives 0,
// not the default 50. Fields read before the damage are kept: 1, 60, abc gives 1, 60 and the
// default 50.
INSTANTIATE_TEST_SUITE_P(
    Contenus, Preferences_Fichier,
    ::testing::Values(Cas_Fichier{"1\n80\n20\n", 1, 80, 20},
                      Cas_Fichier{"0\n0\n100\n", 0, 0, 100},
                      // Out of range: the language indexes two-entry tables, volumes are gains.
                      Cas_Fichier{"7\n250\n-3\n", 0, 100, 0},
                      Cas_Fichier{"-1\n101\n100\n", 0, 100, 100},
                      // Damaged (an interrupted write of an older version): missing fields default.
                      Cas_Fichier{"", 0, 50, 50},
                      Cas_Fichier{"1\n", 1, 50, 50},
                      Cas_Fichier{"1\n60\nabc\n", 1, 60, 50},
                      Cas_Fichier{"bonjour", 0, 50, 50},
                      Cas_Fichier{"1\r\n30\r\n40\r\n", 1, 30, 40}));

TEST(Preferences, DossierAbsentDonneLesDefautsSansBoucler) {
  Arbre_Test arbre;
  arbre.Supprimer("files");
  const Resultat r = Charger();
  EXPECT_EQ(r.langue, 0);
  EXPECT_EQ(r.musique, 50);
  EXPECT_EQ(r.son, 50);
  // Each message appears once and in this order: the load fails, one attempt to create the file
  // fails too, and the defaults are still returned.
  EXPECT_EQ(r.sortie, MESSAGE_CREATION + MESSAGE_ECRITURE);
}

TEST(Preferences, SauvegardeRemplaceLeFichierEntier) {
  Arbre_Test arbre;
  arbre.Ecrire(FICHIER, "0\n50\n50\n");
  Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  scSysteme.iLangue = 1;
  scSysteme.iVolume_Musique = 75;
  scSysteme.iVolume_Son = 5;
  Sauvegarder_Preferences(&scSysteme);
  // The new text is one byte shorter than the old, so writing over the old file without truncating
  // it would leave an extra newline and fail here.
  EXPECT_EQ(arbre.Lire(FICHIER), "1\n75\n5\n");
  // The text goes through this temporary file, which must be gone once the save has succeeded.
  EXPECT_FALSE(arbre.Existe("files/preferences_systeme.txt.tmp"));
  const Resultat r = Charger();
  EXPECT_EQ(r.langue, 1);
  EXPECT_EQ(r.musique, 75);
  EXPECT_EQ(r.son, 5);
}

TEST(Preferences, SauvegardeImpossibleGardeLAncienFichier) {
  Arbre_Test arbre;
  arbre.Ecrire(FICHIER, "1\n80\n20\n");
  // A folder in the way of the temporary file: the new content cannot be written.
  arbre.Ecrire("files/preferences_systeme.txt.tmp/bloque", "");
  Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  // With the other fields at zero, a save that went through would write 0, 10, 0, which can't be
  // confused with the old 1, 80, 20.
  scSysteme.iVolume_Musique = 10;
  testing::internal::CaptureStdout();
  Sauvegarder_Preferences(&scSysteme);
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), MESSAGE_ECRITURE);
  // A failed save must leave the previous settings whole, so the real file can't be opened for
  // writing before the temporary one is complete.
  EXPECT_EQ(arbre.Lire(FICHIER), "1\n80\n20\n");
}

}  // namespace
