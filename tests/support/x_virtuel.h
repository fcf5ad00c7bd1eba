// A virtual X display of its own for one test (Xvfb on a free display number), stopped
// when the object goes. The constructor points this process's DISPLAY at it, so windows
// the test opens in-process appear there too.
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
