// A virtual X display of its own for one test (Xvfb on a free display number). The
// constructor points this process's DISPLAY at it, so windows the test opens in-process
// appear there too. The server lives until the test process ends: CSFML keeps an X
// connection open to the last moment, and a server gone before it would fail the exit.
#pragma once
#include <string>
#include <sys/types.h>

class X_Virtuel {
 public:
  X_Virtuel(unsigned largeur = 1920, unsigned hauteur = 1080);
  ~X_Virtuel();
  X_Virtuel(const X_Virtuel&) = delete;
  X_Virtuel& operator=(const X_Virtuel&) = delete;
  const std::string& Affichage() const { return m_affichage; }  // ":N"
  bool Pret() const { return !m_affichage.empty(); }

 private:
  pid_t m_pid = -1;
  std::string m_affichage;
  std::string m_ancien;
  bool m_avait_ancien = false;
};

// One display shared by every in-process window of the test program, made on first use.
X_Virtuel& Ecran_Du_Processus(unsigned largeur = 1920, unsigned hauteur = 1080);
