// Animation sets: which frame is drawn when, where, how animations are selected, what the
// description files give, the heroes' walk set, and the sets that cannot draw.
#include "shell/animation.h"

#include "plateforme/ressources.h"
#include "shell/formes.h"

#include "arbre_test.h"
#include "x_virtuel.h"

#include <gtest/gtest.h>


#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Parking place for the shapes: a frame still here after a draw was not placed. Tests must not
// draw at this exact position, or Image_Placee would miss it.
const sfVector2f HORS_ECRAN = {-999.f, -999.f};

// A set built in memory: frame i is a (8 + i) x 8 picture, so each frame has its own size.
Sprites Jeu_En_Memoire(int iNb_Images, const std::vector<Anim>& tabAnims) {
  // The set is returned by value with its raw pointers, so copies share the same pictures and only
  // one of them may be given to Detruire_Animation.
  Sprites scSprites;
  memset(&scSprites, 0, sizeof scSprites);
  scSprites.iNb_Sprites = iNb_Images;
  scSprites.ptrTextures = static_cast<sfTexture**>(calloc(iNb_Images, sizeof(sfTexture*)));
  scSprites.ptrFormes = static_cast<sfRectangleShape**>(calloc(iNb_Images, sizeof(sfRectangleShape*)));
  for (int i = 0; i < iNb_Images; i++) {
    // The red value wraps beyond 255: frame 7 gets 280 - 256 = 24. Nothing here reads it back, as
    // the tests tell frames apart by index.
    sfImage* ptrImage = sfImage_createFromColor(8 + i, 8, sfColor_fromRGB(static_cast<sfUint8>(40 * i), 200, 90));
    scSprites.ptrTextures[i] = sfTexture_createFromImage(ptrImage, nullptr);
    sfImage_destroy(ptrImage);
    Creer_Rectangle_Texture(&scSprites.ptrFormes[i], scSprites.ptrTextures[i], 1);
  }
  scSprites.iNb_Anims = static_cast<int>(tabAnims.size());
  // Without animations the pointer stays null from the memset, which is the state the tests of
  // empty sets want.
  if (!tabAnims.empty()) {
    scSprites.ptrAnims = static_cast<Anim*>(calloc(tabAnims.size(), sizeof(Anim)));
    memcpy(scSprites.ptrAnims, tabAnims.data(), tabAnims.size() * sizeof(Anim));
  }
  return scSprites;
}

// iFin is included: 4 to 7 is four frames. Copying one character less than the field holds leaves
// the last zero of the memset in place, so a long name is cut but still terminated.
Anim Une_Anim(const char* cNom, int iDebut, int iFin, float fDuree) {
  Anim scAnim;
  memset(&scAnim, 0, sizeof scAnim);
  scAnim.iDebut = iDebut;
  scAnim.iFin = iFin;
  scAnim.fDuree_Image = fDuree;
  strncpy(scAnim.cNom, cNom, sizeof scAnim.cNom - 1);
  return scAnim;
}

// Shapes keep their position from one draw to the next, so this goes before each draw whose frame
// is read with Image_Placee.
void Ranger_Hors_Ecran(const Sprites& scSprites) {
  for (int i = 0; i < scSprites.iNb_Sprites; i++) sfRectangleShape_setPosition(scSprites.ptrFormes[i], HORS_ECRAN);
}

// The frame a draw has placed: -1 for none, -2 when several moved.
int Image_Placee(const Sprites& scSprites) {
  int iPlacee = -1;
  for (int i = 0; i < scSprites.iNb_Sprites; i++) {
    const sfVector2f v = sfRectangleShape_getPosition(scSprites.ptrFormes[i]);
    if (v.x == HORS_ECRAN.x && v.y == HORS_ECRAN.y) continue;
    // The first moved shape gives its index and a second turns it into -2, which then stays, as it
    // no longer equals -1.
    iPlacee = iPlacee == -1 ? i : -2;
  }
  return iPlacee;
}

