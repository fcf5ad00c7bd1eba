/*
 * Keeps three save slots as binary files, with a text index that sums them up and a text file for
 * the highest captain ID. Lire_Liste_Saves builds the summary; the saving calls use it to pick and
 * check a slot and to write back the index lines of the other captains. Saving prepares temporary
 * files first and puts them in place afterwards. Loading takes the file into memory, checks its
 * length against the crew count, and only then fills the player record. Crews are linked lists of
 * heap nodes, held by the summary or by the player.
 */
#include "shell/sauvegarde.h"

#include "plateforme/chemin.h"
#include "plateforme/fichier_atomique.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const CHEMIN_ID = "../Vorthalunder/Ressources/files/Saves/ID.txt";
const char* const CHEMIN_INDEX = "../Vorthalunder/Ressources/files/Saves/VorthalunderBaseFichiersSauvegardes.txt";

// The save file: a 60-byte header, the crew count, then 61 bytes per hero. Written and read
// one field at a time in little-endian order, since the layout has no padding.
const int TAILLE_ENTETE = 60;
// The crew count takes bytes 60 to 63, so the first hero starts at byte 64.
const int TAILLE_DEBUT_EQUIPAGE = TAILLE_ENTETE + 4;
// 20 bytes of name, 1 of civilisation, nine 4-byte integers and one 4-byte float: 20 + 1 + 36 + 4
// = 61.
const int TAILLE_HEROS_SAVE = 61;
// Far more heroes than a crew ever holds: a larger count can only come from a damaged file.
const int MAX_HEROS_SAVE = 1000;
// 64 + 61 * 1000 = 61064 bytes; Charger_Partie sizes its buffer from this.
const size_t TAILLE_MAX_SAVE = TAILLE_DEBUT_EQUIPAGE + static_cast<size_t>(TAILLE_HEROS_SAVE) * MAX_HEROS_SAVE;

static_assert(sizeof(float) == 4, "the magnet radius is stored as a 32-bit float");

int Borner(int iValeur, int iMin, int iMax) { return iValeur < iMin ? iMin : (iValeur > iMax ? iMax : iValeur); }

int Emplacement_Valide(int iSlot) { return iSlot >= 0 && iSlot <= 2; }

void Chemin_Save(int iSlot, char* cChemin, size_t iTaille) {
  snprintf(cChemin, iTaille, "../Vorthalunder/Ressources/files/Saves/Sauvegarde%d.bin", iSlot);
}

// Copies at most iTaille - 1 characters and always ends the copy.
void Copier_Borne(char* cCible, size_t iTaille, const char* cSource) {
  // strnlen stops at the limit, so a source that fills its array without a final zero is not read
  // past it. iTaille must be at least 1, since 0 - 1 would wrap to a huge size.
  size_t iLongueur = strnlen(cSource, iTaille - 1);
  memcpy(cCible, cSource, iLongueur);
  cCible[iLongueur] = '\0';
}

// calloc leaves ptrSuivant null, so a new node already ends a list before anything is linked
// behind it. Returns null when memory runs out.
Heros* Nouveau_Heros() { return static_cast<Heros*>(calloc(1, sizeof(Heros))); }

// Frees the given node too, so it must be a heap node, never the scEquipage embedded in a Joueur.
// A null list does nothing.
void Liberer_Heros_Depuis(Heros* ptrHeros) {
  while (ptrHeros != nullptr) {
    // The link is read before the node that holds it is freed.
    Heros* ptrSuivant = ptrHeros->ptrSuivant;
    free(ptrHeros);
    ptrHeros = ptrSuivant;
  }
}

// ---- ID file and index: reading, and making them on the first run

int Ecrire_Fichier_Texte(const char* cChemin, const char* cContenu) {
  Fichier_Atomique scFichier;
  FILE* ptrFichier = Ouvrir_Fichier_Atomique(&scFichier, cChemin, "w");
  if (ptrFichier == nullptr) return 0;
  fputs(cContenu, ptrFichier);
  // The new file is put in place only after it has been finished without error.
  return Terminer_Fichier_Atomique(&scFichier) && Valider_Fichier_Atomique(&scFichier);
}

