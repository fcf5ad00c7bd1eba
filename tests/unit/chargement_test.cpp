// The loading screen's advice: reading one advice from a table, the table of each language,
// a missing table, and the advice drawn with the game's random generator.
#include "shell/chargement.h"

#include "arbre_test.h"
#include "x_virtuel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

namespace {

std::string Lire(const std::string& contenu, int iNum) {
  FILE* ptrFichier = tmpfile();
  fwrite(contenu.data(), 1, contenu.size(), ptrFichier);
  rewind(ptrFichier);
  char cConseil[150];
  memset(cConseil, 'X', sizeof cConseil);
  Lire_Conseil(cConseil, iNum, ptrFichier);
  return std::string(cConseil, strnlen(cConseil, sizeof cConseil));
}

struct Cas_Conseil {
  const char* nom;
  std::string contenu;
  int num;
  std::string attendu;
};

std::ostream& operator<<(std::ostream& flux, const Cas_Conseil& c) { return flux << c.nom; }

const std::string LONG_200(200, 'a');

class Conseil_Lu : public ::testing::TestWithParam<Cas_Conseil> {};

TEST_P(Conseil_Lu, DansLeTableau) { EXPECT_EQ(Lire(GetParam().contenu, GetParam().num), GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(
    EcranChargement, Conseil_Lu,
    ::testing::Values(
        Cas_Conseil{"blanc_garde", "0 First\n5 Tip five\n", 5, " Tip five"},
        Cas_Conseil{"premiere_ligne", "0 First\n5 Tip five\n", 0, " First"},
        Cas_Conseil{"derniere_ligne_sans_fin", "3 Third\n7 End", 7, " End"},
        Cas_Conseil{"coupe_a_149", "1 x\n2 " + LONG_200 + "\n3 y\n", 2, " " + std::string(148, 'a')},
        Cas_Conseil{"numero_absent", "0 First\n1 Second\n", 6, ""},
        Cas_Conseil{"fichier_vide", "", 0, ""},
        Cas_Conseil{"fin_de_ligne_windows", "0 Premier\r\n4 Quatre\r\n5 Cinq\r\n", 4, " Quatre"},
        Cas_Conseil{"numero_seul", "0 First\n5\n6 Six\n", 5, ""},
        // A word longer than the reader's token is skipped whole: its tail is no number.
        Cas_Conseil{"mot_trop_long", "0 " + std::string(15, 'x') + "5 nope\n5 yes\n", 5, " yes"},
        // The first token equal to the number wins, wherever it stands.
        Cas_Conseil{"nombre_dans_un_texte", "0 Use 3 bombs\n3 Third\n", 3, " bombs"},
        Cas_Conseil{"accent_1252", "2 Am\xE9liorez\n", 2, " Am\xE9liorez"}),
    [](const ::testing::TestParamInfo<Cas_Conseil>& info) { return std::string(info.param.nom); });

// Lancer_Chargement on a context without a window: it reads the advice of the player's
// language, numbered by the game's generator. The thread is then run with the flag already
// down, so it frees what the record holds without drawing.
struct Lancement {
  int iNum;
  std::string conseil;
  std::string sortie;
};

Lancement Lancer(int iLangue, unsigned graine) {
  Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  scSysteme.iLangue = iLangue;
  scSysteme.scMode_Video.width = 1920;
  scSysteme.scMode_Video.height = 1080;
  Ecran_Chargement scChargement;
  testing::internal::CaptureStdout();
  srand(graine);
  Lancer_Chargement(&scChargement, &scSysteme);
  fflush(stdout);
  Lancement r{scChargement.iNum_Conseil, scChargement.cConseil, testing::internal::GetCapturedStdout()};

  EXPECT_NE(scChargement.ptrThread, nullptr);
  EXPECT_EQ(scChargement.bEn_Cours.load(), 1);
  EXPECT_EQ(scChargement.bAfficher_Conseil, 1);
  EXPECT_EQ(scChargement.iAnim_Actuelle, 0);
  EXPECT_EQ(scChargement.fTimer_Anim, 0.f);
  EXPECT_EQ(scChargement.ptrSysteme, &scSysteme);
  EXPECT_NE(scChargement.ptrPolice_Conseil, nullptr);

  scChargement.bEn_Cours.store(0);
  sfThread_launch(scChargement.ptrThread);
  sfThread_wait(scChargement.ptrThread);
  sfThread_destroy(scChargement.ptrThread);
  EXPECT_EQ(scChargement.ptrPolice_Conseil, nullptr);
  EXPECT_EQ(scChargement.scSprites.iNb_Sprites, 0);
  return r;
}

const char* const TABLE_FR =
    "0 Conseil z\xE9ro\n1 Conseil un\n2 Conseil deux\n3 Conseil trois\n"
    "4 Conseil quatre\n5 Conseil cinq\n6 Conseil six\n7 Conseil sept\n";
const char* const TABLE_EN =
    "0 Tip zero\n1 Tip one\n2 Tip two\n3 Tip three\n4 Tip four\n5 Tip five\n6 Tip six\n7 Tip seven\n";
const char* const NOMS_FR[8] = {"z\xE9ro", "un", "deux", "trois", "quatre", "cinq", "six", "sept"};
const char* const NOMS_EN[8] = {"zero", "one", "two", "three", "four", "five", "six", "seven"};

TEST(EcranChargement, FichierDeChaqueLangue) {
  EXPECT_STREQ(Chemin_Conseils(1), "../Vorthalunder/Ressources/files/Conseils_Fr.txt");
  EXPECT_STREQ(Chemin_Conseils(0), "../Vorthalunder/Ressources/files/Conseils_En.txt");
  EXPECT_EQ(Chemin_Conseils(2), nullptr);
  EXPECT_EQ(Chemin_Conseils(-1), nullptr);
}

// The number is rand() % 8 drawn after the wheel is loaded, and its advice comes from the
// table of the language (1 French, 0 English, any other none).
TEST(EcranChargement, ConseilTireDansLaLangueDuJoueur) {
  ASSERT_TRUE(Ecran_Du_Processus().Pret());
  Arbre_Test arbre;
  arbre.Ecrire("files/Conseils_Fr.txt", TABLE_FR);
  arbre.Ecrire("files/Conseils_En.txt", TABLE_EN);
  for (unsigned graine : {1u, 7u, 42u, 2024u, 31337u}) {
    srand(graine);
    const int attendu = rand() % 8;
    SCOPED_TRACE("seed " + std::to_string(graine));
    const Lancement fr = Lancer(1, graine);
    EXPECT_EQ(fr.iNum, attendu);
    EXPECT_EQ(fr.conseil, std::string(" Conseil ") + NOMS_FR[attendu]);
    const Lancement en = Lancer(0, graine);
    EXPECT_EQ(en.iNum, attendu);
    EXPECT_EQ(en.conseil, std::string(" Tip ") + NOMS_EN[attendu]);
    const Lancement autre = Lancer(2, graine);
    EXPECT_EQ(autre.iNum, attendu);
    EXPECT_EQ(autre.conseil, "");
    EXPECT_EQ(autre.sortie.find("Conseils_"), std::string::npos) << autre.sortie;
  }
}

TEST(EcranChargement, TableAbsente) {
  ASSERT_TRUE(Ecran_Du_Processus().Pret());
  Arbre_Test arbre;
  arbre.Supprimer("files/Conseils_En.txt");
  const Lancement r = Lancer(0, 5);
  EXPECT_EQ(r.conseil, "");
  EXPECT_NE(r.sortie.find("Erreur d'acces au fichier ../Vorthalunder/Ressources/files/Conseils_En.txt\n"),
            std::string::npos)
      << r.sortie;
}

}  // namespace
