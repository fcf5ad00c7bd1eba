// The heroes' walk set drawn in a real window: three heroes sharing one set, each with its
// own timer and animation, change frame on screen as time goes and show the same picture
// again when the animation comes round.
#include "shell/animation.h"

#include <gtest/gtest.h>


#include "arbre_test.h"
#include "e2e.h"
#include "x_virtuel.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Folder name, then file name prefix. The last pair differs by more than its capital, so one
// cannot be derived from the other.
const char* const CIVILISATIONS[3][2] = {{"viking", "Viking"}, {"samurai", "Samurai"}, {"sarrasin", "Sarrasine"}};
const sfColor FOND = {24, 28, 52, 255};

// The path is relative to the resources folder, and images count from 1: (2, 4, 6) gives
// images/donjon_hero/sarrasin/4/Sarrasine_front_move_6.png.
std::string Chemin_Marche(int iCiv, int iSkin, int iImage) {
  char c[160];
  snprintf(c, sizeof c, "images/donjon_hero/%s/%d/%s_front_move_%d.png", CIVILISATIONS[iCiv][0], iSkin,
           CIVILISATIONS[iCiv][1], iImage);
  return c;
}

bool Marche_Dans_Le_Depot() {
  // One counter covers 3 civilisations x 5 skins x 6 images: 47 gives civilisation 1, skin 2,
  // image 6.
  for (int i = 0; i < 90; i++)
    if (!std::filesystem::exists(Ressources_Depot() + "/" + Chemin_Marche(i / 30, (i % 30) / 6, i % 6 + 1)))
      return false;
  return true;
}

// The playback state of one hero, kept out of the shared set so that advancing one hero leaves the
// others alone.
struct Marcheur {
  const char* cAnim;
  float x, y;
  float fTimer;
  int iActuelle;
};

TEST(Marche_Ecran, LaMarcheDesHerosChangeDImageALEcran) {
  X_Virtuel& x = Ecran_Du_Processus(480, 270);
  ASSERT_TRUE(x.Pret());
  Arbre_Test arbre;
  ASSERT_TRUE(Marche_Dans_Le_Depot()) << "the 90 walk pictures under images/donjon_hero/";

  Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  scSysteme.ptrFenetre = sfRenderWindow_create(sfVideoMode{480, 270, 32}, "Marche", sfNone, nullptr);
  ASSERT_NE(scSysteme.ptrFenetre, nullptr);
  sfRenderWindow_setPosition(scSysteme.ptrFenetre, sfVector2i{0, 0});

  Sprites scMarche;
  memset(&scMarche, 0, sizeof scMarche);
  testing::internal::CaptureStdout();
  Charger_Animation_Marche_Heros(&scMarche);
  // Text still in the C buffer would escape the capture, and the check for an empty output could
  // pass wrongly.
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "every walk picture found";

  // One set, three owners with timers and animations of their own.
  Marcheur tabHeros[3] = {{"VIKING_MARCHE_BAS_0", 100.f, 135.f, 0.f, 0},
                          {"SAMURAI_MARCHE_BAS_2", 240.f, 135.f, 0.f, 0},
                          {"SARRASIN_MARCHE_BAS_4", 380.f, 135.f, 0.f, 0}};
  // The step passed in replaces measured time, so the frames reached do not depend on the
  // machine's speed. The indexes Afficher_Anim returns go to tabK.
  auto dessiner = [&](float fPas, int tabK[3]) {
    scSysteme.fDeltaTime = fPas;
    sfRenderWindow_clear(scSysteme.ptrFenetre, FOND);
    for (int i = 0; i < 3; i++) {
      Marcheur& h = tabHeros[i];
      Choisir_Anim(h.cAnim, scMarche, &h.fTimer, &h.iActuelle);
      tabK[i] = Afficher_Anim(&scSysteme, scMarche, h.x, h.y, &h.fTimer, &h.iActuelle, 0);
    }
    sfRenderWindow_display(scSysteme.ptrFenetre);
  };
  auto capturer = [&](float fPas, int tabK[3], const char* cNom) {
    dessiner(fPas, tabK);
    sfEvent scEvent;
    while (sfRenderWindow_pollEvent(scSysteme.ptrFenetre, &scEvent)) {
    }
    // Leaves the X server time to show the frame before the screenshot. This real delay does not
    // advance the animations, which only see fPas.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Capture image = Capturer_Ecran(x.Affichage());
    image.Enregistrer(std::string(DOSSIER_CAPTURES) + "/" + cNom);
    return image;
  };

  // The steps add up to 0.05, 0.25 and 0.65 s. At 0.1 s a frame these fall mid-frame, away from
  // rounding at the edges, and give frames 0, 2 and 6, the last wrapping to 0.
  int tabK1[3], tabK2[3], tabK3[3];
  const Capture t005 = capturer(0.05f, tabK1, "marche_heros_0.05s.png");
  const Capture t025 = capturer(0.2f, tabK2, "marche_heros_0.25s.png");
  const Capture t065 = capturer(0.4f, tabK3, "marche_heros_0.65s.png");  // 6 frames later: the loop is back
  ASSERT_EQ(t005.largeur, 480u);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(tabK1[i], 0);
    EXPECT_EQ(tabK2[i], 2);
    EXPECT_EQ(tabK3[i], 0);
  }

  // For the first hero, at x = 100, the zone covers columns 28 to 171 and rows 63 to 206. Over a
  // tenth of it must differ from the background, so a few stray pixels do not count as a drawn
  // hero.
  for (int i = 0; i < 3; i++) {
    // The frame's 144 x 144 zone, centred on the hero's point.
    const Zone zone = {static_cast<int>(tabHeros[i].x) - 72, 135 - 72, 144, 144};
    EXPECT_LT(Part_Couleur(t005, zone, FOND, 3), 0.9) << tabHeros[i].cAnim << ": something drawn";
    EXPECT_GT(Difference(t005, t025, zone), 1.0) << tabHeros[i].cAnim << ": frame 0 and frame 2 differ";
    EXPECT_LT(Difference(t005, t065, zone), 0.01) << tabHeros[i].cAnim << ": same frame, same picture";
  }
  // Nothing is drawn outside the heroes.
  EXPECT_GT(Part_Couleur(t025, {0, 0, 480, 50}, FOND, 1), 0.999);
  // Like the top strip, this one stays clear of the zones: it starts at row 220 and they end at
  // 206.
  EXPECT_GT(Part_Couleur(t025, {0, 220, 480, 50}, FOND, 1), 0.999);

  Detruire_Animation(&scMarche);
  sfRenderWindow_destroy(scSysteme.ptrFenetre);
}

}  // namespace
