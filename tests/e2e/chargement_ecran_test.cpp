// The loading screen on a real window: the hand-off every loading phase goes through, with a
// load of a second or so on the main thread (pictures and texts in the title font, as the
// phases build them) while the loading thread turns the wheel at (960, 432) and shows the
// advice at (960, 810); then the main thread draws again. Also run under ThreadSanitizer
// (the suite is selected by name).
#include <gtest/gtest.h>

#include "arbre_test.h"
#include "e2e.h"
#include "x_virtuel.h"

#include "plateforme/texte.h"
#include "shell/chargement.h"
#include "shell/systeme.h"

#include <chrono>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using std::chrono::milliseconds;

const std::string CAPTURES = DOSSIER_CAPTURES;

void Liberer_Systeme(Systeme* ptrSysteme) {
  sfRenderWindow_close(ptrSysteme->ptrFenetre);
  sfRenderWindow_destroy(ptrSysteme->ptrFenetre);
  sfView_destroy(ptrSysteme->ptrVue);
  sfView_destroy(ptrSysteme->ptrVue_Camera);
  sfClock_destroy(ptrSysteme->ptrHorloge);
  if (ptrSysteme->ptrPolice_Titre) sfFont_destroy(ptrSysteme->ptrPolice_Titre);
  if (ptrSysteme->ptrPolice_Texte) sfFont_destroy(ptrSysteme->ptrPolice_Texte);
  sfTexture_destroy(const_cast<sfTexture*>(sfRectangleShape_getTexture(ptrSysteme->rectCurseur)));
  sfRectangleShape_destroy(ptrSysteme->rectCurseur);
  sfImage_destroy(ptrSysteme->ptrIcone);
}

// What the phases do on the main thread while the wheel turns: pictures and texts in the
// title font; and the test's screenshots in the middle of it.
struct Chargement_Test {
  const Systeme* ptrSysteme;
  std::string affichage;
  std::vector<Capture> captures;
};

void Charger_Comme_Une_Phase(void* ptrDonnees) {
  Chargement_Test* ptrTest = static_cast<Chargement_Test*>(ptrDonnees);
  std::vector<sfTexture*> textures;
  std::vector<sfText*> textes;
  for (int i = 0; i < 6; i++) {
    sfImage* ptrImage = sfImage_createFromColor(256, 256, sfColor{static_cast<sfUint8>(40 * i), 90, 200, 255});
    textures.push_back(sfTexture_createFromImage(ptrImage, nullptr));
    sfImage_destroy(ptrImage);
    sfText* ptrTexte = sfText_create();
    sfText_setFont(ptrTexte, ptrTest->ptrSysteme->ptrPolice_Titre);
    sfText_setCharacterSize(ptrTexte, 50);
    sfText_setStyle(ptrTexte, sfTextBold);
    Definir_Texte(ptrTexte, i % 2 ? "R\xE9sultats de l'exp\xE9" "dition" : "CRISTAUX 0123456789");
    sfText_getLocalBounds(ptrTexte);
    textes.push_back(ptrTexte);
  }
  std::this_thread::sleep_for(milliseconds(600));
  for (int i = 0; i < 4; i++) {
    ptrTest->captures.push_back(Capturer_Ecran(ptrTest->affichage));
    std::this_thread::sleep_for(milliseconds(120));
  }
  std::this_thread::sleep_for(milliseconds(300));
  for (sfText* t : textes) sfText_destroy(t);
  for (sfTexture* t : textures) sfTexture_destroy(t);
}

struct Boite {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  long n = 0;
  double Centre_X() const { return 0.5 * (x0 + x1); }
  double Centre_Y() const { return 0.5 * (y0 + y1); }
};

