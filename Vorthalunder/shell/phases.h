// The six game phases and the signature they share.
#pragma once
#include "shell/joueur.h"
#include "shell/systeme.h"

// The values index the function table in main, so a new phase needs an entry at the same rank
// there. The range check in main relies on the first and last names.
enum Phase_De_Jeu {
  PHASE_LANCEMENT_JEU = 0,
  PHASE_MENU = 1,
  PHASE_GESTION = 2,
  PHASE_DONJON = 3,
  PHASE_TUTO = 4,
  PHASE_QUITTER = 5,
};

typedef void (*Fonction_Phase)(Systeme* ptrSysteme, Joueur* ptrJoueur);

void Phase_Lancement_Jeu(Systeme* ptrSysteme, Joueur* ptrJoueur);
void Phase_Menu(Systeme* ptrSysteme, Joueur* ptrJoueur);
void Phase_Gestion(Systeme* ptrSysteme, Joueur* ptrJoueur);
void Phase_Donjon(Systeme* ptrSysteme, Joueur* ptrJoueur);
void Phase_Tuto(Systeme* ptrSysteme, Joueur* ptrJoueur);
void Phase_Quitter(Systeme* ptrSysteme, Joueur* ptrJoueur);
