/*
 * Shows the provisional screen with the game's title, handing it PHASE_MENU and 0.
 */
#include "shell/ecran_provisoire.h"
#include "shell/phases.h"

void Phase_Lancement_Jeu(Systeme* ptrSysteme, Joueur*) {
  Ecran_Provisoire(ptrSysteme, "Vorthalunder", PHASE_MENU, 0);
}
