// Drawing helpers, the overlap of two centred boxes, and the full-screen fade.
#include "shell/formes.h"

#include "plateforme/ressources.h"
#include "plateforme/texte.h"

#include "arbre_test.h"
#include "x_virtuel.h"

#include <gtest/gtest.h>


#include <cstring>

namespace {

// ---------------------------------------------------------------- box overlap

TEST(Collision_Rectangles, BordsTronquesEtTestsStricts) {
  // Each extent reaches that far on both sides of the centre. Edges are cut to int, then compared
  // strictly. In the first row 139.5 - 20 = 119.5 becomes 119, below 100 + 20 = 120, so the boxes
  // overlap; the second row gives 120 and they do not. Cutting goes toward zero, so -40.5 + 20 =
  // -20.5 becomes -20, which only touches 0 - 20.
  struct {
    const char* cCas;
    float x1, y1, x2, y2;
    int ex1, ey1, ex2, ey2;
    int iAttendu;
  } tabCas[] = {
      {"119.5 truncated to 119, under 120", 100, 100, 139.5f, 100, 20, 20, 20, 20, 1},
      {"120 against 120: strict", 100, 100, 140.5f, 100, 20, 20, 20, 20, 0},
      {"-19.5 truncated toward zero to -19", 0, 0, -39.5f, 0, 20, 20, 20, 20, 1},
      {"-20 against -20", 0, 0, -40.5f, 0, 20, 20, 20, 20, 0},
      {"y apart", 100, 100, 100, 141, 20, 20, 20, 20, 0},
      {"y just overlapping", 100, 100, 100, 139.5f, 20, 20, 20, 20, 1},
      {"extents used whole, not halved", 0, 0, 29, 0, 10, 5, 20, 5, 1},
      {"extents of each box on its own side", 0, 0, 31, 0, 10, 5, 20, 5, 0},
      {"same centre", 50, 50, 50, 50, 1, 1, 1, 1, 1},
  };
  for (const auto& c : tabCas)
    EXPECT_EQ(Collision_Rectangles(c.x1, c.y1, c.x2, c.y2, c.ex1, c.ey1, c.ex2, c.ey2), c.iAttendu) << c.cCas;
}

// ---------------------------------------------------------------- fade

class Fondu_Essai : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(&m_systeme, 0, sizeof m_systeme);
    // Phase 3 differs from the 2 that a served return writes, and m_iPhase_Owner starts at 0, so a
    // write that comes too early or goes to the wrong phase shows up.
    m_systeme.iPhase_De_Jeu = 3;
    Init_Fondu(&m_fondu);
  }
  // Copying the record copies only the pointer to the rectangle, so every Pas works on the same
  // shape and one destroy per test is enough.
  void TearDown() override { sfRectangleShape_destroy(m_fondu.rectFondu); }
  // One frame of the owner: the record goes in by value and is stored back.
  void Pas() {
    m_fondu = Fondu_Update(&m_systeme, &m_iPhase_Owner, m_fondu);
    const sfColor c = sfRectangleShape_getFillColor(m_fondu.rectFondu);
    EXPECT_EQ(c.a, m_fondu.scCouleur.a) << "overlay colour follows the record";
  }
  int Alpha() const { return m_fondu.scCouleur.a; }
  Systeme m_systeme;
  Fondu m_fondu;
  int m_iPhase_Owner = 0;
};

