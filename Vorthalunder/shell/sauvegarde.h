// The three save slots: one binary save file per slot, the save index that sums the slots up
// for the new-game and load screens, and the file that keeps the last captain ID given.
// Every file lies in "../Vorthalunder/Ressources/files/Saves/" and is replaced whole or not at
// all, so a crash or a full disk during a save leaves the previous files as they were.
#pragma once
#include "shell/joueur.h"

struct Liste_Saves {
  char cNom_Capitaine[3][100];
  int iArgent[3];
  Heros* ptrEquipage[3];  // first node of each slot's crew summary (name, civilisation, portrait, level)
  int iNb_Saves;          // slots 0 .. iNb_Saves - 1 hold captains
  char bFichier_Existe[3];
  int iID_Actuel[3];
  int iDernier_ID;
};

// Reads the ID file and the index (making them when they are missing) and tells which slots
// have a save file. Ends the program with code 1 when a missing file cannot be made.
Liste_Saves Lire_Liste_Saves();

// Frees the crew summaries of the record (before it is replaced or dropped).
void Liberer_Liste_Saves(Liste_Saves* ptrListe);

// Rewrites the index with the captain in slot cNum and the ID file. Returns 1 once both are in
// place; 0 when the captain's ID stands in another slot (nothing is written) or when either
// file could not be written (both stay as they were).
int Ecrire_Liste_Saves(Liste_Saves* ptrListe, Joueur* ptrJoueur, char cNum);

// Saves the captain into the slot it keeps, or the first free one for a new captain, and
// updates the index and the ID file. All three files change together or none does. Returns 1
// when the save is on disk.
int Sauvegarder_Partie(Liste_Saves* ptrListe, Joueur* ptrJoueur, char cSlot);

// Loads the slot's save file into the record (crew, header fields, a fresh inventory). A
// missing or damaged file ends the program with code 1.
void Charger_Partie(Joueur* ptrJoueur, char cSlot);