// Ends the capture begun by CaptureStdout and returns what was printed since; each capture needs
// one call.
std::string Sortie_Capturee() {
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

std::string Png(unsigned largeur, unsigned hauteur, const std::string& chemin_systeme) {
  // Makes the missing folders, so a picture can be put at a path whose parents a test has just
  // removed.
  std::filesystem::create_directories(std::filesystem::path(chemin_systeme).parent_path());
  sfImage* ptrImage = sfImage_createFromColor(largeur, hauteur, sfColor_fromRGB(20, 120, 220));
  sfImage_saveToFile(ptrImage, chemin_systeme.c_str());
  sfImage_destroy(ptrImage);
  return chemin_systeme;
}

// A small window: drawing needs one, textures need its context.
class Animation_Ecran : public ::testing::Test {
 protected:
  // The display must be ready before the window is created on it. A failed assertion here skips
  // the test body but not TearDown, which therefore checks the window; the memset makes it null
  // until it is created.
  void SetUp() override {
    memset(&m_systeme, 0, sizeof m_systeme);
    ASSERT_TRUE(Ecran_Du_Processus(320, 240).Pret());
    m_systeme.ptrFenetre = sfRenderWindow_create(sfVideoMode{320, 240, 32}, "Essai", sfNone, nullptr);
    ASSERT_NE(m_systeme.ptrFenetre, nullptr);
  }
  void TearDown() override {
    if (m_systeme.ptrFenetre) sfRenderWindow_destroy(m_systeme.ptrFenetre);
  }
  Systeme m_systeme{};
};

// ---------------------------------------------------------------- frame choice

struct Cas_Temps {
  std::vector<float> tabPas;  // the frame times of successive draws
  // Index inside the animation, as Afficher_Anim returns it.
  int k;
  // Index in the whole set, which is iDebut + k.
  int iImage;
};

// Lets a failed check print the frame times, which identify the case in the table.
std::ostream& operator<<(std::ostream& flux, const Cas_Temps& c) {
  flux << "pas";
  for (float f : c.tabPas) flux << " " << f;
  return flux;
}

// The frame follows from the total time divided by 0.25 s, cut to a whole number and taken modulo
// the 4 frames. 0.99 gives 3.96, so k is 3 and the picture 4 + 3 = 7; 1.1 gives 4.4, so 4 wraps to
// 0 and the picture is 4. The timer itself is not wrapped and must hold the full sum.
TEST_F(Animation_Ecran, ImageChoisieSurLeTempsTotalSansRemiseAZero) {
  const Cas_Temps tabCas[] = {
      {{1.1f}, 0, 4},          // 4 frames shown, the fifth wraps to the first
      {{0.99f}, 3, 7},
      {{0.55f, 0.55f}, 0, 4},  // the same total in two frames
      {{0.f}, 0, 4},
      {{0.3f, 0.3f}, 2, 6},
  };
  Sprites scSprites = Jeu_En_Memoire(10, {Une_Anim("AUTRE", 0, 0, 1.f), Une_Anim("MARCHE", 4, 7, 0.25f)});
  for (const Cas_Temps& c : tabCas) {
    float fTimer = 0.f;
    int iActuelle = 1;
    float fTotal = 0.f;
    int k = -1;
    for (float fPas : c.tabPas) {
      // Parked again before each step, so that only the last draw decides the frame found.
      Ranger_Hors_Ecran(scSprites);
      m_systeme.fDeltaTime = fPas;
      fTotal += fPas;
      k = Afficher_Anim(&m_systeme, scSprites, 50.f, 60.f, &fTimer, &iActuelle, 0);
    }
    EXPECT_EQ(k, c.k) << c;
    EXPECT_EQ(Image_Placee(scSprites), c.iImage) << c;
    EXPECT_FLOAT_EQ(fTimer, fTotal) << c << ": the timer keeps the whole time";
    EXPECT_EQ(iActuelle, 1);
  }
  Detruire_Animation(&scSprites);
}

TEST_F(Animation_Ecran, EnPauseLeTimerNeBougePas) {
  Sprites scSprites = Jeu_En_Memoire(10, {Une_Anim("MARCHE", 4, 7, 0.25f)});
  // 0.6 / 0.25 = 2.4, so frame 2 of the animation, picture 4 + 2 = 6. Three paused draws must not
  // add their 0.3 s; the unpaused one at the end reaches 0.9, and 3.6 gives frame 3.
  float fTimer = 0.6f;
  int iActuelle = 0;
  m_systeme.fDeltaTime = 0.3f;
  for (int i = 0; i < 3; i++) {
    Ranger_Hors_Ecran(scSprites);
    EXPECT_EQ(Afficher_Anim(&m_systeme, scSprites, 0.f, 0.f, &fTimer, &iActuelle, 1), 2);
    EXPECT_EQ(Image_Placee(scSprites), 6);
    EXPECT_FLOAT_EQ(fTimer, 0.6f);
  }
  // Any non-zero flag pauses: the dungeon passes its sub-phase.
  EXPECT_EQ(Afficher_Anim(&m_systeme, scSprites, 0.f, 0.f, &fTimer, &iActuelle, 2), 2);
  EXPECT_FLOAT_EQ(fTimer, 0.6f);
  EXPECT_EQ(Afficher_Anim(&m_systeme, scSprites, 0.f, 0.f, &fTimer, &iActuelle, 0), 3);
  EXPECT_FLOAT_EQ(fTimer, 0.9f);
  Detruire_Animation(&scSprites);
}

TEST_F(Animation_Ecran, PositionTronqueeVersZero) {
  // Columns are the position asked, then the one expected. The negative values separate truncation
  // from rounding down: -3.7 must become -3, not -4, and -0.5 must become 0.
  struct {
    float x, y, ax, ay;
  } tabCas[] = {{10.9f, -3.7f, 10.f, -3.f}, {-0.5f, 0.99f, 0.f, 0.f}, {959.99f, 540.5f, 959.f, 540.f}};
  // The animation has picture 1 alone, so shape 1 is the one placed whatever the timer says.
  Sprites scSprites = Jeu_En_Memoire(2, {Une_Anim("IDLE", 1, 1, 0.1f)});
  float fTimer = 0.f;
  int iActuelle = 0;
  for (const auto& c : tabCas) {
    Afficher_Anim(&m_systeme, scSprites, c.x, c.y, &fTimer, &iActuelle, 0);
    const sfVector2f v = sfRectangleShape_getPosition(scSprites.ptrFormes[1]);
    EXPECT_EQ(v.x, c.ax) << c.x;
    EXPECT_EQ(v.y, c.ay) << c.y;
    // The rotating draw must cut the position in the same way, on the same shape.
    Afficher_Anim_Rotation(&m_systeme, &scSprites, c.x, c.y, &fTimer, &iActuelle, 0.f, sfWhite);
    const sfVector2f w = sfRectangleShape_getPosition(scSprites.ptrFormes[1]);
    EXPECT_EQ(w.x, c.ax);
    EXPECT_EQ(w.y, c.ay);
  }
  Detruire_Animation(&scSprites);
}

TEST_F(Animation_Ecran, RotationEtCouleurRestentSurLImage) {
  Sprites scSprites = Jeu_En_Memoire(3, {Une_Anim("LASER", 0, 2, 0.1f)});
  float fTimer = 0.f;
  int iActuelle = 0;
  // 0.15 / 0.1 = 1.5, so frame 1 is drawn. Frame 0 is checked further down to show that the angle
  // goes to the drawn shape alone.
  m_systeme.fDeltaTime = 0.15f;
  const sfColor scRouge = sfColor_fromRGBA(255, 0, 0, 128);
  EXPECT_EQ(Afficher_Anim_Rotation(&m_systeme, &scSprites, 30.6f, 40.2f, &fTimer, &iActuelle, 30.f, scRouge), 1);
  EXPECT_FLOAT_EQ(fTimer, 0.15f);
  EXPECT_FLOAT_EQ(sfRectangleShape_getRotation(scSprites.ptrFormes[1]), 30.f);
  const sfColor c = sfRectangleShape_getFillColor(scSprites.ptrFormes[1]);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0);
  EXPECT_EQ(c.a, 128);
  EXPECT_FLOAT_EQ(sfRectangleShape_getRotation(scSprites.ptrFormes[0]), 0.f);
  // A later plain draw of the same frame keeps them.
  Afficher_Anim(&m_systeme, scSprites, 0.f, 0.f, &fTimer, &iActuelle, 1);
  EXPECT_FLOAT_EQ(sfRectangleShape_getRotation(scSprites.ptrFormes[1]), 30.f);
  Detruire_Animation(&scSprites);
}

