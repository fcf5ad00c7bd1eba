/*
 * Ends the program with exit code 0 when the quit phase runs.
 */
#include "shell/phases.h"

#include <cstdlib>

void Phase_Quitter(Systeme*, Joueur*) {
  exit(0);
}