// Gives 0 both for a file just created and for one that holds no number; the program ends only
// when the missing file cannot be made.
int Lire_Dernier_ID() {
  FILE* ptrFichier = Ouvrir_Fichier(CHEMIN_ID, "r");
  if (ptrFichier == nullptr) {
    printf("Fichier ID introuvable => creation d'un nouveau fichier\n");
    if (!Ecrire_Fichier_Texte(CHEMIN_ID, "0")) {
      // The literal is cut after \xE9 because the following "e" is a hexadecimal digit and would
      // be taken into the escape.
      printf(" Impossible de cr\xE9" "er un nouveau fichier ID...");
      exit(1);
    }
    return 0;
  }
  int iID = 0;
  if (fscanf(ptrFichier, "%d", &iID) != 1) iID = 0;
  fclose(ptrFichier);
  return iID;
}

// Never returns null: a missing index is written with a count of 0 and opened again, and a failure
// there ends the program. The caller closes the file.
FILE* Ouvrir_Index() {
  FILE* ptrFichier = Ouvrir_Fichier(CHEMIN_INDEX, "r");
  if (ptrFichier != nullptr) return ptrFichier;
  printf(" Fichier Base Sauvegarde introuvable\n");
  if (Ecrire_Fichier_Texte(CHEMIN_INDEX, "Nombre_Fichier_Sauvegarde 0\nFIN_FICHIER"))
    ptrFichier = Ouvrir_Fichier(CHEMIN_INDEX, "r");
  if (ptrFichier == nullptr) {
    printf(" Creation du fichier de base Sauvegarde Impossible\n");
    exit(1);
  }
  return ptrFichier;
}

// The count picks slot numbers and file names: anything outside 0..3 is brought back.
int Lire_Nombre_Saves(FILE* ptrFichier) {
  char cMot[255];
  // 254 characters plus the terminating zero fill the 255-byte buffer. Words before the count
  // label are skipped.
  while (fscanf(ptrFichier, "%254s", cMot) == 1) {
    if (strcmp(cMot, "FIN_FICHIER") == 0) return 0;
    if (strcmp(cMot, "Nombre_Fichier_Sauvegarde") == 0) {
      int iNombre = 0;
      if (fscanf(ptrFichier, "%d", &iNombre) != 1) return 0;
      return Borner(iNombre, 0, 3);
    }
  }
  return 0;
}

// Gives 0 when no number follows. A word such as "abc" then stays in the stream for the next read.
int Lire_Entier(FILE* ptrFichier) {
  int iValeur = 0;
  if (fscanf(ptrFichier, "%d", &iValeur) != 1) return 0;
  return iValeur;
}

// Reads one index line as Ecrire_Ligne lays it out: captain name, money, ID, then name,
// civilisation letter, portrait and level for each hero, up to the end marker. Reading starts
// where the previous slot's line stopped, so slots must be read in order from 0.
void Lire_Emplacement(FILE* ptrFichier, Liste_Saves* ptrListe, int iSlot) {
  char cMot[255];
  if (fscanf(ptrFichier, "%254s", cMot) != 1) return;
  Copier_Borne(ptrListe->cNom_Capitaine[iSlot], sizeof ptrListe->cNom_Capitaine[iSlot], cMot);
  ptrListe->iArgent[iSlot] = Lire_Entier(ptrFichier);
  ptrListe->iID_Actuel[iSlot] = Lire_Entier(ptrFichier);

  Heros* ptrDernier = nullptr;
  // The marker is looked for only where a hero's name may stand, which is how a captain without a
  // crew gives an empty list.
  while (fscanf(ptrFichier, "%254s", cMot) == 1 && strcmp(cMot, "END_LINE_HEROE_SAVE") != 0) {
    char cCivilisation[255];
    if (fscanf(ptrFichier, "%254s", cCivilisation) != 1) break;
    Heros* ptrHeros = Nouveau_Heros();
    if (ptrHeros == nullptr) break;
    Copier_Borne(ptrHeros->cNom, sizeof ptrHeros->cNom, cMot);
    ptrHeros->cCivilisation = cCivilisation[0];
    ptrHeros->iPortrait = Lire_Entier(ptrFichier);
    ptrHeros->iNiveau = Lire_Entier(ptrFichier);
    // The first hero becomes the head of the list and later ones go behind the last, which keeps
    // the order of the file.
    if (ptrDernier == nullptr)
      ptrListe->ptrEquipage[iSlot] = ptrHeros;
    else
      ptrDernier->ptrSuivant = ptrHeros;
    ptrDernier = ptrHeros;
  }
}