// ---------------------------------------------------------------- selection

TEST(Choisir_Anim, GardeOuRemetLeTimer) {
  // Columns are the current index, the name asked, then the index and timer expected. Each case
  // starts with the timer at 0.7, so a reset to 0 can be told from no change. In the last one the
  // search stops at index 1, which differs from the current 2, so the animation changes and the
  // timer restarts although the names are equal.
  struct {
    int iActuelle;
    const char* cNom;
    int iAttendue;
    float fTimer_Attendu;
  } tabCas[] = {
      {0, "IDLE", 0, 0.7f},  // already current: keeps running
      {0, "MORT", 1, 0.f},
      {0, "FOO", 0, 0.7f},   // unknown
      {0, "idle", 0, 0.7f},  // names are case-sensitive
      {1, "MORT", 1, 0.7f},
      {2, "MORT", 1, 0.f},   // the first of two equal names wins, even over the current one
  };
  Anim tabAnims[3] = {Une_Anim("IDLE", 0, 1, 0.2f), Une_Anim("MORT", 2, 2, 0.1f), Une_Anim("MORT", 3, 4, 0.1f)};
  Sprites scSprites;
  memset(&scSprites, 0, sizeof scSprites);
  // Points at a local array, so this set must not be given to Detruire_Animation.
  scSprites.ptrAnims = tabAnims;
  scSprites.iNb_Anims = 3;
  for (const auto& c : tabCas) {
    float fTimer = 0.7f;
    int iActuelle = c.iActuelle;
    Choisir_Anim(c.cNom, scSprites, &fTimer, &iActuelle);
    EXPECT_EQ(iActuelle, c.iAttendue) << c.cNom << " from " << c.iActuelle;
    EXPECT_FLOAT_EQ(fTimer, c.fTimer_Attendu) << c.cNom << " from " << c.iActuelle;
  }
  // A set without animations changes nothing.
  Sprites scVide;
  memset(&scVide, 0, sizeof scVide);
  float fTimer = 0.7f;
  // Starts at 4, an index the set does not have, so that a fallback to 0 would be seen.
  int iActuelle = 4;
  Choisir_Anim("IDLE", scVide, &fTimer, &iActuelle);
  EXPECT_EQ(iActuelle, 4);
  EXPECT_FLOAT_EQ(fTimer, 0.7f);
}

