/*
 * Starts the browser opener as a separate process and provides a sleep.
 */
#include "plateforme/processus.h"

#include <chrono>
#include <signal.h>
#include <spawn.h>
#include <thread>

extern char** environ;

int Ouvrir_Page_Web(const char* cAdresse) {
  // Children are not waited for: let the system reap them.
  signal(SIGCHLD, SIG_IGN);
  // The argument array takes non-const pointers, hence a local copy.
  char cProgramme[] = "xdg-open";
  char* tabArguments[] = {cProgramme, const_cast<char*>(cAdresse), nullptr};
  pid_t iPid;
  // Success means the program was launched, not that the page opened.
  return posix_spawnp(&iPid, cProgramme, nullptr, nullptr, tabArguments, environ) == 0 ? 1 : 0;
}

void Attendre_Millisecondes(int iMillisecondes) {
  if (iMillisecondes > 0) std::this_thread::sleep_for(std::chrono::milliseconds(iMillisecondes));
}
