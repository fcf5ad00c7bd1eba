#include "shell/chargement.h"

#include "plateforme/chemin.h"
#include "plateforme/ressources.h"
#include "plateforme/texte.h"
#include "shell/formes.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

const char* const CHEMIN_ROUE = "../Vorthalunder/Ressources/images/Chargement/Chargement.txt";
const char* const CHEMIN_POLICE_CONSEIL = "../Vorthalunder/Ressources/fonts/vikingsquad.ttf";
const char* const CHEMIN_CONSEILS_FR = "../Vorthalunder/Ressources/files/Conseils_Fr.txt";
const char* const CHEMIN_CONSEILS_EN = "../Vorthalunder/Ressources/files/Conseils_En.txt";

const int TAILLE_CONSEIL_MAX = 149;

// One whitespace-separated token of at most 15 characters into cJeton[16]. A longer token
// is read to its end and handed back empty, so that no piece of it can pass for an advice
// number. Returns 0 at the end of the file.
int Lire_Jeton(FILE* ptrFichier, char* cJeton) {
  if (fscanf(ptrFichier, "%15s", cJeton) != 1) return 0;
  int c = fgetc(ptrFichier);
  if (c != EOF && !isspace(c)) {
    cJeton[0] = '\0';
    while ((c = fgetc(ptrFichier)) != EOF && !isspace(c)) {
    }
  }
  if (c != EOF) ungetc(c, ptrFichier);
  return 1;
}

sfText* Creer_Texte_Conseil(const Ecran_Chargement* ptrChargement) {
  const Systeme* ptrSysteme = ptrChargement->ptrSysteme;
  sfText* ptrTexte = sfText_create();
  if (ptrChargement->ptrPolice_Conseil != nullptr) sfText_setFont(ptrTexte, ptrChargement->ptrPolice_Conseil);
  sfText_setCharacterSize(ptrTexte, 50);
  sfText_setFillColor(ptrTexte, sfWhite);
  sfText_setStyle(ptrTexte, sfTextBold);
  Definir_Texte(ptrTexte, ptrChargement->cConseil);
  Centrer_Origine_Texte(ptrTexte);
  sfText_setPosition(ptrTexte, sfVector2f{0.5f * static_cast<float>(ptrSysteme->scMode_Video.width),
                                          0.75f * static_cast<float>(ptrSysteme->scMode_Video.height)});
  return ptrTexte;
}

}  // namespace

const char* Chemin_Conseils(int iLangue) {
  if (iLangue == 1) return CHEMIN_CONSEILS_FR;
  if (iLangue == 0) return CHEMIN_CONSEILS_EN;
  return nullptr;
}

void Lire_Conseil(char* cConseil, int iNum_Conseil, FILE* ptrFichier) {
  char cCle[12];
  snprintf(cCle, sizeof cCle, "%d", iNum_Conseil);
  cConseil[0] = '\0';
  char cJeton[16];
  while (Lire_Jeton(ptrFichier, cJeton)) {
    if (strcmp(cJeton, cCle) != 0) continue;
    // The advice is the rest of the number's line, with the blank that follows the number.
    int n = 0;
    int c;
    while (n < TAILLE_CONSEIL_MAX && (c = fgetc(ptrFichier)) != EOF && c != '\n') cConseil[n++] = static_cast<char>(c);
    cConseil[n] = '\0';
    // Tables saved on Windows end their lines with "\r\n".
    Retirer_Fin_De_Ligne(cConseil);
    break;
  }
  fclose(ptrFichier);
}

