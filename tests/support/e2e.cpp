/*
 * Runs a program as a child process on a given X display and observes it from outside, through its
 * window, its output file and its exit code. Programme_E2E forks in its constructor;
 * Attendre_Fenetre then finds the window, whose identifier Demander_Fermeture needs later, and the
 * input methods each run xdotool to its end. Waiting goes through Attendre_Que, which polls a
 * condition until a deadline. Capturer_Ecran copies the root window into a Capture, and the colour
 * functions measure zones of it, ignoring pixels outside the picture.
 */
#include "e2e.h"

#include "arbre_test.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The steady clock never goes back, so a change of the system time cannot stretch or shorten a
// wait.
double Maintenant() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Depth-first search from the given window down through its children, stopping at the first whose
// name equals the title exactly. Returns 0 when there is none.
Window Chercher_Fenetre(Display* ptrAffichage, Window fenetre, const std::string& titre) {
  char* nom = nullptr;
  if (XFetchName(ptrAffichage, fenetre, &nom) && nom != nullptr) {
    const bool trouve = titre == nom;
    XFree(nom);
    if (trouve) return fenetre;
  }
  Window racine, parent, *enfants = nullptr;
  unsigned int nombre = 0;
  Window resultat = 0;
  if (XQueryTree(ptrAffichage, fenetre, &racine, &parent, &enfants, &nombre)) {
    for (unsigned i = 0; i < nombre && resultat == 0; i++) resultat = Chercher_Fenetre(ptrAffichage, enfants[i], titre);
    if (enfants) XFree(enfants);
  }
  return resultat;
}

}  // namespace

