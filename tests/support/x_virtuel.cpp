#include "x_virtuel.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// Mesa unloads its software GL driver once the last window is gone, and LeakSanitizer then
// reports what the driver held as leaks of an unknown module: keep the driver loaded.
void Garder_Pilote_GL() {
  static void* ptrPilote = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
  (void)ptrPilote;
}
}  // namespace

X_Virtuel::X_Virtuel(unsigned largeur, unsigned hauteur) {
  Garder_Pilote_GL();
  int tube[2];
  if (pipe(tube) != 0) return;
  const std::string ecran = std::to_string(largeur) + "x" + std::to_string(hauteur) + "x24";
  const pid_t parent = getpid();
  m_pid = fork();
  if (m_pid == 0) {
    // The server goes with the test process, whatever way that ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    close(tube[0]);
    const int nul = open("/dev/null", O_WRONLY);
    dup2(nul, 1);
    dup2(nul, 2);
    const std::string fd = std::to_string(tube[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", ecran.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(tube[1]);
  std::string numero;
  pollfd attente{tube[0], POLLIN, 0};
  while (m_pid > 0 && poll(&attente, 1, 10000) > 0) {
    char c;
    if (read(tube[0], &c, 1) != 1 || c == '\n') break;
    numero += c;
  }
  close(tube[0]);
  if (numero.empty()) return;
  m_affichage = ":" + numero;
  if (const char* ancien = getenv("DISPLAY")) {
    m_avait_ancien = true;
    m_ancien = ancien;
  }
  setenv("DISPLAY", m_affichage.c_str(), 1);
}

X_Virtuel::~X_Virtuel() {
  if (m_avait_ancien)
    setenv("DISPLAY", m_ancien.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

X_Virtuel& Ecran_Du_Processus(unsigned largeur, unsigned hauteur) {
  static X_Virtuel x(largeur, hauteur);
  return x;
}
