#include "shell/ecran_provisoire.h"
#include "shell/phases.h"

void Phase_Tuto(Systeme* ptrSysteme, Joueur*) {
  Ecran_Provisoire(ptrSysteme, "Tutoriel", PHASE_GESTION, 1);
}