void Lancer_Chargement(Ecran_Chargement* ptrChargement, Systeme* ptrSysteme) {
  ptrChargement->ptrThread = sfThread_create(Thread_Chargement, ptrChargement);

  ptrChargement->fTimer_Anim = 0.f;
  ptrChargement->iAnim_Actuelle = 0;
  ptrChargement->bAfficher_Conseil = 1;
  ptrChargement->ptrSysteme = ptrSysteme;
  ptrChargement->cConseil[0] = '\0';

  memset(&ptrChargement->scSprites, 0, sizeof ptrChargement->scSprites);
  Charger_Animation(&ptrChargement->scSprites, CHEMIN_ROUE);
  for (int i = 0; i < ptrChargement->scSprites.iNb_Sprites; i++)
    sfTexture_setSmooth(ptrChargement->scSprites.ptrTextures[i], sfTrue);
  ptrChargement->ptrPolice_Conseil = Charger_Police(CHEMIN_POLICE_CONSEIL);

  ptrChargement->bEn_Cours.store(1);

  // Drawn here, before the phase's own draws, so a seeded game chooses the same advice.
  ptrChargement->iNum_Conseil = rand() % 8;

  const char* cChemin = Chemin_Conseils(ptrSysteme->iLangue);
  if (cChemin == nullptr) return;
  FILE* ptrFichier = Ouvrir_Fichier(cChemin, "r");
  if (ptrFichier == nullptr) {
    printf("Erreur d'acces au fichier %s\n", cChemin);
    return;
  }
  Lire_Conseil(ptrChargement->cConseil, ptrChargement->iNum_Conseil, ptrFichier);
}

void Thread_Chargement(void* ptrDonnees) {
  Ecran_Chargement* ptrChargement = static_cast<Ecran_Chargement*>(ptrDonnees);
  Systeme* ptrSysteme = ptrChargement->ptrSysteme;
  sfRenderWindow* ptrFenetre = ptrSysteme->ptrFenetre;
  sfText* ptrTexte = Creer_Texte_Conseil(ptrChargement);
  const float x = 0.5f * static_cast<float>(ptrSysteme->scMode_Video.width);
  const float y = 0.4f * static_cast<float>(ptrSysteme->scMode_Video.height);

  // The flag is read before every frame: a load that ends first leaves the window untouched.
  while (ptrChargement->bEn_Cours.load() == 1) {
    sfRenderWindow_setActive(ptrFenetre, sfTrue);
    sfRenderWindow_clear(ptrFenetre, sfBlack);
    if (ptrChargement->bAfficher_Conseil == 1) sfRenderWindow_drawText(ptrFenetre, ptrTexte, nullptr);
    Afficher_Anim(ptrSysteme, ptrChargement->scSprites, x, y, &ptrChargement->fTimer_Anim,
                  &ptrChargement->iAnim_Actuelle, 0);
    sfRenderWindow_display(ptrFenetre);
    sfRenderWindow_setActive(ptrFenetre, sfFalse);
  }

  Detruire_Animation(&ptrChargement->scSprites);
  sfText_destroy(ptrTexte);
  if (ptrChargement->ptrPolice_Conseil != nullptr) sfFont_destroy(ptrChargement->ptrPolice_Conseil);
  ptrChargement->ptrPolice_Conseil = nullptr;
}

void Charger_Sous_Ecran_Chargement(Systeme* ptrSysteme, Ecran_Chargement* ptrChargement,
                                   void (*ptrCharger)(void* ptrDonnees), void* ptrDonnees) {
  Lancer_Chargement(ptrChargement, ptrSysteme);
  sfRenderWindow_setActive(ptrSysteme->ptrFenetre, sfFalse);
  sfThread_launch(ptrChargement->ptrThread);

  ptrCharger(ptrDonnees);

  ptrChargement->bEn_Cours.store(0);
  sfThread_wait(ptrChargement->ptrThread);
  // Inactive then active: the context comes back to the main thread whatever state the
  // thread left it in.
  sfRenderWindow_setActive(ptrSysteme->ptrFenetre, sfFalse);
  sfRenderWindow_setActive(ptrSysteme->ptrFenetre, sfTrue);
  sfThread_destroy(ptrChargement->ptrThread);
  ptrChargement->ptrThread = nullptr;
}
