// End-to-end driving of a real game program: start it in a test's resource tree on a
// virtual display, wait for its window, send keys and clicks with xdotool (XTEST, to the
// focused window), ask the window to close as a window manager would, take screenshots
// and compare regions.
//
//   X_Virtuel x(1920, 1200);
//   Arbre_Test arbre;
//   Programme_E2E jeu(PROGRAMME_JEU, arbre, x.Affichage());
//   ASSERT_TRUE(jeu.Attendre_Fenetre());
//   jeu.Touche("space");
//   Capture image = jeu.Capturer();          // the whole screen
//   EXPECT_GT(Part_Couleur(image, {0, 0, 1920, 60}, {0, 0, 0}, 8), 0.99);
//   jeu.Demander_Fermeture();
//   EXPECT_EQ(jeu.Attendre_Fin(), 0);
#pragma once
#include <SFML/Graphics.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class Arbre_Test;

// A screenshot: the root window's pixels, RGBA.
struct Capture {
  unsigned largeur = 0;
  unsigned hauteur = 0;
  std::vector<unsigned char> pixels;
  sfColor Pixel(unsigned x, unsigned y) const;
  // Writes a PNG (for a person to look at); returns false when it cannot.
  bool Enregistrer(const std::string& chemin) const;
};

struct Zone {
  int x, y, largeur, hauteur;
};

// Fraction of the zone's pixels within tolerance of the colour (each channel).
double Part_Couleur(const Capture& image, Zone zone, sfColor couleur, int tolerance);
sfColor Couleur_Moyenne(const Capture& image, Zone zone);
// Mean absolute difference per channel between the same zone of two screenshots (0..255).
double Difference(const Capture& a, const Capture& b, Zone zone);

Capture Capturer_Ecran(const std::string& affichage);

// Runs a program (xdotool and the like) to its end on the display; returns its exit code.
int Executer(const std::vector<std::string>& arguments, const std::string& affichage);

class Programme_E2E {
 public:
  Programme_E2E(const std::string& executable, const Arbre_Test& arbre, const std::string& affichage,
                const std::vector<std::string>& environnement = {});
  ~Programme_E2E();
  Programme_E2E(const Programme_E2E&) = delete;
  Programme_E2E& operator=(const Programme_E2E&) = delete;

  bool Attendre_Fenetre(double secondes = 20.0, const std::string& titre = "Vorthalunder");
  void Touche(const std::string& touche);  // xdotool key name: "space", "Escape", "z", "Return"
  void Appuyer(const std::string& touche); // keydown
  void Relacher(const std::string& touche);
  void Deplacer_Souris(int x, int y);
  void Clic(int x, int y, int bouton = 1);
  void Demander_Fermeture();  // WM_DELETE_WINDOW, as a window manager's close button
  Capture Capturer() const { return Capturer_Ecran(m_affichage); }

  // Exit code, or -1 when the program is still running after the delay.
  int Attendre_Fin(double secondes = 10.0);
  bool En_Cours();
  std::string Sortie() const;  // everything it printed on standard output so far
  bool Attendre_Sortie(const std::string& motif, double secondes = 10.0) const;

 private:
  pid_t m_pid = -1;
  int m_code = -1;
  std::string m_affichage;
  std::string m_sortie;
  unsigned long m_fenetre = 0;
};

// Waits while the condition is false, up to the delay; returns the last value.
bool Attendre_Que(double secondes, const std::function<bool()>& condition);