// ---- Writing the index and the ID file

int ID_Dans_Un_Emplacement(const Liste_Saves* ptrListe, int iID) {
  for (int i = 0; i < 3; i++)
    if (ptrListe->iID_Actuel[i] == iID) return 1;
  return 0;
}

// A captain keeps its slot: its ID may stand in no other one.
int Verifier_Emplacement(const Liste_Saves* ptrListe, const Joueur* ptrJoueur, int iNum) {
  for (int i = 0; i < 3; i++) {
    // The slot being written may hold the captain's own ID, as it does when an existing game is
    // saved again.
    if (i == iNum || ptrListe->iID_Actuel[i] != ptrJoueur->iID) continue;
    printf(" error base_save : \n _Liste_Saves->iID_Actuel[i] = %d, _scJoueur->iID = %d, i = %d, num = %d\n\n",
           ptrListe->iID_Actuel[i], ptrJoueur->iID, i, iNum);
    return 0;
  }
  return 1;
}

// Works out the count for the new index. It stays the same when the captain is already listed,
// when three slots are taken, or when the slot recorded in the player has a save file; otherwise
// it grows by one. With one captain listed and a new one whose slot has no file, 1 becomes 2.
int Nombre_A_Ecrire(const Liste_Saves* ptrListe, const Joueur* ptrJoueur) {
  const int iNb = Borner(ptrListe->iNb_Saves, 0, 3);
  if (ID_Dans_Un_Emplacement(ptrListe, ptrJoueur->iID) || iNb == 3) return iNb;
  if (Emplacement_Valide(ptrJoueur->cNum_Save) && ptrListe->bFichier_Existe[(int)ptrJoueur->cNum_Save]) return iNb;
  return iNb + 1;
}

// Takes the highest of the player's ID and the three listed ones: with 4, 7 and 0 listed and a
// player ID of 5, the ID file receives 7.
int Plus_Grand_ID(const Liste_Saves* ptrListe, const Joueur* ptrJoueur) {
  int iID = ptrJoueur->iID;
  for (int i = 0; i < 3; i++)
    if (ptrListe->iID_Actuel[i] > iID) iID = ptrListe->iID_Actuel[i];
  return iID;
}

// The precision in "%.*s" limits how far a name is read, so a name that fills its array needs no
// final zero. The order of fields and the end marker must match what Lire_Emplacement reads.
void Ecrire_Ligne(FILE* ptrFichier, const char* cNom, int iLongueur_Max, int iArgent, int iID, const Heros* ptrHeros) {
  fprintf(ptrFichier, "%.*s %d %d ", iLongueur_Max, cNom, iArgent, iID);
  for (; ptrHeros != nullptr; ptrHeros = ptrHeros->ptrSuivant)
    fprintf(ptrFichier, "%.*s %c %d %d ", static_cast<int>(sizeof ptrHeros->cNom), ptrHeros->cNom,
            ptrHeros->cCivilisation, ptrHeros->iPortrait, ptrHeros->iNiveau);
  fprintf(ptrFichier, "END_LINE_HEROE_SAVE\n");
}