// ---------------------------------------------------------------- sets that cannot draw

struct Cas_Garde {
  const char* cNom;
  std::vector<Anim> tabAnims;
  int iActuelle;
};

std::ostream& operator<<(std::ostream& flux, const Cas_Garde& c) { return flux << c.cNom; }

// Length is iFin - iDebut + 1: 3 to 2 gives 0 and 5 to 1 gives -3. Each case must be refused by
// both draw functions, without moving a shape or correcting the index.
TEST_F(Animation_Ecran, SansAnimationValableRienNEstDessine) {
  const Cas_Garde tabCas[] = {
      {"no animation at all", {}, 0},
      {"index past the table", {Une_Anim("A", 0, 1, 0.1f), Une_Anim("B", 0, 1, 0.1f)}, 2},
      {"negative index", {Une_Anim("A", 0, 1, 0.1f)}, -1},
      {"zero length", {Une_Anim("A", 3, 2, 0.1f)}, 0},
      {"negative length", {Une_Anim("A", 5, 1, 0.1f)}, 0},
      {"zero duration", {Une_Anim("A", 0, 3, 0.f)}, 0},
      {"negative duration", {Une_Anim("A", 0, 3, -0.1f)}, 0},
  };
  m_systeme.fDeltaTime = 0.05f;
  for (const Cas_Garde& c : tabCas) {
    Sprites scSprites = Jeu_En_Memoire(6, c.tabAnims);
    Ranger_Hors_Ecran(scSprites);
    float fTimer = 1.3f;
    int iActuelle = c.iActuelle;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Afficher_Anim(&m_systeme, scSprites, 10.f, 10.f, &fTimer, &iActuelle, 0), 0) << c;
    EXPECT_EQ(Afficher_Anim_Rotation(&m_systeme, &scSprites, 10.f, 10.f, &fTimer, &iActuelle, 0.f, sfWhite), 0) << c;
    // One line from each of the two draws. The message matters because the returned 0 is also the
    // number of a valid first frame.
    EXPECT_EQ(Sortie_Capturee(), "Erreur animation\nErreur animation\n") << c;
    EXPECT_EQ(Image_Placee(scSprites), -1) << c;
    EXPECT_EQ(iActuelle, c.iActuelle) << c;
    Detruire_Animation(&scSprites);
  }
}

