// Saves, the save index, the ID file and the preferences are replaced whole or not at all:
// the new content goes to a temporary file in the same folder, which takes the old file's
// place by a rename only once every byte reached the disk.
#pragma once
#include <cstdio>

struct Fichier_Atomique {
  FILE* ptrFichier;     // the temporary file being written, null when it could not be made
  char cChemin[512];    // the file to replace (Windows-1252, as the game spells it)
  char cTemporaire[520];
  char bEcrit;          // 1 once the temporary file is complete and closed
};

// Opens the temporary file for writing ("w" or "wb"); returns it, or null.
FILE* Ouvrir_Fichier_Atomique(Fichier_Atomique* ptrAtomique, const char* cChemin, const char* cMode);

// Flushes, syncs and closes the temporary file. Returns 1 when every write succeeded;
// otherwise removes the temporary file and returns 0.
int Terminer_Fichier_Atomique(Fichier_Atomique* ptrAtomique);

// Puts a completed temporary file in place of the old file. Returns 1 on success.
int Valider_Fichier_Atomique(Fichier_Atomique* ptrAtomique);

// Drops the temporary file (closing it first if needed); the old file stays as it was.
void Abandonner_Fichier_Atomique(Fichier_Atomique* ptrAtomique);