// Writes the whole index again, with a line for each of the three slots whatever the count says.
// The line of iNum comes from the live player and the others from the summary, so the summary's
// crews must not have been freed yet. The player's scEquipage is only a list head, hence the start
// at its ptrSuivant, while ptrEquipage points straight at the first hero.
int Preparer_Fichier_Index(const Liste_Saves* ptrListe, const Joueur* ptrJoueur, int iNum, Fichier_Atomique* ptrIndex) {
  FILE* ptrFichier = Ouvrir_Fichier_Atomique(ptrIndex, CHEMIN_INDEX, "w");
  if (ptrFichier == nullptr) return 0;
  fprintf(ptrFichier, "Nombre_Fichier_Sauvegarde %d\n", Nombre_A_Ecrire(ptrListe, ptrJoueur));
  for (int i = 0; i < 3; i++) {
    if (i == iNum)
      Ecrire_Ligne(ptrFichier, ptrJoueur->cNom, sizeof ptrJoueur->cNom, ptrJoueur->iArgent, ptrJoueur->iID,
                   ptrJoueur->scEquipage.ptrSuivant);
    else
      Ecrire_Ligne(ptrFichier, ptrListe->cNom_Capitaine[i], sizeof ptrListe->cNom_Capitaine[i], ptrListe->iArgent[i],
                   ptrListe->iID_Actuel[i], ptrListe->ptrEquipage[i]);
  }
  fprintf(ptrFichier, "FIN_FICHIER");
  return Terminer_Fichier_Atomique(ptrIndex);
}

int Preparer_Fichier_ID(const Liste_Saves* ptrListe, const Joueur* ptrJoueur, Fichier_Atomique* ptrID) {
  FILE* ptrFichier = Ouvrir_Fichier_Atomique(ptrID, CHEMIN_ID, "w");
  if (ptrFichier == nullptr) return 0;
  fprintf(ptrFichier, "%d", Plus_Grand_ID(ptrListe, ptrJoueur));
  return Terminer_Fichier_Atomique(ptrID);
}

// Writes both temporary files; keeps them only when both are complete.
int Preparer_Index(const Liste_Saves* ptrListe, const Joueur* ptrJoueur, int iNum, Fichier_Atomique* ptrIndex,
                   Fichier_Atomique* ptrID) {
  // The ID file is prepared even if the index failed, so one run can report both failures.
  const int bIndex = Preparer_Fichier_Index(ptrListe, ptrJoueur, iNum, ptrIndex);
  if (!bIndex) printf("Impossible d'ouvrir le fichier VorthalunderBaseFichiersSauvegardes.txt");
  const int bID = Preparer_Fichier_ID(ptrListe, ptrJoueur, ptrID);
  if (!bID) printf("Impossible d'ouvrir le fichier ID.txt");
  if (bIndex && bID) return 1;
  // Both records are given up here, so after a 0 the callers have only their own save file left to
  // abandon. They clear the records beforehand, since one of them may never have been opened
  // successfully.
  Abandonner_Fichier_Atomique(ptrIndex);
  Abandonner_Fichier_Atomique(ptrID);
  return 0;
}

// Needs both files prepared by Preparer_Index. The index goes first; if that fails, the prepared
// ID file is dropped and the current one is not replaced.
int Mettre_En_Place_Index(Fichier_Atomique* ptrIndex, Fichier_Atomique* ptrID) {
  if (!Valider_Fichier_Atomique(ptrIndex)) {
    printf("Impossible d'ouvrir le fichier VorthalunderBaseFichiersSauvegardes.txt");
    Abandonner_Fichier_Atomique(ptrID);
    return 0;
  }
  if (!Valider_Fichier_Atomique(ptrID)) {
    printf("Impossible d'ouvrir le fichier ID.txt");
    return 0;
  }
  return 1;
}

// ---- The binary save file

void Poser_Int32(unsigned char* ptrOctets, int32_t iValeur) {
  // The shifts work on an unsigned copy, so negative values give the same bytes on any platform.
  // The low byte comes first: 1000 is stored as 232, 3, 0, 0.
  uint32_t uValeur;
  memcpy(&uValeur, &iValeur, 4);
  for (int i = 0; i < 4; i++) ptrOctets[i] = static_cast<unsigned char>(uValeur >> (8 * i));
}

int32_t Prendre_Int32(const unsigned char* ptrOctets) {
  uint32_t uValeur = 0;
  // Each byte is widened to unsigned before the shift, because moving a large top byte within a
  // signed int could overflow. Four bytes of 255 come back as -1.
  for (int i = 0; i < 4; i++) uValeur |= static_cast<uint32_t>(ptrOctets[i]) << (8 * i);
  int32_t iValeur;
  memcpy(&iValeur, &uValeur, 4);
  return iValeur;
}