TEST_F(Fondu_Essai, Initialisation) {
  EXPECT_EQ(sfRectangleShape_getPosition(m_fondu.rectFondu).x, 0.f);
  EXPECT_EQ(sfRectangleShape_getPosition(m_fondu.rectFondu).y, 0.f);
  EXPECT_EQ(sfRectangleShape_getSize(m_fondu.rectFondu).x, 3000.f);
  EXPECT_EQ(sfRectangleShape_getSize(m_fondu.rectFondu).y, 3000.f);
  EXPECT_EQ(sfRectangleShape_getOrigin(m_fondu.rectFondu).x, 0.f);
  const sfColor c = sfRectangleShape_getFillColor(m_fondu.rectFondu);
  EXPECT_EQ(c.r, 1);
  EXPECT_EQ(c.g, 1);
  EXPECT_EQ(c.b, 1);
  EXPECT_EQ(c.a, 50);
  EXPECT_EQ(m_fondu.scCouleur.a, 50);
  // The flags hold 0 or 1, so the sum is 0 only when none of the four is raised.
  EXPECT_EQ(m_fondu.bNoir + m_fondu.bEn_Cours + m_fondu.bRetour_Vaisseau + m_fondu.bChangement_Phase, 0);
}

// Alpha climbs by 25 a call from 50 to 250 in eight calls. The ninth serves the request and
// already steps down to 225, nine more reach 0, and the nineteenth only ends the fade.
TEST_F(Fondu_Essai, RetourAuVaisseauPuisSecondFondu) {
  m_fondu.bEn_Cours = 1;
  m_fondu.bRetour_Vaisseau = 1;
  for (int i = 1; i <= 8; i++) {
    Pas();
    EXPECT_EQ(Alpha(), 50 + 25 * i) << "call " << i;
    EXPECT_EQ(m_fondu.bNoir, 0);
    EXPECT_EQ(m_systeme.iPhase_De_Jeu, 3) << "nothing changes before black";
  }
  Pas();  // 9: black
  EXPECT_EQ(m_systeme.iPhase_De_Jeu, 2);
  EXPECT_EQ(Alpha(), 225);
  EXPECT_EQ(m_fondu.bRetour_Vaisseau, 0);
  EXPECT_EQ(m_fondu.bNoir, 1);
  // Put back to 3 so that a second serving of the same request, which would write 2 again, is
  // caught at the end of the fade.
  m_systeme.iPhase_De_Jeu = 3;
  for (int i = 10; i <= 18; i++) {
    Pas();
    EXPECT_EQ(Alpha(), 225 - 25 * (i - 9)) << "call " << i;
    EXPECT_EQ(m_fondu.bEn_Cours, 1);
  }
  Pas();  // 19: over
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(m_fondu.bEn_Cours, 0);
  EXPECT_EQ(m_fondu.bNoir, 0);
  EXPECT_EQ(m_systeme.iPhase_De_Jeu, 3) << "the request ran once";
  EXPECT_EQ(m_iPhase_Owner, 0);

  // The next fade starts from clear: 10 steps in, black, 9 out, the end.
  m_fondu.bEn_Cours = 1;
  // This fade starts from alpha 0, not 50, so it needs ten steps up instead of eight and takes 21
  // calls instead of 19. The bound of 100 stops the loop if bEn_Cours never falls.
  int iAppels = 0, iAlpha_Max = 0;
  while (m_fondu.bEn_Cours && iAppels < 100) {
    Pas();
    iAppels++;
    if (Alpha() > iAlpha_Max) iAlpha_Max = Alpha();
  }
  EXPECT_EQ(iAppels, 21);
  // The peak must stay at 250: one more step would give 275, which does not fit in an 8-bit alpha.
  EXPECT_EQ(iAlpha_Max, 250);
}

