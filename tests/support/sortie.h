// Standard output sent to /dev/null while the object lives, for code that prints a lot
// (generated dungeons print their plans) in loops and benchmarks.
#pragma once
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

class Sortie_Muette {
 public:
  Sortie_Muette() {
    fflush(stdout);
    m_ancienne = dup(STDOUT_FILENO);
    const int iNul = open("/dev/null", O_WRONLY);
    dup2(iNul, STDOUT_FILENO);
    close(iNul);
  }
  ~Sortie_Muette() {
    fflush(stdout);
    dup2(m_ancienne, STDOUT_FILENO);
    close(m_ancienne);
  }
  Sortie_Muette(const Sortie_Muette&) = delete;
  Sortie_Muette& operator=(const Sortie_Muette&) = delete;

 private:
  int m_ancienne;
};