TEST_F(Animation_Ecran, ImagesAuDelaDuJeuSignaleesLesAutresDessinees) {
  // The animation runs over 10 frames but the set has 6 pictures. Frames 6 to 9 still return their
  // number, yet print the error and place nothing.
  Sprites scSprites = Jeu_En_Memoire(6, {Une_Anim("TROP_LONGUE", 0, 9, 0.1f)});
  int iActuelle = 0;
  for (int k = 0; k < 10; k++) {
    // The added 0.05 aims at the middle of a frame: for k = 3, 0.35 / 0.1 = 3.5 gives 3. Exactly
    // on a boundary, float rounding could fall into the frame before. The pause flag keeps the
    // draw from moving the time.
    float fTimer = 0.1f * static_cast<float>(k) + 0.05f;
    Ranger_Hors_Ecran(scSprites);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Afficher_Anim(&m_systeme, scSprites, 5.f, 5.f, &fTimer, &iActuelle, 1), k);
    const std::string sortie = Sortie_Capturee();
    if (k < 6) {
      EXPECT_EQ(sortie, "") << k;
      EXPECT_EQ(Image_Placee(scSprites), k);
    } else {
      EXPECT_EQ(sortie, "Erreur animation\n") << k;
      EXPECT_EQ(Image_Placee(scSprites), -1) << k;
    }
  }
  Detruire_Animation(&scSprites);
}

// ---------------------------------------------------------------- description files

const std::string DOSSIER = "essais/anim/";
// Relative to the run folder that Arbre_Test makes current, so it leads to the same files as
// m_arbre.Chemin, but only while that tree exists.
const std::string RACINE = "../Vorthalunder/Ressources/";

class Description : public Animation_Ecran {
 protected:
  void SetUp() override {
    // The base part opens the window, whose context the textures need. The tree is already there,
    // since members are built before SetUp runs.
    Animation_Ecran::SetUp();
    // Picture i is (2i + 2) x (2i + 3): each frame tells which file it came from.
    for (int i = 0; i < 3; i++) {
      const std::string nom = std::string(1, static_cast<char>('a' + i)) + ".png";
      Png(2 * i + 2, 2 * i + 3, m_arbre.Chemin(DOSSIER + nom));
    }
  }
  std::string Chemin_Image(char c) const { return RACINE + DOSSIER + c + ".png"; }
  // Writes the text as a description file and loads it into a zeroed set. Each call replaces the
  // file, and the caller must destroy the set it receives.
  Sprites Charger(const std::string& contenu) {
    m_arbre.Ecrire(DOSSIER + "anim_essai.txt", contenu);
    Sprites scSprites;
    memset(&scSprites, 0, sizeof scSprites);
    Charger_Animation(&scSprites, (RACINE + DOSSIER + "anim_essai.txt").c_str());
    return scSprites;
  }
  // The file each frame was read from, by its size.
  std::string Images(const Sprites& scSprites) const {
    std::string s;
    for (int i = 0; i < scSprites.iNb_Sprites; i++) {
      const sfVector2u t = sfTexture_getSize(scSprites.ptrTextures[i]);
      // Reverses the widths given in SetUp: a picture 6 wide gives (6 - 2) / 2 = 2, so 'c'.
      s += static_cast<char>('a' + (t.x - 2) / 2);
    }
    return s;
  }
  Arbre_Test m_arbre;
};