// Rebuilds the float from its stored bit pattern, not by converting the integer; memcpy does this
// without breaking aliasing rules.
float Prendre_Float32(const unsigned char* ptrOctets) {
  int32_t iBits = Prendre_Int32(ptrOctets);
  float fValeur;
  memcpy(&fValeur, &iBits, 4);
  return fValeur;
}

// A partial write counts as failure, which lets callers chain writes with && and stop at the first
// one that does not fit.
int Ecrire_Octets(FILE* ptrFichier, const void* ptrDonnees, size_t iTaille) {
  return fwrite(ptrDonnees, 1, iTaille, ptrFichier) == iTaille;
}

int Ecrire_Int32(FILE* ptrFichier, int32_t iValeur) {
  unsigned char tabOctets[4];
  Poser_Int32(tabOctets, iValeur);
  return Ecrire_Octets(ptrFichier, tabOctets, 4);
}

int Ecrire_Float32(FILE* ptrFichier, float fValeur) {
  int32_t iBits;
  memcpy(&iBits, &fValeur, 4);
  return Ecrire_Int32(ptrFichier, iBits);
}

// Fixes the header layout that Lire_Entete reads by offset: name at 0, money at 20, 16 zero bytes
// at 24, iValeur_Libre at 40, iRetour_Annonce at 44, slot at 48, ID at 52 and iTutoriel_Termine at
// 56, for 60 bytes in all. Moving a field here means moving its offset there.
int Ecrire_Entete(FILE* ptrFichier, const Joueur* ptrJoueur) {
  // A name of 20 characters fills the field and has no terminating zero.
  char cNom[20] = {0};
  memcpy(cNom, ptrJoueur->cNom, strnlen(ptrJoueur->cNom, sizeof cNom));
  const char cReserve[16] = {0};
  return Ecrire_Octets(ptrFichier, cNom, sizeof cNom) && Ecrire_Int32(ptrFichier, ptrJoueur->iArgent) &&
         Ecrire_Octets(ptrFichier, cReserve, sizeof cReserve) && Ecrire_Int32(ptrFichier, ptrJoueur->iValeur_Libre) &&
         Ecrire_Int32(ptrFichier, ptrJoueur->iRetour_Annonce) &&
         Ecrire_Int32(ptrFichier, static_cast<signed char>(ptrJoueur->cNum_Save)) &&
         Ecrire_Int32(ptrFichier, ptrJoueur->iID) && Ecrire_Int32(ptrFichier, ptrJoueur->iTutoriel_Termine);
}

// The write order sets the offsets used in Lire_Heros: name 0, civilisation 20, portrait 21,
// iID_Equipage 25, the six figures from 29 to 52, iForce_Aimant 53 and fRayon_Aimant 57. A field
// added here also changes TAILLE_HEROS_SAVE.
int Ecrire_Heros(FILE* ptrFichier, const Heros* ptrHeros) {
  const int32_t tabNiveau_Stats[6] = {ptrHeros->iNiveau,     ptrHeros->iVie,     ptrHeros->iStamina,
                                      ptrHeros->iExperience, ptrHeros->iDegats, ptrHeros->iVitesse};
  int bBon = Ecrire_Octets(ptrFichier, ptrHeros->cNom, sizeof ptrHeros->cNom) &&
             Ecrire_Octets(ptrFichier, &ptrHeros->cCivilisation, 1) && Ecrire_Int32(ptrFichier, ptrHeros->iPortrait) &&
             Ecrire_Int32(ptrFichier, ptrHeros->iID_Equipage);
  for (int i = 0; i < 6 && bBon; i++) bBon = Ecrire_Int32(ptrFichier, tabNiveau_Stats[i]);
  return bBon && Ecrire_Int32(ptrFichier, ptrHeros->iForce_Aimant) && Ecrire_Float32(ptrFichier, ptrHeros->fRayon_Aimant);
}