// A phase change is written through the owner's pointer and leaves the game's own phase at 3, the
// reverse of a return to the ship.
TEST_F(Fondu_Essai, ChangementDePhaseAuNoirPuisSortie) {
  m_fondu.bEn_Cours = 1;
  m_fondu.bChangement_Phase = 1;
  for (int i = 1; i <= 8; i++) Pas();
  EXPECT_EQ(m_iPhase_Owner, 0);
  Pas();
  EXPECT_EQ(m_iPhase_Owner, 2);
  EXPECT_EQ(m_fondu.bChangement_Phase, 0);
  EXPECT_EQ(m_fondu.bEn_Cours, 1);
  EXPECT_EQ(m_fondu.bNoir, 1);
  EXPECT_EQ(Alpha(), 225) << "goes out in the same call";
  EXPECT_EQ(m_systeme.iPhase_De_Jeu, 3);
  // Nine calls are already made, so the total is again 19: the kind of request does not alter the
  // length of the fade.
  int iAppels = 9;
  while (m_fondu.bEn_Cours && iAppels < 100) {
    Pas();
    iAppels++;
  }
  EXPECT_EQ(iAppels, 19);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(Fondu_Essai, DemandePendantLaSortieAuPasSuivant) {
  m_fondu.bEn_Cours = 1;
  for (int i = 1; i <= 11; i++) Pas();
  // Eight calls up to 250, then three down: 225, 200, 175.
  ASSERT_EQ(Alpha(), 175);
  // Black is already past, yet a request raised now is served by the next call, and the fade out
  // keeps its pace of 25.
  m_fondu.bRetour_Vaisseau = 1;
  Pas();
  EXPECT_EQ(m_systeme.iPhase_De_Jeu, 2);
  EXPECT_EQ(m_fondu.bRetour_Vaisseau, 0);
  EXPECT_EQ(Alpha(), 150);
  m_fondu.bChangement_Phase = 1;
  Pas();
  EXPECT_EQ(m_iPhase_Owner, 2);
  EXPECT_EQ(Alpha(), 125);
}

// ---------------------------------------------------------------- shapes and texts on screen

class Formes_Ecran : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body but not TearDown, which is why both pointers start
  // null and are tested before being destroyed.
  void SetUp() override {
    ASSERT_TRUE(Ecran_Du_Processus(400, 300).Pret());
    m_ptrFenetre = sfRenderWindow_create(sfVideoMode{400, 300, 32}, "Essai", sfNone, nullptr);
    ASSERT_NE(m_ptrFenetre, nullptr);
    m_ptrPolice = Charger_Police("../Vorthalunder/Ressources/fonts/Esphimere.otf");
    ASSERT_NE(m_ptrPolice, nullptr);
  }
  void TearDown() override {
    if (m_ptrPolice) sfFont_destroy(m_ptrPolice);
    if (m_ptrFenetre) sfRenderWindow_destroy(m_ptrFenetre);
  }
  // The caller destroys the text, and must do so before TearDown: an sfText refers to its font
  // without copying it.
  sfText* Texte(const char* cTexte, unsigned iTaille) {
    sfText* ptrTexte = sfText_create();
    sfText_setFont(ptrTexte, m_ptrPolice);
    sfText_setCharacterSize(ptrTexte, iTaille);
    Definir_Texte(ptrTexte, cTexte);
    return ptrTexte;
  }
  // What the window holds before it is displayed.
  sfImage* Image_Fenetre() {
    // The texture has the window's size because the whole window is copied into it from (0, 0).
    // The caller owns the returned image.
    sfTexture* ptrTexture = sfTexture_create(400, 300);
    sfTexture_updateFromRenderWindow(ptrTexture, m_ptrFenetre, 0, 0);
    sfImage* ptrImage = sfTexture_copyToImage(ptrTexture);
    sfTexture_destroy(ptrTexture);
    return ptrImage;
  }
  static bool Blanc(const sfImage* ptrImage, unsigned x, unsigned y) {
    const sfColor c = sfImage_getPixel(ptrImage, x, y);
    return c.r > 200 && c.g > 200 && c.b > 200;
  }
  // Built with the fixture, before SetUp loads the font by its relative path, and destroyed after
  // TearDown.
  Arbre_Test m_arbre;
  sfRenderWindow* m_ptrFenetre = nullptr;
  sfFont* m_ptrPolice = nullptr;
};

