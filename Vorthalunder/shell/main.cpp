/*
 * Clears and initialises the system record, clears the player record, then calls one phase
 * function per turn while the window stays open. The phases share both records, and iPhase_De_Jeu
 * picks the function.
 */
#include "shell/boucle.h"
#include "shell/phases.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main() {
  // Diagnostics reach the terminal line by line, even through a pipe.
  setvbuf(stdout, nullptr, _IOLBF, 0);

  srand(static_cast<unsigned int>(time(nullptr)));

  static Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  Init_Systeme(&scSysteme);

  static Joueur scJoueur;
  memset(&scJoueur, 0, sizeof scJoueur);

  // Entries must stand in the order of the Phase_De_Jeu values, which index this table.
  const Fonction_Phase ptrPhases_De_Jeu[6] = {Phase_Lancement_Jeu, Phase_Menu, Phase_Gestion,
                                              Phase_Donjon,        Phase_Tuto, Phase_Quitter};

  while (Fenetre_Ouverte(&scSysteme)) {
    const int iPhase = scSysteme.iPhase_De_Jeu;
    // A number such as -1 or 6 ends the loop instead of indexing outside the table.
    if (iPhase < PHASE_LANCEMENT_JEU || iPhase > PHASE_QUITTER) break;
    ptrPhases_De_Jeu[iPhase](&scSysteme, &scJoueur);
  }
  return 0;
}