// The condition is tested before the clock, so it runs at least once even with a delay of 0. With
// 0.12 s it is tried at about 0, 50, 100 and 150 ms, so a wait can run past its delay by one pause
// plus the time of the condition.
bool Attendre_Que(double secondes, const std::function<bool()>& condition) {
  const double fin = Maintenant() + secondes;
  while (true) {
    if (condition()) return true;
    if (Maintenant() > fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Rows follow each other with 4 bytes per pixel: in a picture 320 wide, (5, 2) starts at (2 * 320
// + 5) * 4 = 2580. Coordinates must lie inside the picture; the zone functions clip before
// calling.
sfColor Capture::Pixel(unsigned x, unsigned y) const {
  const size_t i = (static_cast<size_t>(y) * largeur + x) * 4;
  return sfColor{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

bool Capture::Enregistrer(const std::string& chemin) const {
  // A width of 0 is what Capturer_Ecran returns when it could not read the screen.
  if (largeur == 0) return false;
  sfImage* ptrImage = sfImage_createFromPixels(largeur, hauteur, pixels.data());
  const bool bon = sfImage_saveToFile(ptrImage, chemin.c_str());
  sfImage_destroy(ptrImage);
  return bon;
}

// Clips pixel by pixel: the zone {-10, 0, 20, 1} gives 10 calls, and one wholly outside gives
// none. Callers therefore count the calls instead of using the zone's area.
static void Parcourir(const Capture& image, Zone zone, const std::function<void(sfColor)>& action) {
  for (int y = zone.y; y < zone.y + zone.hauteur; y++)
    for (int x = zone.x; x < zone.x + zone.largeur; x++)
      if (x >= 0 && y >= 0 && x < static_cast<int>(image.largeur) && y < static_cast<int>(image.hauteur))
        action(image.Pixel(x, y));
}

// All three channels must be close: for black with tolerance 8, (8, 8, 8) counts and (9, 0, 0)
// does not. A zone with no visible pixel gives 0, and alpha is ignored.
double Part_Couleur(const Capture& image, Zone zone, sfColor couleur, int tolerance) {
  long total = 0, proches = 0;
  Parcourir(image, zone, [&](sfColor c) {
    total++;
    if (std::abs(c.r - couleur.r) <= tolerance && std::abs(c.g - couleur.g) <= tolerance &&
        std::abs(c.b - couleur.b) <= tolerance)
      proches++;
  });
  return total ? static_cast<double>(proches) / total : 0.0;
}

sfColor Couleur_Moyenne(const Capture& image, Zone zone) {
  double r = 0, g = 0, b = 0;
  long total = 0;
  Parcourir(image, zone, [&](sfColor c) {
    r += c.r;
    g += c.g;
    b += c.b;
    total++;
  });
  // Avoids dividing by zero for a zone outside the picture; black is then the answer, the same as
  // for a zone that really is black.
  if (total == 0) return sfBlack;
  return sfColor{static_cast<sfUint8>(r / total), static_cast<sfUint8>(g / total), static_cast<sfUint8>(b / total),
                 255};
}

// Only pixels present in both pictures count, so the sizes may differ. Ten pixels of which one
// differs by 30 in red alone give 30 / (10 * 3) = 1.0. With no common pixel the result is 0, as
// for identical zones.
double Difference(const Capture& a, const Capture& b, Zone zone) {
  double somme = 0;
  long total = 0;
  for (int y = zone.y; y < zone.y + zone.hauteur; y++)
    for (int x = zone.x; x < zone.x + zone.largeur; x++) {
      if (x < 0 || y < 0 || x >= static_cast<int>(std::min(a.largeur, b.largeur)) ||
          y >= static_cast<int>(std::min(a.hauteur, b.hauteur)))
        continue;
      const sfColor ca = a.Pixel(x, y), cb = b.Pixel(x, y);
      somme += std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
      total += 3;
    }
  return total ? somme / total : 0.0;
}

// Returns an empty Capture, with width 0, when the display cannot be opened or the image cannot be
// read.
Capture Capturer_Ecran(const std::string& affichage) {
  Capture image;
  Display* ptrAffichage = XOpenDisplay(affichage.c_str());
  if (ptrAffichage == nullptr) return image;
  const Window racine = DefaultRootWindow(ptrAffichage);
  XWindowAttributes attributs;
  XGetWindowAttributes(ptrAffichage, racine, &attributs);
  XImage* ptrImage = XGetImage(ptrAffichage, racine, 0, 0, attributs.width, attributs.height, AllPlanes, ZPixmap);
  if (ptrImage != nullptr) {
    image.largeur = attributs.width;
    image.hauteur = attributs.height;
    image.pixels.resize(static_cast<size_t>(image.largeur) * image.hauteur * 4);
    for (unsigned y = 0; y < image.hauteur; y++)
      for (unsigned x = 0; x < image.largeur; x++) {
        const unsigned long p = XGetPixel(ptrImage, x, y);
        unsigned char* d = &image.pixels[(static_cast<size_t>(y) * image.largeur + x) * 4];
        // The shifts suit a visual with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
        // 0x1E90FF becomes 30, 144, 255.
        d[0] = (p & ptrImage->red_mask) >> 16;
        d[1] = (p & ptrImage->green_mask) >> 8;
        d[2] = (p & ptrImage->blue_mask);
        d[3] = 255;
      }
    XDestroyImage(ptrImage);
  }
  XCloseDisplay(ptrAffichage);
  return image;
}

// Blocks until the program ends. The result is 127 when it could not be started and -1 when a
// signal ended it.
int Executer(const std::vector<std::string>& arguments, const std::string& affichage) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", affichage.c_str(), 1);
    const int nul = open("/dev/null", O_WRONLY);
    // Only standard output is silenced; error messages still reach the test's own output.
    dup2(nul, 1);
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit leaves without running the exit handlers or flushing the stdio buffers the child
    // inherited from the test process.
    _exit(127);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

Programme_E2E::Programme_E2E(const std::string& executable, const Arbre_Test& arbre, const std::string& affichage,
                             const std::vector<std::string>& environnement)
    : m_affichage(affichage), m_sortie(arbre.Racine() + "/sortie.txt") {
  // The child enters the tree's run folder before starting the program, so a relative executable
  // path would be looked up from there. A failed chdir or exec ends the child with 126 or 127,
  // which the parent reads later as an ordinary exit code.
  m_pid = fork();
  if (m_pid == 0) {
    if (chdir(arbre.Execution().c_str()) != 0) _exit(126);
    setenv("DISPLAY", affichage.c_str(), 1);
    // putenv keeps the pointer it is given, hence a copy of each "NAME=value" string.
    for (const auto& variable : environnement) putenv(strdup(variable.c_str()));
    const int sortie = open(m_sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Both streams share one descriptor and thus one file position, so their texts follow each
    // other instead of overwriting.
    dup2(sortie, 1);
    dup2(sortie, 2);
    execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

Programme_E2E::~Programme_E2E() {
  // En_Cours also collects a child that has already ended, so the signal goes only to one still
  // running. The waitpid after it keeps a zombie from staying behind.
  if (En_Cours()) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
}

// An ended child can be collected only once, so its code is stored in m_code and later calls stop
// at the test above waitpid. An end by signal is stored as 128 plus its number: SIGKILL, 9, gives
// 137.
bool Programme_E2E::En_Cours() {
  if (m_pid <= 0) return false;
  if (m_code != -1) return false;
  int statut;
  const pid_t r = waitpid(m_pid, &statut, WNOHANG);
  if (r == 0) return true;
  m_code = WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
  return false;
}

bool Programme_E2E::Attendre_Fenetre(double secondes, const std::string& titre) {
  Display* ptrAffichage = XOpenDisplay(m_affichage.c_str());
  if (ptrAffichage == nullptr) return false;
  // Finding the window is not enough: it must also be mapped, with its parents, before it can take
  // the focus. The search starts again at each try, so a window replaced during startup is
  // followed.
  const bool trouve = Attendre_Que(secondes, [&] {
    m_fenetre = Chercher_Fenetre(ptrAffichage, DefaultRootWindow(ptrAffichage), titre);
    if (m_fenetre == 0) return false;
    XWindowAttributes attributs;
    return XGetWindowAttributes(ptrAffichage, m_fenetre, &attributs) && attributs.map_state == IsViewable;
  });
  XCloseDisplay(ptrAffichage);
  if (trouve) {
    // Keys go to the focused window; without a window manager, give it the focus by hand.
    Executer({"xdotool", "windowfocus", "--sync", std::to_string(m_fenetre)}, m_affichage);
    // A few frames for the first picture to be shown.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }
  return trouve;
}

void Programme_E2E::Touche(const std::string& touche) { Executer({"xdotool", "key", touche}, m_affichage); }
void Programme_E2E::Appuyer(const std::string& touche) { Executer({"xdotool", "keydown", touche}, m_affichage); }
void Programme_E2E::Relacher(const std::string& touche) { Executer({"xdotool", "keyup", touche}, m_affichage); }

void Programme_E2E::Deplacer_Souris(int x, int y) {
  Executer({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}, m_affichage);
}

void Programme_E2E::Clic(int x, int y, int bouton) {
  Executer({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(bouton)},
           m_affichage);
}

// Needs a window found by Attendre_Fenetre; without one, nothing is sent. The program is only
// asked to close, so follow with Attendre_Fin to learn whether it did.
void Programme_E2E::Demander_Fermeture() {
  Display* ptrAffichage = XOpenDisplay(m_affichage.c_str());
  if (ptrAffichage == nullptr || m_fenetre == 0) {
    if (ptrAffichage) XCloseDisplay(ptrAffichage);
    return;
  }
  XEvent evenement;
  memset(&evenement, 0, sizeof evenement);
  evenement.xclient.type = ClientMessage;
  evenement.xclient.window = m_fenetre;
  evenement.xclient.message_type = XInternAtom(ptrAffichage, "WM_PROTOCOLS", False);
  // Format 32 means the data is read as longs: the first names the request, the second is its
  // timestamp.
  evenement.xclient.format = 32;
  evenement.xclient.data.l[0] = static_cast<long>(XInternAtom(ptrAffichage, "WM_DELETE_WINDOW", False));
  evenement.xclient.data.l[1] = CurrentTime;
  XSendEvent(ptrAffichage, m_fenetre, False, NoEventMask, &evenement);
  XFlush(ptrAffichage);
  XCloseDisplay(ptrAffichage);
}

int Programme_E2E::Attendre_Fin(double secondes) {
  // En_Cours stores the exit code as it detects the end; after a timeout m_code still holds -1.
  Attendre_Que(secondes, [&] { return !En_Cours(); });
  return m_code;
}

std::string Programme_E2E::Sortie() const {
  std::ifstream flux(m_sortie);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

bool Programme_E2E::Attendre_Sortie(const std::string& motif, double secondes) const {
  // Rereads the whole file at each try, so text printed before the call matches too.
  return Attendre_Que(secondes, [&] { return Sortie().find(motif) != std::string::npos; });
}