int Preparer_Fichier_Save(Fichier_Atomique* ptrSave, const char* cChemin, Joueur* ptrJoueur) {
  FILE* ptrFichier = Ouvrir_Fichier_Atomique(ptrSave, cChemin, "wb");
  if (ptrFichier == nullptr) return 0;
  // The crew is counted by walking the list, and iNb_Heros is refreshed from the result, so the
  // stored count matches the heroes written after it. Charger_Partie refuses a file where the two
  // disagree.
  int iNb = 0;
  for (const Heros* ptrHeros = ptrJoueur->scEquipage.ptrSuivant; ptrHeros != nullptr; ptrHeros = ptrHeros->ptrSuivant)
    iNb++;
  ptrJoueur->iNb_Heros = iNb;
  int bBon = Ecrire_Entete(ptrFichier, ptrJoueur) && Ecrire_Int32(ptrFichier, iNb);
  for (const Heros* ptrHeros = ptrJoueur->scEquipage.ptrSuivant; ptrHeros != nullptr && bBon;
       ptrHeros = ptrHeros->ptrSuivant)
    bBon = Ecrire_Heros(ptrFichier, ptrHeros);
  if (!bBon) {
    Abandonner_Fichier_Atomique(ptrSave);
    return 0;
  }
  return Terminer_Fichier_Atomique(ptrSave);
}

// Sends a new captain to the first unused slot, so that the filled slots stay contiguous as the
// index count assumes. With one captain in slot 0, asking for empty slot 2 gives 1. A captain
// already listed, or a slot that has a file, keeps the requested number. An invalid slot is passed
// back unchanged for the caller to refuse.
int Choisir_Emplacement(const Liste_Saves* ptrListe, const Joueur* ptrJoueur, int iSlot) {
  if (!Emplacement_Valide(iSlot)) return iSlot;
  const int iNb = Borner(ptrListe->iNb_Saves, 0, 3);
  if (iNb < 3 && !ptrListe->bFichier_Existe[iSlot] && !ID_Dans_Un_Emplacement(ptrListe, ptrJoueur->iID)) return iNb;
  return iSlot;
}

// Does not return, so the checks that call it need no return of their own. The buffer may be null,
// which free accepts.
[[noreturn]] void Save_Illisible(const char* cChemin, unsigned char* ptrOctets) {
  free(ptrOctets);
  printf(" Fichier %s illisible\n", cChemin);
  exit(1);
}

void Lire_Entete(const unsigned char* ptrOctets, Joueur* ptrJoueur, int iSlot) {
  // Clearing first leaves zeros in whatever part of the array lies beyond the 20 stored bytes.
  memset(ptrJoueur->cNom, 0, sizeof ptrJoueur->cNom);
  memcpy(ptrJoueur->cNom, ptrOctets, 20);
  ptrJoueur->iArgent = Prendre_Int32(ptrOctets + 20);
  // Bytes 24 to 39 are the zero block written by Ecrire_Entete and are skipped.
  ptrJoueur->iValeur_Libre = Prendre_Int32(ptrOctets + 40);
  ptrJoueur->iRetour_Annonce = Prendre_Int32(ptrOctets + 44);
  // The slot indexes the summary's tables: one outside 0..2 means the slot the file came from.
  const signed char cSlot = static_cast<signed char>(ptrOctets[48]);
  ptrJoueur->cNum_Save = static_cast<char>(Emplacement_Valide(cSlot) ? cSlot : iSlot);
  ptrJoueur->iID = Prendre_Int32(ptrOctets + 52);
  ptrJoueur->iTutoriel_Termine = Prendre_Int32(ptrOctets + 56);
}

// Returns a detached node that the caller must link or free, or null when memory runs out.
Heros* Lire_Heros(const unsigned char* ptrOctets) {
  Heros* ptrHeros = Nouveau_Heros();
  if (ptrHeros == nullptr) return nullptr;
  memcpy(ptrHeros->cNom, ptrOctets, sizeof ptrHeros->cNom);
  // The stored field may use all 20 bytes without a final zero; the last byte is given up so that
  // the name can be printed as a string.
  ptrHeros->cNom[sizeof ptrHeros->cNom - 1] = '\0';
  ptrHeros->cCivilisation = static_cast<char>(ptrOctets[20]);
  ptrHeros->iPortrait = Prendre_Int32(ptrOctets + 21);
  ptrHeros->iID_Equipage = Prendre_Int32(ptrOctets + 25);
  ptrHeros->iNiveau = Prendre_Int32(ptrOctets + 29);
  ptrHeros->iVie = Prendre_Int32(ptrOctets + 33);
  ptrHeros->iStamina = Prendre_Int32(ptrOctets + 37);
  ptrHeros->iExperience = Prendre_Int32(ptrOctets + 41);
  ptrHeros->iDegats = Prendre_Int32(ptrOctets + 45);
  ptrHeros->iVitesse = Prendre_Int32(ptrOctets + 49);
  ptrHeros->iForce_Aimant = Prendre_Int32(ptrOctets + 53);
  ptrHeros->fRayon_Aimant = Prendre_Float32(ptrOctets + 57);
  return ptrHeros;
}