TEST_F(Description, MotsParasitesIgnoresPartout) {
  // Mixes a 300-character word, tabs, CRLF line ends and loose words before, between and after the
  // sections. The loader must find its keywords among them, and stop after the two announced
  // animations instead of reading "fin 12 0.5" as a third.
  const std::string contenu = std::string(300, '#') + " Coffre v2\r\n" +
                              "SPRITES\t3\r\n" + Chemin_Image('a') + "\r\n" + Chemin_Image('b') + " " +
                              Chemin_Image('c') + "\r\n" + "-- images ci-dessus, animations ensuite --\r\n" +
                              "ANIM 2\r\nIDLE 0 1 0.2\r\nMORT\t2 2 0.1\r\nfin 12 0.5\r\n";
  testing::internal::CaptureStdout();
  Sprites scSprites = Charger(contenu);
  EXPECT_EQ(Sortie_Capturee(), "") << "every picture found";
  ASSERT_EQ(scSprites.iNb_Sprites, 3);
  EXPECT_EQ(Images(scSprites), "abc");
  for (int i = 0; i < 3; i++) {
    EXPECT_FALSE(Texture_De_Remplacement(scSprites.ptrTextures[i]));
    const sfVector2f vTaille = sfRectangleShape_getSize(scSprites.ptrFormes[i]);
    const sfVector2f vOrigine = sfRectangleShape_getOrigin(scSprites.ptrFormes[i]);
    // The origin is the middle of the shape, so a draw position names the centre of the picture.
    EXPECT_FLOAT_EQ(vOrigine.x, vTaille.x / 2.f);
    EXPECT_FLOAT_EQ(vOrigine.y, vTaille.y / 2.f);
    EXPECT_EQ(sfRectangleShape_getTexture(scSprites.ptrFormes[i]), scSprites.ptrTextures[i]);
  }
  ASSERT_EQ(scSprites.iNb_Anims, 2);
  EXPECT_STREQ(scSprites.ptrAnims[0].cNom, "IDLE");
  EXPECT_EQ(scSprites.ptrAnims[0].iDebut, 0);
  EXPECT_EQ(scSprites.ptrAnims[0].iFin, 1);
  EXPECT_FLOAT_EQ(scSprites.ptrAnims[0].fDuree_Image, 0.2f);
  EXPECT_STREQ(scSprites.ptrAnims[1].cNom, "MORT");
  EXPECT_EQ(scSprites.ptrAnims[1].iDebut, 2);
  EXPECT_EQ(scSprites.ptrAnims[1].iFin, 2);
  EXPECT_FLOAT_EQ(scSprites.ptrAnims[1].fDuree_Image, 0.1f);
  // A fresh set starts on animation 0 with its timer at 0.
  EXPECT_EQ(scSprites.iAnim_Actuelle, 0);
  EXPECT_EQ(scSprites.fTimer, 0.f);

  // MORT covers picture 2 alone, so the draw returns 0, its place in the animation, while the
  // shape moved is number 2.
  Choisir_Anim("MORT", scSprites, &scSprites.fTimer, &scSprites.iAnim_Actuelle);
  Ranger_Hors_Ecran(scSprites);
  EXPECT_EQ(Afficher_Anim(&m_systeme, scSprites, 1.f, 1.f, &scSprites.fTimer, &scSprites.iAnim_Actuelle, 0), 0);
  EXPECT_EQ(Image_Placee(scSprites), 2);
  Detruire_Animation(&scSprites);
}

struct Cas_Fichier {
  const char* cNom;
  std::string contenu;
  const char* cImages;  // the frames read, by file
  // Animation names expected in order; their number is also the count the set must hold.
  std::vector<std::string> tabNoms;
};

std::ostream& operator<<(std::ostream& flux, const Cas_Fichier& c) { return flux << c.cNom; }