TEST_F(Formes_Ecran, OriginesDesTextes) {
  // The accented capital is a single Windows-1252 byte; the escape ends there because q is not a
  // hexadecimal digit.
  for (const char* cTexte : {"Vorthalunder", "\xC9quipage", "Ok"}) {
    sfText* ptrTexte = Texte(cTexte, 60);
    const sfFloatRect b = sfText_getLocalBounds(ptrTexte);
    ASSERT_GT(b.width, 0.f);
    Centrer_Origine_Texte(ptrTexte);
    EXPECT_FLOAT_EQ(sfText_getOrigin(ptrTexte).x, b.width / 2.f) << cTexte;
    EXPECT_FLOAT_EQ(sfText_getOrigin(ptrTexte).y, b.height / 2.f) << cTexte;
    // Called on a text already centred, so x has to be set back to 0 and not merely left alone.
    Centrer_Origine_Texte_Vertical(ptrTexte);
    EXPECT_FLOAT_EQ(sfText_getOrigin(ptrTexte).x, 0.f) << cTexte;
    EXPECT_FLOAT_EQ(sfText_getOrigin(ptrTexte).y, b.height / 2.f) << cTexte;
    sfText_destroy(ptrTexte);
  }
}

TEST_F(Formes_Ecran, BarresAuDessusEtAuDessousDuTexte) {
  sfText* ptrTexte = Texte("Nouvelle partie", 50);
  Centrer_Origine_Texte(ptrTexte);
  sfText_setPosition(ptrTexte, sfVector2f{960.f, 500.f});
  // Stretched to exactly 300 x 40.
  const sfFloatRect b = sfText_getLocalBounds(ptrTexte);
  // Local bounds ignore the scale, so dividing by them gives 300 x 40 whatever glyph sizes the
  // font has.
  sfText_setScale(ptrTexte, sfVector2f{300.f / b.width, 40.f / b.height});
  ASSERT_NEAR(sfText_getGlobalBounds(ptrTexte).width, 300.f, 1e-3);
  ASSERT_NEAR(sfText_getGlobalBounds(ptrTexte).height, 40.f, 1e-3);

  // The window shows x 760..1160 and y 370..670 of the picture.
  sfView* ptrVue = sfView_createFromRect(sfFloatRect{760.f, 370.f, 400.f, 300.f});
  // The view is as large as the window, so one unit is one pixel: x 960 falls on column 200,
  // whereas the default view would leave the text outside.
  sfRenderWindow_setView(m_ptrFenetre, ptrVue);
  sfRenderWindow_clear(m_ptrFenetre, sfBlack);
  sfRectangleShape* ptrBarre = sfRectangleShape_create();
  sfRectangleShape_setFillColor(ptrBarre, sfWhite);
  Afficher_Barres_Surbrillance(m_ptrFenetre, ptrBarre, ptrTexte);

  // 300 plus 20 on each side gives 340, and the origin is half of the size.
  EXPECT_NEAR(sfRectangleShape_getSize(ptrBarre).x, 340.f, 1e-3);
  EXPECT_FLOAT_EQ(sfRectangleShape_getSize(ptrBarre).y, 7.f);
  EXPECT_NEAR(sfRectangleShape_getOrigin(ptrBarre).x, 170.f, 1e-3);
  EXPECT_FLOAT_EQ(sfRectangleShape_getOrigin(ptrBarre).y, 3.5f);
  EXPECT_FLOAT_EQ(sfRectangleShape_getPosition(ptrBarre).x, 960.f);
  // One shape serves for both bars and the lower is drawn last, so its position is what remains.
  EXPECT_NEAR(sfRectangleShape_getPosition(ptrBarre).y, 556.f, 1e-3);

  sfImage* ptrImage = Image_Fenetre();
  // Upper bar centred on y 480 (window row 110), lower on 556 (row 186), both 790..1130.
  EXPECT_TRUE(Blanc(ptrImage, 200, 110));
  EXPECT_TRUE(Blanc(ptrImage, 35, 110));
  EXPECT_TRUE(Blanc(ptrImage, 365, 110));
  // The bar covers columns 30 to 370, so 35 and 365 lie five pixels inside its ends and 25 five
  // outside.
  EXPECT_FALSE(Blanc(ptrImage, 25, 110)) << "20 pixels beyond the text, no more";
  // Half of 7 is 3.5, so the upper bar spans rows 106.5 to 113.5 and the lower 182.5 to 189.5; 104
  // and 192 lie just beyond.
  EXPECT_FALSE(Blanc(ptrImage, 200, 104));
  EXPECT_FALSE(Blanc(ptrImage, 200, 150)) << "nothing between the bars";
  EXPECT_TRUE(Blanc(ptrImage, 200, 186));
  EXPECT_TRUE(Blanc(ptrImage, 35, 186));
  EXPECT_FALSE(Blanc(ptrImage, 200, 192));
  sfImage_destroy(ptrImage);

  sfRectangleShape_destroy(ptrBarre);
  sfView_destroy(ptrVue);
  sfText_destroy(ptrTexte);
}