// Bounds of the pixels brighter than the threshold in a zone of one or more screenshots.
Boite Boite_Claire(const std::vector<Capture>& images, Zone zone, int seuil) {
  Boite b;
  for (const Capture& image : images)
    for (int y = zone.y; y < zone.y + zone.hauteur; y++)
      for (int x = zone.x; x < zone.x + zone.largeur; x++) {
        const sfColor c = image.Pixel(x, y);
        if (c.r <= seuil && c.g <= seuil && c.b <= seuil) continue;
        b.n++;
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

const Zone ZONE_ROUE = {0, 0, 1920, 700};
const Zone ZONE_CONSEIL = {0, 700, 1920, 250};

// The main thread draws one colour and waits until the screen shows it.
bool Dessiner_Et_Voir(Systeme* ptrSysteme, const std::string& affichage, sfColor couleur, Capture* ptrImage) {
  sfRenderWindow_clear(ptrSysteme->ptrFenetre, couleur);
  sfRenderWindow_display(ptrSysteme->ptrFenetre);
  return Attendre_Que(5.0, [&] {
    *ptrImage = Capturer_Ecran(affichage);
    return ptrImage->largeur == 1920 && Part_Couleur(*ptrImage, {0, 0, 1920, 1080}, couleur, 2) > 0.99;
  });
}

class ChargementFil : public ::testing::Test {
 protected:
  void SetUp() override {
    X_Virtuel& x = Ecran_Du_Processus(1920, 1080);
    ASSERT_TRUE(x.Pret());
    affichage = x.Affichage();
    memset(&scSysteme, 0, sizeof scSysteme);
    Init_Systeme(&scSysteme);
    // The owner's last frame time, which the wheel keeps while the owner loads.
    scSysteme.fDeltaTime = 1.f / 45.f;
  }
  void TearDown() override {
    if (scSysteme.ptrFenetre) Liberer_Systeme(&scSysteme);
  }
  std::string affichage;
  Arbre_Test arbre;
  Systeme scSysteme;
};

struct Langue {
  int iLangue;
  const char* cTable;
  const char* cNom;
};

std::ostream& operator<<(std::ostream& flux, const Langue& l) { return flux << l.cTable; }

class ChargementFilLangue : public ChargementFil, public ::testing::WithParamInterface<Langue> {};

TEST_P(ChargementFilLangue, RoueEtConseilPuisLaMainRevientAuJeu) {
  scSysteme.iLangue = GetParam().iLangue;
  Chargement_Test scTest{&scSysteme, affichage, {}};
  Ecran_Chargement Chargement;
  Charger_Sous_Ecran_Chargement(&scSysteme, &Chargement, Charger_Comme_Une_Phase, &scTest);

  ASSERT_EQ(scTest.captures.size(), 4u);
  for (size_t i = 0; i < scTest.captures.size(); i++)
    scTest.captures[i].Enregistrer(CAPTURES + "/chargement_" + GetParam().cNom + "_" + std::to_string(i) + ".png");

  // The wheel turns: consecutive screenshots differ around (960, 432).
  const Zone roue = {960 - 160, 432 - 160, 320, 320};
  double fDifference_Max = 0;
  for (size_t i = 1; i < scTest.captures.size(); i++)
    fDifference_Max = std::max(fDifference_Max, Difference(scTest.captures[i - 1], scTest.captures[i], roue));
  EXPECT_GT(fDifference_Max, 0.5) << "the wheel does not turn";
  const Boite b_roue = Boite_Claire(scTest.captures, ZONE_ROUE, 40);
  ASSERT_GT(b_roue.n, 500);
  EXPECT_NEAR(b_roue.Centre_X(), 960, 12);
  EXPECT_NEAR(b_roue.Centre_Y(), 432, 12);

  // The advice of the player's language, white, centred on (960, 810), in one line.
  EXPECT_EQ(Chargement.bAfficher_Conseil, 1);
  ASSERT_GT(strlen(Chargement.cConseil), 10u) << "the advice was read";
  const std::string table = arbre.Lire(GetParam().cTable);
  EXPECT_NE(table.find(std::to_string(Chargement.iNum_Conseil) + Chargement.cConseil), std::string::npos);
  const Boite b_conseil = Boite_Claire({scTest.captures[0]}, ZONE_CONSEIL, 128);
  ASSERT_GT(b_conseil.n, 500);
  EXPECT_NEAR(b_conseil.Centre_X(), 960, 12);
  // The origin is half the text's bounds, not their offset: the letters sit a little lower.
  EXPECT_NEAR(b_conseil.Centre_Y(), 810, 25);
  EXPECT_GT(b_conseil.x1 - b_conseil.x0, 400);
  EXPECT_LT(b_conseil.y1 - b_conseil.y0, 80);

  // The thread has ended and freed its own font and wheel; the main thread draws again.
  EXPECT_EQ(Chargement.ptrThread, nullptr);
  EXPECT_EQ(Chargement.ptrPolice_Conseil, nullptr);
  Capture apres;
  EXPECT_TRUE(Dessiner_Et_Voir(&scSysteme, affichage, sfColor{20, 160, 60, 255}, &apres));
  apres.Enregistrer(CAPTURES + "/chargement_apres.png");
}

INSTANTIATE_TEST_SUITE_P(Langues, ChargementFilLangue,
                         ::testing::Values(Langue{1, "files/Conseils_Fr.txt", "fr"},
                                           Langue{0, "files/Conseils_En.txt", "en"}),
                         [](const ::testing::TestParamInfo<Langue>& info) { return std::string(info.param.cNom); });

// A load that ends before the thread's first frame: the thread draws nothing.
TEST_F(ChargementFil, ChargementFiniAvantLaPremiereImage) {
  Capture avant;
  ASSERT_TRUE(Dessiner_Et_Voir(&scSysteme, affichage, sfColor{180, 30, 30, 255}, &avant));
  Ecran_Chargement Chargement;
  Lancer_Chargement(&Chargement, &scSysteme);
  sfRenderWindow_setActive(scSysteme.ptrFenetre, sfFalse);
  Chargement.bEn_Cours.store(0);
  sfThread_launch(Chargement.ptrThread);
  sfThread_wait(Chargement.ptrThread);
  sfRenderWindow_setActive(scSysteme.ptrFenetre, sfFalse);
  sfRenderWindow_setActive(scSysteme.ptrFenetre, sfTrue);
  sfThread_destroy(Chargement.ptrThread);

  std::this_thread::sleep_for(milliseconds(200));
  const Capture image = Capturer_Ecran(affichage);
  EXPECT_GT(Part_Couleur(image, {0, 0, 1920, 1080}, sfColor{180, 30, 30, 255}, 2), 0.99);
  Capture apres;
  EXPECT_TRUE(Dessiner_Et_Voir(&scSysteme, affichage, sfColor{30, 30, 180, 255}, &apres));
}

// No English table: the message names it, and the screen shows the wheel alone.
TEST_F(ChargementFil, SansTableDeConseils) {
  scSysteme.iLangue = 0;
  arbre.Supprimer("files/Conseils_En.txt");
  Chargement_Test scTest{&scSysteme, affichage, {}};
  Ecran_Chargement Chargement;
  testing::internal::CaptureStdout();
  Charger_Sous_Ecran_Chargement(&scSysteme, &Chargement, Charger_Comme_Une_Phase, &scTest);
  fflush(stdout);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("Erreur d'acces au fichier ../Vorthalunder/Ressources/files/Conseils_En.txt\n"),
            std::string::npos)
      << sortie;
  ASSERT_EQ(scTest.captures.size(), 4u);
  scTest.captures[0].Enregistrer(CAPTURES + "/chargement_sans_conseil.png");
  EXPECT_EQ(Boite_Claire(scTest.captures, ZONE_CONSEIL, 40).n, 0);
  EXPECT_GT(Boite_Claire(scTest.captures, ZONE_ROUE, 40).n, 500);
  Capture apres;
  EXPECT_TRUE(Dessiner_Et_Voir(&scSysteme, affichage, sfColor{20, 160, 60, 255}, &apres));
}

}  // namespace
