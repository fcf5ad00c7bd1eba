/*
 * Forwards to Ecran_Provisoire with this phase's title; the player goes unused.
 */
#include "shell/ecran_provisoire.h"
#include "shell/phases.h"

void Phase_Donjon(Systeme* ptrSysteme, Joueur*) {
  Ecran_Provisoire(ptrSysteme, "Donjon", PHASE_GESTION, 1);
}