void Afficher_Partie_Chargee(const Joueur* ptrJoueur) {
  printf("Captain : %s, %d, %d, %d\n\n", ptrJoueur->cNom, ptrJoueur->iArgent, ptrJoueur->iValeur_Libre,
         ptrJoueur->iNb_Heros);
  for (const Heros* ptrHeros = ptrJoueur->scEquipage.ptrSuivant; ptrHeros != nullptr; ptrHeros = ptrHeros->ptrSuivant)
    printf("Hero : %s, %c, %d, %d, %d, %d\n\n", ptrHeros->cNom, ptrHeros->cCivilisation, ptrHeros->iPortrait,
           ptrHeros->iID_Equipage, ptrHeros->iVie, ptrHeros->iStamina);
}

}  // namespace

// Returns a record that owns its crew lists, to be released with Liberer_Liste_Saves. The clearing
// at the start matters: slots beyond the count keep a null crew, a zero ID and an empty name. Save
// files are looked for in all three slots, whatever the index says.
Liste_Saves Lire_Liste_Saves() {
  Liste_Saves scListe;
  memset(&scListe, 0, sizeof scListe);
  scListe.iDernier_ID = Lire_Dernier_ID();
  FILE* ptrFichier = Ouvrir_Index();
  scListe.iNb_Saves = Lire_Nombre_Saves(ptrFichier);
  for (int i = 0; i < scListe.iNb_Saves; i++) Lire_Emplacement(ptrFichier, &scListe, i);
  fclose(ptrFichier);
  for (int i = 0; i < 3; i++) {
    char cChemin[128];
    Chemin_Save(i, cChemin, sizeof cChemin);
    scListe.bFichier_Existe[i] = Fichier_Lisible(cChemin) ? 1 : 0;
  }
  return scListe;
}

void Liberer_Liste_Saves(Liste_Saves* ptrListe) {
  for (int i = 0; i < 3; i++) {
    Liberer_Heros_Depuis(ptrListe->ptrEquipage[i]);
    // Resetting the pointer makes a second call harmless.
    ptrListe->ptrEquipage[i] = nullptr;
  }
}

int Ecrire_Liste_Saves(Liste_Saves* ptrListe, Joueur* ptrJoueur, char cNum) {
  // Both checks come before any file is opened, so a refusal leaves the disk untouched.
  if (!Emplacement_Valide(cNum) || !Verifier_Emplacement(ptrListe, ptrJoueur, cNum)) return 0;
  Fichier_Atomique scIndex, scID;
  memset(&scIndex, 0, sizeof scIndex);
  memset(&scID, 0, sizeof scID);
  if (!Preparer_Index(ptrListe, ptrJoueur, cNum, &scIndex, &scID)) return 0;
  return Mettre_En_Place_Index(&scIndex, &scID);
}