// A refused count leaves its words unread as pictures, and the search for the next keyword passes
// over them. A file that stops early keeps what was complete: of 3 animations announced, "MORT 0"
// lacks two numbers, so only IDLE counts. A 40-letter name is kept as its first 31.
TEST_F(Description, FichiersIncompletsOuAbimes) {
  const std::string a = Chemin_Image('a'), b = Chemin_Image('b'), c = Chemin_Image('c');
  const Cas_Fichier tabCas[] = {
      {"no ANIM section", "SPRITES 2 " + a + " " + b, "ab", {}},
      {"second sections replace the first",
       "SPRITES 1 " + a + " ANIM 1 X 0 0 0.1 SPRITES 2 " + b + " " + c + " ANIM 2 Y 0 1 0.1 Z 1 1 0.2", "bc",
       {"Y", "Z"}},
      {"negative counts refused", "SPRITES -2 " + a + " ANIM -1 X 0 0 0.1", "", {}},
      {"absurd count refused, next section read", "SPRITES 100001 " + a + " ANIM 1 IDLE 0 0 0.1", "", {"IDLE"}},
      {"count that is no number", "SPRITES trois " + a + " ANIM 1 IDLE 0 0 0.1", "", {"IDLE"}},
      {"ends among the pictures", "SPRITES 3 " + a + " " + b, "ab", {}},
      {"ends inside an animation", "SPRITES 1 " + a + " ANIM 3 IDLE 0 0 0.1 MORT 0", "a", {"IDLE"}},
      {"name too long for the table", "ANIM 1 " + std::string(40, 'N') + " 0 0 0.25", "",
       {std::string(31, 'N')}},
  };
  for (const Cas_Fichier& cas : tabCas) {
    Sprites scSprites = Charger(cas.contenu);
    EXPECT_EQ(Images(scSprites), cas.cImages) << cas;
    // Fatal on purpose: the loop below indexes the table up to the expected number of names.
    ASSERT_EQ(scSprites.iNb_Anims, static_cast<int>(cas.tabNoms.size())) << cas;
    for (size_t i = 0; i < cas.tabNoms.size(); i++) EXPECT_EQ(scSprites.ptrAnims[i].cNom, cas.tabNoms[i]) << cas;
    // A count of 0 must go with a null table, whether the section is missing or refused.
    if (scSprites.iNb_Anims == 0) {
      EXPECT_EQ(scSprites.ptrAnims, nullptr) << cas;
    }
    Detruire_Animation(&scSprites);
  }
  // The numbers after a long name are still read in step.
  Sprites scSprites = Charger("ANIM 1 " + std::string(40, 'N') + " 3 5 0.25");
  ASSERT_EQ(scSprites.iNb_Anims, 1);
  EXPECT_EQ(scSprites.ptrAnims[0].iDebut, 3);
  EXPECT_EQ(scSprites.ptrAnims[0].iFin, 5);
  EXPECT_FLOAT_EQ(scSprites.ptrAnims[0].fDuree_Image, 0.25f);
  Detruire_Animation(&scSprites);
}

TEST_F(Description, FichierAbsentLaisseLeJeuCommeIlEtait) {
  Sprites scSprites = Charger("SPRITES 1 " + Chemin_Image('a') + " ANIM 1 IDLE 0 0 0.1");
  scSprites.iAnim_Actuelle = 0;
  scSprites.fTimer = 0.5f;
  // Copies the pointers, not what they point to. The memcmp thus shows that the failed load
  // neither reallocated the tables nor touched the counts or the timer, which is set to 0.5 so
  // that a reset would be noticed.
  const Sprites scAvant = scSprites;
  const std::string absent = RACINE + DOSSIER + "absent.txt";
  testing::internal::CaptureStdout();
  Charger_Animation(&scSprites, absent.c_str());
  EXPECT_EQ(Sortie_Capturee(), "Erreur d'acces au fichier " + absent + "\n");
  EXPECT_EQ(memcmp(&scSprites, &scAvant, sizeof scSprites), 0);
  Detruire_Animation(&scSprites);

  // A set that never loaded draws nothing, each frame.
  Sprites scVide;
  // All zeros is the state of a set before its first load. After the failed load, each draw must
  // report the error again, and Detruire_Animation must accept the set as it is.
  memset(&scVide, 0, sizeof scVide);
  testing::internal::CaptureStdout();
  Charger_Animation(&scVide, absent.c_str());
  for (int i = 0; i < 2; i++)
    EXPECT_EQ(Afficher_Anim(&m_systeme, scVide, 0.f, 0.f, &scVide.fTimer, &scVide.iAnim_Actuelle, 0), 0);
  EXPECT_EQ(Sortie_Capturee(), "Erreur d'acces au fichier " + absent + "\nErreur animation\nErreur animation\n");
  Detruire_Animation(&scVide);
}

// ---------------------------------------------------------------- heroes' walk set

