// The frame loop that every phase and every screen with a loop of its own follows:
//
//   while (Fenetre_Ouverte(ptrSysteme) && <the phase's own condition>) {
//     Debut_Image(ptrSysteme);                      // frame time, mouse in reference pixels
//     while (Evenement_Suivant(ptrSysteme, 1)) {...} // 1 where the phase closes on Closed
//     ...update...
//     sfRenderWindow_clear(ptrSysteme->ptrFenetre, sfBlack);
//     ...draw...
//     Fin_Image(ptrSysteme);                        // cursor last, display
//   }
#pragma once
#include "shell/systeme.h"

// Clock read, restart, fDeltaTime in seconds, mouse position in reference pixels.
void Debut_Image(Systeme* ptrSysteme);

// Polls one pending event into scEvent; returns 0 when there is none. When
// bFermer_Sur_Demande is 1, a Closed event closes the window (the caller still sees it).
int Evenement_Suivant(Systeme* ptrSysteme, char bFermer_Sur_Demande);

// Draws the cursor at the mouse position in the main view, then displays the frame.
void Fin_Image(Systeme* ptrSysteme);

int Fenetre_Ouverte(const Systeme* ptrSysteme);
