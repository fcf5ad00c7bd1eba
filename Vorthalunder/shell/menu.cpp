/*
 * Shows the provisional screen titled "Menu", handing it PHASE_GESTION and 1.
 */
#include "shell/ecran_provisoire.h"
#include "shell/phases.h"

void Phase_Menu(Systeme* ptrSysteme, Joueur*) {
  Ecran_Provisoire(ptrSysteme, "Menu", PHASE_GESTION, 1);
}
