/*
 * Forwards the ship phase to Ecran_Provisoire with PHASE_DONJON, ignoring the player.
 */
#include "shell/ecran_provisoire.h"
#include "shell/phases.h"

void Phase_Gestion(Systeme* ptrSysteme, Joueur*) {
  Ecran_Provisoire(ptrSysteme, "Vaisseau", PHASE_DONJON, 0);
}
