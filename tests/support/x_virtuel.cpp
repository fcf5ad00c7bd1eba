#include "x_virtuel.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

X_Virtuel::X_Virtuel(unsigned largeur, unsigned hauteur) {
  int tube[2];
  if (pipe(tube) != 0) return;
  const std::string ecran = std::to_string(largeur) + "x" + std::to_string(hauteur) + "x24";
  const std::string fd = std::to_string(tube[1]);
  const char* arguments[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", ecran.c_str(),
                             "-nolisten", "tcp", "-noreset", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ) != 0) m_pid = -1;
  posix_spawn_file_actions_destroy(&actions);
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
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    int statut;
    waitpid(m_pid, &statut, 0);
  }
}