TEST_F(Formes_Ecran, RectangleDeTextureEtPositionEntiere) {
  // Unequal sides make a swap of width and height visible.
  sfImage* ptrSource = sfImage_createFromColor(30, 20, sfRed);
  sfTexture* ptrTexture = sfTexture_createFromImage(ptrSource, nullptr);
  // The texture holds its own copy of the pixels, so the image can go at once; the texture must
  // outlive the shapes that point to it.
  sfImage_destroy(ptrSource);
  for (char bCentre : {0, 1}) {
    // Reset on each pass, so a non-null pointer afterwards proves that the call created a shape,
    // which this test then destroys.
    sfRectangleShape* ptrForme = nullptr;
    Creer_Rectangle_Texture(&ptrForme, ptrTexture, bCentre);
    ASSERT_NE(ptrForme, nullptr);
    EXPECT_EQ(sfRectangleShape_getSize(ptrForme).x, 30.f);
    EXPECT_EQ(sfRectangleShape_getSize(ptrForme).y, 20.f);
    EXPECT_EQ(sfRectangleShape_getTexture(ptrForme), ptrTexture);
    const sfIntRect r = sfRectangleShape_getTextureRect(ptrForme);
    EXPECT_EQ(r.width, 30);
    EXPECT_EQ(r.height, 20);
    EXPECT_EQ(sfRectangleShape_getOrigin(ptrForme).x, bCentre ? 15.f : 0.f);
    EXPECT_EQ(sfRectangleShape_getOrigin(ptrForme).y, bCentre ? 10.f : 0.f);

    sfRenderWindow_clear(m_ptrFenetre, sfBlack);
    Afficher_Rectangle(m_ptrFenetre, ptrForme, 100, 50);
    EXPECT_EQ(sfRectangleShape_getPosition(ptrForme).x, 100.f);
    EXPECT_EQ(sfRectangleShape_getPosition(ptrForme).y, 50.f);
    sfImage* ptrImage = Image_Fenetre();
    // The picture's top-left corner is at (100, 50), or its centre is.
    const unsigned x0 = bCentre ? 85 : 100, y0 = bCentre ? 40 : 50;
    // With the origin at (15, 10) the corner moves to (85, 40). The probes sit just inside two
    // opposite corners, then just past the left and right edges. The cast prints 0 or 1 instead of
    // a control character.
    EXPECT_EQ(sfImage_getPixel(ptrImage, x0 + 1, y0 + 1).r, 255) << int(bCentre);
    EXPECT_EQ(sfImage_getPixel(ptrImage, x0 + 28, y0 + 18).r, 255) << int(bCentre);
    EXPECT_EQ(sfImage_getPixel(ptrImage, x0 - 2, y0 + 5).r, 0) << int(bCentre);
    EXPECT_EQ(sfImage_getPixel(ptrImage, x0 + 31, y0 + 5).r, 0) << int(bCentre);
    sfImage_destroy(ptrImage);
    sfRectangleShape_destroy(ptrForme);
  }
  sfTexture_destroy(ptrTexture);
}

}  // namespace
