// A plain screen that stands for a phase still to come: it shows the phase's name and
// passes to the next phase on Space.
#pragma once
#include "shell/systeme.h"

void Ecran_Provisoire(Systeme* ptrSysteme, const char* cNom, int iPhase_Suivante, char bFermer_Sur_Demande);
