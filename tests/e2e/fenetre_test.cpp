// The real program on a virtual desktop: borderless window of the desktop's size, the
// letterboxed picture, the cursor picture following the pointer, the icon, and the close
// request (ignored by the splash, honoured by the menu, ending the program with code 0).
#include <gtest/gtest.h>

#include "arbre_test.h"
#include "e2e.h"
#include "x_virtuel.h"

// After gtest: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>

namespace {

const sfColor FOND_PROVISOIRE = {12, 16, 38, 255};

unsigned long Taille_Icone(const std::string& affichage) {
  Display* d = XOpenDisplay(affichage.c_str());
  if (!d) return 0;
  unsigned long total = 0;
  Window racine, parent, *enfants = nullptr;
  unsigned int n = 0;
  XQueryTree(d, DefaultRootWindow(d), &racine, &parent, &enfants, &n);
  const Atom icone = XInternAtom(d, "_NET_WM_ICON", False);
  for (unsigned i = 0; i < n; i++) {
    Atom type;
    int format;
    unsigned long nombre, reste;
    unsigned char* donnees = nullptr;
    if (XGetWindowProperty(d, enfants[i], icone, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &nombre, &reste,
                           &donnees) == Success &&
        donnees) {
      total += nombre;
      XFree(donnees);
    }
  }
  if (enfants) XFree(enfants);
  XCloseDisplay(d);
  return total;
}

TEST(Fenetre, BandesCurseurIconeEtFermeture) {
  X_Virtuel x(1920, 1200);
  ASSERT_TRUE(x.Pret());
  Arbre_Test arbre;
  Programme_E2E jeu(PROGRAMME_JEU, arbre, x.Affichage());
  ASSERT_TRUE(jeu.Attendre_Fenetre()) << jeu.Sortie();

  jeu.Deplacer_Souris(100, 100);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Capture image = jeu.Capturer();
  image.Enregistrer(std::string(DOSSIER_CAPTURES) + "/fenetre_1920x1200.png");
  ASSERT_EQ(image.largeur, 1920u);
  ASSERT_EQ(image.hauteur, 1200u);

  // 60-pixel black bands above and below, the 1920 x 1080 picture between them.
  EXPECT_GT(Part_Couleur(image, {0, 0, 1920, 60}, sfBlack, 0), 0.999);
  EXPECT_GT(Part_Couleur(image, {0, 1140, 1920, 60}, sfBlack, 0), 0.999);
  EXPECT_GT(Part_Couleur(image, {0, 60, 1920, 4}, FOND_PROVISOIRE, 2), 0.99);
  EXPECT_GT(Part_Couleur(image, {0, 1136, 1920, 4}, FOND_PROVISOIRE, 2), 0.99);

  // The pointer at raw (100, 100) is (100, 100) in reference pixels, drawn 60 pixels lower.
  EXPECT_LT(Part_Couleur(image, {100, 160, 6, 6}, FOND_PROVISOIRE, 2), 0.5) << "cursor picture at (100, 160)";
  EXPECT_GT(Part_Couleur(image, {100, 100, 6, 6}, FOND_PROVISOIRE, 2), 0.99);

  EXPECT_GE(Taille_Icone(x.Affichage()), 2u + 16 * 16) << "window icon set";

  // The launch splash ignores a close request; the menu honours it.
  jeu.Demander_Fermeture();
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_TRUE(jeu.En_Cours());
  jeu.Touche("space");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  jeu.Demander_Fermeture();
  EXPECT_EQ(jeu.Attendre_Fin(), 0) << jeu.Sortie();
}

TEST(Fenetre, BureauLargeBandesGaucheDroite) {
  X_Virtuel x(2560, 1080);
  ASSERT_TRUE(x.Pret());
  Arbre_Test arbre;
  Programme_E2E jeu(PROGRAMME_JEU, arbre, x.Affichage());
  ASSERT_TRUE(jeu.Attendre_Fenetre()) << jeu.Sortie();
  jeu.Deplacer_Souris(2500, 1000);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Capture image = jeu.Capturer();
  ASSERT_EQ(image.largeur, 2560u);
  EXPECT_GT(Part_Couleur(image, {0, 0, 320, 1080}, sfBlack, 0), 0.999);
  EXPECT_GT(Part_Couleur(image, {2240, 0, 320, 1080}, sfBlack, 0), 0.999);
  EXPECT_GT(Part_Couleur(image, {320, 0, 8, 1080}, FOND_PROVISOIRE, 2), 0.99);
}

}  // namespace

namespace {

TEST(Fenetre, ImagesEtPolicesManquantesNArretentPasLeJeu) {
  X_Virtuel x(1280, 720);
  ASSERT_TRUE(x.Pret());
  Arbre_Test arbre;
  arbre.Detacher("images");
  arbre.Detacher("fonts");
  arbre.Supprimer("images/curseur/curseur3.png");
  arbre.Supprimer("images/Logo/icone.png");
  arbre.Supprimer("fonts/vikingsquad.ttf");
  arbre.Supprimer("fonts/Esphimere.otf");
  Programme_E2E jeu(PROGRAMME_JEU, arbre, x.Affichage());
  ASSERT_TRUE(jeu.Attendre_Fenetre()) << jeu.Sortie();
  const std::string sortie = jeu.Sortie();
  EXPECT_NE(sortie.find(" Impossible de charger l'image ../Vorthalunder/Ressources/images/curseur/curseur3.png"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find(" Impossible de charger l'image ../Vorthalunder/Ressources/images/Logo/icone.png"),
            std::string::npos);
  EXPECT_NE(sortie.find(" Impossible de charger la police ../Vorthalunder/Ressources/fonts/vikingsquad.ttf"),
            std::string::npos);
  // The placeholder cursor (a magenta checker) follows the pointer.
  jeu.Deplacer_Souris(300, 300);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Capture image = jeu.Capturer();
  // Raw (300, 300) is (450, 450) in reference pixels, drawn back at (300, 300) on this desktop.
  EXPECT_GT(Part_Couleur(image, {300, 300, 20, 20}, sfMagenta, 10), 0.2);
  jeu.Touche("space");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  jeu.Demander_Fermeture();
  EXPECT_EQ(jeu.Attendre_Fin(), 0) << jeu.Sortie();
}

}  // namespace
