#include "shell/preferences.h"

#include "plateforme/chemin.h"
#include "plateforme/fichier_atomique.h"

#include <cstdio>

namespace {

const char* const CHEMIN_PREFERENCES = "../Vorthalunder/Ressources/files/preferences_systeme.txt";
const int tabDefauts[3] = {0, 50, 50};

int Borner(int iValeur, int iMin, int iMax) { return iValeur < iMin ? iMin : (iValeur > iMax ? iMax : iValeur); }

// Missing or unreadable fields keep their defaults; values are brought into range, since the
// language indexes two-entry text tables and the volumes feed the audio gains and the knobs.
void Lire_Preferences(FILE* ptrFichier, Systeme* ptrSysteme) {
  int tabValeurs[3] = {tabDefauts[0], tabDefauts[1], tabDefauts[2]};
  for (int i = 0; i < 3; i++) {
    int iValeur;
    if (fscanf(ptrFichier, "%d\n", &iValeur) != 1) break;
    tabValeurs[i] = iValeur;
  }
  ptrSysteme->iLangue = tabValeurs[0] == 1 ? 1 : 0;
  ptrSysteme->iVolume_Musique = Borner(tabValeurs[1], 0, 100);
  ptrSysteme->iVolume_Son = Borner(tabValeurs[2], 0, 100);
}

int Ecrire_Preferences(int iLangue, int iMusique, int iSon) {
  Fichier_Atomique scFichier;
  FILE* ptrFichier = Ouvrir_Fichier_Atomique(&scFichier, CHEMIN_PREFERENCES, "w");
  if (ptrFichier == nullptr) return 0;
  fprintf(ptrFichier, "%d\n", iLangue);
  fprintf(ptrFichier, "%d\n", iMusique);
  fprintf(ptrFichier, "%d\n", iSon);
  return Terminer_Fichier_Atomique(&scFichier) && Valider_Fichier_Atomique(&scFichier);
}

}  // namespace

void Charger_Preferences(Systeme* ptrSysteme) {
  // The file is read, and written with the defaults only when it cannot be opened; a file
  // that can be written but still not read is tried once more, never in a loop.
  for (int iEssai = 0; iEssai < 2; iEssai++) {
    FILE* ptrFichier = Ouvrir_Fichier(CHEMIN_PREFERENCES, "r");
    if (ptrFichier != nullptr) {
      Lire_Preferences(ptrFichier, ptrSysteme);
      fclose(ptrFichier);
      return;
    }
    if (iEssai == 1) break;
    printf(" Impossible de charger les preference systemes...\n Creation d'un nouveau fichier!\n");
    if (!Ecrire_Preferences(tabDefauts[0], tabDefauts[1], tabDefauts[2])) {
      printf(" Impossible de sauvegarder les preference systemes...\n");
      break;
    }
  }
  ptrSysteme->iLangue = tabDefauts[0];
  ptrSysteme->iVolume_Musique = tabDefauts[1];
  ptrSysteme->iVolume_Son = tabDefauts[2];
}

void Sauvegarder_Preferences(Systeme* ptrSysteme) {
  if (!Ecrire_Preferences(ptrSysteme->iLangue, ptrSysteme->iVolume_Musique, ptrSysteme->iVolume_Son))
    printf(" Impossible de sauvegarder les preference systemes...\n");
}
