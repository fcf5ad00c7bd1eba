/*
 * Writes to a temporary sibling file, then renames it over the target. The calls go Ouvrir, the
 * caller's writes, Terminer, then Valider, or Abandonner to give up; ptrFichier and bEcrit record
 * the stage reached.
 */
#include "plateforme/fichier_atomique.h"

#include "plateforme/chemin.h"

#include <climits>
#include <cstring>
#include <unistd.h>

namespace {
void Supprimer(const char* cChemin) {
  char cSysteme[PATH_MAX];
  if (Chemin_Systeme(cChemin, cSysteme, sizeof cSysteme)) remove(cSysteme);
}
}  // namespace

FILE* Ouvrir_Fichier_Atomique(Fichier_Atomique* ptrAtomique, const char* cChemin, const char* cMode) {
  memset(ptrAtomique, 0, sizeof *ptrAtomique);
  // At most 511 characters pass, so the name with ".tmp" needs 516 bytes and fits cTemporaire.
  if (strlen(cChemin) >= sizeof ptrAtomique->cChemin) return nullptr;
  strcpy(ptrAtomique->cChemin, cChemin);
  snprintf(ptrAtomique->cTemporaire, sizeof ptrAtomique->cTemporaire, "%s.tmp", cChemin);
  ptrAtomique->ptrFichier = Ouvrir_Fichier(ptrAtomique->cTemporaire, cMode);
  return ptrAtomique->ptrFichier;
}

int Terminer_Fichier_Atomique(Fichier_Atomique* ptrAtomique) {
  if (ptrAtomique->ptrFichier == nullptr) return 0;
  FILE* ptrFichier = ptrAtomique->ptrFichier;
  ptrAtomique->ptrFichier = nullptr;
  int bBon = fflush(ptrFichier) == 0 && !ferror(ptrFichier);
  // fflush only hands the data to the system; fsync waits for the disk, which must come before the
  // rename.
  if (bBon) bBon = fsync(fileno(ptrFichier)) == 0;
  // Closes even after an error, to release the stream; a failed close also counts as a failed
  // write.
  if (fclose(ptrFichier) != 0) bBon = 0;
  if (!bBon) {
    Supprimer(ptrAtomique->cTemporaire);
    return 0;
  }
  ptrAtomique->bEcrit = 1;
  return 1;
}

int Valider_Fichier_Atomique(Fichier_Atomique* ptrAtomique) {
  if (!ptrAtomique->bEcrit) return 0;
  char cTemporaire[PATH_MAX], cFinal[PATH_MAX];
  // Cleared first, so a second call returns 0.
  ptrAtomique->bEcrit = 0;
  if (!Chemin_Systeme(ptrAtomique->cTemporaire, cTemporaire, sizeof cTemporaire) ||
      !Chemin_Systeme(ptrAtomique->cChemin, cFinal, sizeof cFinal) || rename(cTemporaire, cFinal) != 0) {
    Supprimer(ptrAtomique->cTemporaire);
    return 0;
  }
  return 1;
}

void Abandonner_Fichier_Atomique(Fichier_Atomique* ptrAtomique) {
  if (ptrAtomique->ptrFichier != nullptr) {
    fclose(ptrAtomique->ptrFichier);
    ptrAtomique->ptrFichier = nullptr;
  }
  // The name is empty when opening refused a path that was too long.
  if (ptrAtomique->cTemporaire[0] != '\0') Supprimer(ptrAtomique->cTemporaire);
  ptrAtomique->bEcrit = 0;
}