// The slot written can differ from cSlot, since Choisir_Emplacement may move a new captain.
// Neither the summary nor the player's cNum_Save is updated here; iNb_Heros is the one player
// field that changes.
int Sauvegarder_Partie(Liste_Saves* ptrListe, Joueur* ptrJoueur, char cSlot) {
  const int iSlot = Choisir_Emplacement(ptrListe, ptrJoueur, cSlot);
  if (!Emplacement_Valide(iSlot) || !Verifier_Emplacement(ptrListe, ptrJoueur, iSlot)) {
    printf(" Sauvegarde Impossible sur cet emplacement \n (num_save : %d, ID : %d)!!\n", ptrJoueur->cNum_Save,
           ptrJoueur->iID);
    return 0;
  }
  // Every new file is written out before any old one is replaced, the save file first: a
  // failure anywhere leaves the slot, the index and the ID file as they were.
  char cChemin[128];
  Chemin_Save(iSlot, cChemin, sizeof cChemin);
  Fichier_Atomique scSave, scIndex, scID;
  memset(&scSave, 0, sizeof scSave);
  memset(&scIndex, 0, sizeof scIndex);
  memset(&scID, 0, sizeof scID);
  if (!Preparer_Fichier_Save(&scSave, cChemin, ptrJoueur)) {
    printf(" Impossible de creer le Fichier de sauvegarde %s \n", cChemin);
    return 0;
  }
  if (!Preparer_Index(ptrListe, ptrJoueur, iSlot, &scIndex, &scID)) {
    Abandonner_Fichier_Atomique(&scSave);
    return 0;
  }
  if (!Valider_Fichier_Atomique(&scSave)) {
    printf(" Impossible de creer le Fichier de sauvegarde %s \n", cChemin);
    Abandonner_Fichier_Atomique(&scIndex);
    Abandonner_Fichier_Atomique(&scID);
    return 0;
  }
  if (!Mettre_En_Place_Index(&scIndex, &scID)) return 0;
  printf(" Sauvegarde effectue !!\n");
  return 1;
}

void Charger_Partie(Joueur* ptrJoueur, char cSlot) {
  char cChemin[128];
  Chemin_Save(cSlot, cChemin, sizeof cChemin);
  FILE* ptrFichier = Ouvrir_Fichier(cChemin, "rb");
  if (ptrFichier == nullptr) {
    printf(" Fichier %s introuvable\n", cChemin);
    exit(1);
  }
  // The whole file is read and checked before the record changes: a short, long or damaged
  // file never puts half a crew or a wild count into the game.
  unsigned char* ptrOctets = static_cast<unsigned char*>(malloc(TAILLE_MAX_SAVE + 1));
  if (ptrOctets == nullptr) {
    fclose(ptrFichier);
    Save_Illisible(cChemin, nullptr);
  }
  // Asking for one byte more than the largest valid save exposes a longer file: 61065 bytes read
  // can match no allowed count.
  const size_t iTaille = fread(ptrOctets, 1, TAILLE_MAX_SAVE + 1, ptrFichier);
  // The error state has to be taken before fclose, after which the stream can no longer be
  // queried.
  const int bErreur = ferror(ptrFichier);
  fclose(ptrFichier);
  // Fewer than 64 bytes would leave no complete crew count to read.
  if (bErreur || iTaille < static_cast<size_t>(TAILLE_DEBUT_EQUIPAGE)) Save_Illisible(cChemin, ptrOctets);
  const int32_t iNb = Prendre_Int32(ptrOctets + TAILLE_ENTETE);
  // The range is tested before the size, so a negative count never reaches the unsigned
  // multiplication. Three heroes need exactly 64 + 3 * 61 = 247 bytes.
  if (iNb < 0 || iNb > MAX_HEROS_SAVE ||
      iTaille != TAILLE_DEBUT_EQUIPAGE + static_cast<size_t>(iNb) * TAILLE_HEROS_SAVE)
    Save_Illisible(cChemin, ptrOctets);

  Lire_Entete(ptrOctets, ptrJoueur, cSlot);
  Liberer_Liste_Heros(&ptrJoueur->scEquipage);
  // The embedded scEquipage serves as list head, so the first hero is linked like the others.
  Heros* ptrDernier = &ptrJoueur->scEquipage;
  for (int i = 0; i < iNb; i++) {
    // Hero 2, the third one, starts at byte 64 + 2 * 61 = 186.
    Heros* ptrHeros = Lire_Heros(ptrOctets + TAILLE_DEBUT_EQUIPAGE + static_cast<size_t>(i) * TAILLE_HEROS_SAVE);
    if (ptrHeros == nullptr) break;
    ptrDernier->ptrSuivant = ptrHeros;
    ptrDernier = ptrHeros;
  }
  ptrJoueur->iNb_Heros = iNb;
  free(ptrOctets);
  printf("Load Success\n");

  // The save file holds nothing about the expedition, so this part is set up afresh instead of
  // being read.
  Init_Inventaire(&ptrJoueur->scExpedition);
  Afficher_Partie_Chargee(ptrJoueur);
}
