/*
 * Runs a complete frame loop around a centred title until the phase number changes or the window
 * closes. Its text and background live only for the duration of the call.
 */
#include "shell/ecran_provisoire.h"

#include "plateforme/texte.h"
#include "shell/boucle.h"
#include "shell/formes.h"

void Ecran_Provisoire(Systeme* ptrSysteme, const char* cNom, int iPhase_Suivante, char bFermer_Sur_Demande) {
  // The loop compares against this starting value, so iPhase_Suivante must differ from it for
  // Space to end the screen.
  const int iPhase = ptrSysteme->iPhase_De_Jeu;
  sfText* ptrTitre = sfText_create();
  if (ptrSysteme->ptrPolice_Titre != nullptr) sfText_setFont(ptrTitre, ptrSysteme->ptrPolice_Titre);
  sfText_setCharacterSize(ptrTitre, 90);
  Definir_Texte(ptrTitre, cNom);
  Centrer_Origine_Texte(ptrTitre);
  sfText_setPosition(ptrTitre, sfVector2f{960.f, 500.f});

  sfRectangleShape* rectFond = sfRectangleShape_create();
  sfRectangleShape_setSize(rectFond, sfVector2f{1920.f, 1080.f});
  sfRectangleShape_setFillColor(rectFond, sfColor{12, 16, 38, 255});

  // Without this restart the first fDeltaTime would also count the time spent before the loop.
  sfClock_restart(ptrSysteme->ptrHorloge);
  while (Fenetre_Ouverte(ptrSysteme) && ptrSysteme->iPhase_De_Jeu == iPhase) {
    Debut_Image(ptrSysteme);
    while (Evenement_Suivant(ptrSysteme, bFermer_Sur_Demande)) {
      if (ptrSysteme->scEvent.type == sfEvtKeyPressed && ptrSysteme->scEvent.key.code == sfKeySpace)
        ptrSysteme->iPhase_De_Jeu = iPhase_Suivante;
    }
    sfRenderWindow_clear(ptrSysteme->ptrFenetre, sfBlack);
    sfRenderWindow_drawRectangleShape(ptrSysteme->ptrFenetre, rectFond, nullptr);
    sfRenderWindow_drawText(ptrSysteme->ptrFenetre, ptrTitre, nullptr);
    Fin_Image(ptrSysteme);
  }
  sfText_destroy(ptrTitre);
  sfRectangleShape_destroy(rectFond);
}
