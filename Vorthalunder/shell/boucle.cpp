/*
 * Holds the steps shared by the frame loops: timing and mouse at the start, events one at a time,
 * cursor and display at the end. Everything passes through the Systeme record, so Debut_Image must
 * run before code that uses the frame time or mouse position.
 */
#include "shell/boucle.h"

void Debut_Image(Systeme* ptrSysteme) {
  // Read before the restart, which sets the clock back to zero.
  ptrSysteme->scTemps_Ecoule = sfClock_getElapsedTime(ptrSysteme->ptrHorloge);
  const sfTime scTemps = sfClock_restart(ptrSysteme->ptrHorloge);
  ptrSysteme->fDeltaTime = static_cast<float>(scTemps.microseconds) / 1000000.f;
  // Two reads, one per axis; the letterbox offset stays in, so the cursor and hit tests agree.
  sfVector2i viBrut;
  viBrut.x = sfMouse_getPositionRenderWindow(ptrSysteme->ptrFenetre).x;
  viBrut.y = sfMouse_getPositionRenderWindow(ptrSysteme->ptrFenetre).y;
  ptrSysteme->viPosition_Souris = Souris_Reference(viBrut, ptrSysteme->fRatio_Souris);
}

int Evenement_Suivant(Systeme* ptrSysteme, char bFermer_Sur_Demande) {
  if (!sfRenderWindow_pollEvent(ptrSysteme->ptrFenetre, &ptrSysteme->scEvent)) return 0;
  if (bFermer_Sur_Demande && ptrSysteme->scEvent.type == sfEvtClosed) sfRenderWindow_close(ptrSysteme->ptrFenetre);
  return 1;
}

void Fin_Image(Systeme* ptrSysteme) {
  // A phase may have drawn with another view; the cursor position is only right in this one.
  sfRenderWindow_setView(ptrSysteme->ptrFenetre, ptrSysteme->ptrVue);
  sfRectangleShape_setPosition(ptrSysteme->rectCurseur,
                               sfVector2f{static_cast<float>(ptrSysteme->viPosition_Souris.x),
                                          static_cast<float>(ptrSysteme->viPosition_Souris.y)});
  sfRenderWindow_drawRectangleShape(ptrSysteme->ptrFenetre, ptrSysteme->rectCurseur, nullptr);
  sfRenderWindow_display(ptrSysteme->ptrFenetre);
}

int Fenetre_Ouverte(const Systeme* ptrSysteme) {
  return sfRenderWindow_isOpen(ptrSysteme->ptrFenetre) ? 1 : 0;
}