TEST_F(Animation_Ecran, MarcheDesHerosNomsEtImages) {
  Arbre_Test arbre;
  // Takes away the link, not the repository folder behind it. Png then makes a real images folder
  // holding only the three pictures below, so the other 87 of the 90 frames get the replacement
  // texture.
  arbre.Supprimer("images");
  // Three pictures with sizes of their own at the paths frames 0, 42 and 89 must use.
  Png(10, 10, arbre.Chemin("images/donjon_hero/viking/0/Viking_front_move_1.png"));
  // Each people has 30 frames, 6 for each of 5 skins, and pictures are numbered from 1: samurai
  // skin 2, picture 1 is 30 + 2 * 6 + 0 = 42, and the next one, sarrasin skin 4, picture 6, is 60
  // + 24 + 5 = 89.
  Png(42, 11, arbre.Chemin("images/donjon_hero/samurai/2/Samurai_front_move_1.png"));
  Png(89, 13, arbre.Chemin("images/donjon_hero/sarrasin/4/Sarrasine_front_move_6.png"));
  Sprites scSprites;
  memset(&scSprites, 0, sizeof scSprites);
  testing::internal::CaptureStdout();
  Charger_Animation_Marche_Heros(&scSprites);
  // Ends the capture and drops the text, so the load's messages do not fill the test output.
  Sortie_Capturee();
  ASSERT_EQ(scSprites.iNb_Sprites, 90);
  int iRemplacees = 0;
  for (int i = 0; i < 90; i++) {
    ASSERT_NE(scSprites.ptrFormes[i], nullptr);
    iRemplacees += Texture_De_Remplacement(scSprites.ptrTextures[i]);
  }
  EXPECT_EQ(iRemplacees, 87);
  struct {
    int i;
    unsigned l, h;
  } tabImages[] = {{0, 10, 10}, {42, 42, 11}, {89, 89, 13}};
  for (const auto& c : tabImages) {
    const sfVector2u t = sfTexture_getSize(scSprites.ptrTextures[c.i]);
    EXPECT_EQ(t.x, c.l) << "frame " << c.i;
    EXPECT_EQ(t.y, c.h) << "frame " << c.i;
    // Half the width of the loaded picture, for example 44.5 for frame 89, so the shape was sized
    // from its own texture.
    EXPECT_FLOAT_EQ(sfRectangleShape_getOrigin(scSprites.ptrFormes[c.i]).x, c.l / 2.f);
  }

  ASSERT_EQ(scSprites.iNb_Anims, 15);
  // Animation j is people * 5 + skin and begins at frame j * 6: number 7 at 42, number 14 at 84.
  // The cases take the first and last skin of the outer peoples and two of the middle one.
  struct {
    int j;
    const char* cNom;
    int iDebut;
  } tabAnims[] = {{0, "VIKING_MARCHE_BAS_0", 0},    {4, "VIKING_MARCHE_BAS_4", 24},
                  {5, "SAMURAI_MARCHE_BAS_0", 30},  {7, "SAMURAI_MARCHE_BAS_2", 42},
                  {10, "SARRASIN_MARCHE_BAS_0", 60}, {14, "SARRASIN_MARCHE_BAS_4", 84}};
  for (const auto& c : tabAnims) {
    const Anim& a = scSprites.ptrAnims[c.j];
    EXPECT_STREQ(a.cNom, c.cNom);
    EXPECT_EQ(a.iDebut, c.iDebut) << c.cNom;
    EXPECT_EQ(a.iFin, c.iDebut + 5) << c.cNom;
    EXPECT_FLOAT_EQ(a.fDuree_Image, 0.1f) << c.cNom;
  }
  // Skin 2 of the samurai walks on frames 42 to 47, starting with its picture 1.
  float fTimer = 0.f;
  int iActuelle = 0;
  Choisir_Anim("SAMURAI_MARCHE_BAS_2", scSprites, &fTimer, &iActuelle);
  EXPECT_EQ(iActuelle, 7);
  Ranger_Hors_Ecran(scSprites);
  // Well below the 0.1 s of one frame, so the draw stays on the first.
  m_systeme.fDeltaTime = 0.01f;
  EXPECT_EQ(Afficher_Anim(&m_systeme, scSprites, 0.f, 0.f, &fTimer, &iActuelle, 0), 0);
  EXPECT_EQ(Image_Placee(scSprites), 42);
  Detruire_Animation(&scSprites);
}

}  // namespace
