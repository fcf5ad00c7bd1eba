/*
 * Grows a random dungeon in passes over the grid's top-left n x n square. Three corner seeds
 * spread into rooms, enclosed rooms are dug out and doors join what remains; the layout is redrawn
 * until its room count suits the planet level. Special rooms follow, the start first because the
 * boss and treasure draws are offset from it, and a placement accepts only a room that is still
 * normal. Enemy and decor counts come last, since they depend on the final kinds and sizes. A
 * failed placement leaves the grid half finished, to be grown again from a cleared layout.
 */
#include "dungeon/generation.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Both bounds are inclusive: in the 5 x 5 square, layouts of 10 and of 15 rooms are accepted.
struct Classe_Taille {
  int n;
  int iMin_Salles;
  int iMax_Salles;
};

// By planet level: the square used and the room counts accepted.
const Classe_Taille tabClasses_Taille[3] = {{5, 10, 15}, {6, 15, 30}, {10, 30, 60}};

// Above this sum of frame times a placement gives up and the dungeon is grown anew.
const float BUDGET_PLACEMENT = 5.0f;

// Callers test this before indexing, so a neighbour at row -1 or n is never read.
int Dans_Carre(int iLigne, int iColonne, int n) {
  return iLigne >= 0 && iLigne < n && iColonne >= 0 && iColonne < n;
}

// Outside the square counts as no room.
int Salle_Presente(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int iLigne, int iColonne, int n) {
  return Dans_Carre(iLigne, iColonne, n) && tabSalles_Donjon[iLigne][iColonne].iTaille != 0;
}

int Est_Piege(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int iLigne, int iColonne, int n) {
  return Dans_Carre(iLigne, iColonne, n) && tabSalles_Donjon[iLigne][iColonne].iType == SALLE_PIEGE;
}

// An empty cell is of kind normal too: a room must also have a size.
int Salle_Normale(const Salle_Donjon* ptrSalle) {
  return ptrSalle->iTaille != 0 && ptrSalle->iType == SALLE_NORMALE;
}

// Clears the layout of the whole grid; the counts and the crystal heads stay.
void Vider_Disposition(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON]) {
  for (int i = 0; i < TAILLE_GRILLE_DONJON; i++) {
    for (int j = 0; j < TAILLE_GRILLE_DONJON; j++) {
      Salle_Donjon* ptrSalle = &tabSalles_Donjon[i][j];
      ptrSalle->iTaille = 0;
      ptrSalle->iType = SALLE_NORMALE;
      ptrSalle->iPorte_Haut = 0;
      ptrSalle->iPorte_Bas = 0;
      ptrSalle->iPorte_Droite = 0;
      ptrSalle->iPorte_Gauche = 0;
    }
  }
}

// A candidate of the growth that already holds a room keeps it and draws nothing.
void Faire_Pousser(Salle_Donjon* ptrSalle, int bChoisie) {
  // A chosen cell draws 1 to 3 and surely becomes a room; the others draw 0 to 2, so they stay
  // empty one time in three and cannot be large. A cell left at 0 may be drawn again from another
  // neighbour.
  if (ptrSalle->iTaille != 0) return;
  ptrSalle->iTaille = bChoisie ? rand() % 3 + 1 : rand() % 3;
}

// One sweep, column by column. A room grown to the right or below is reached later in the same
// sweep and spreads in turn; one grown above has already been passed and does not. The limits keep
// i + 1 and j + 1 inside the square, and leave its last row empty.
void Pousser_Salles(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  for (int j = 1; j <= n - 2; j++) {
    for (int i = 0; i <= n - 3; i++) {
      if (tabSalles_Donjon[i][j].iTaille == 0) continue;
      // Picks the one neighbour sure to become a room: 0 right, 1 below, 2 above. On the top row a
      // draw of 2 favours nobody, so the growth can stop there.
      const int k = rand() % 3;
      Faire_Pousser(&tabSalles_Donjon[i][j + 1], k == 0);
      Faire_Pousser(&tabSalles_Donjon[i + 1][j], k == 1);
      if (i > 0) Faire_Pousser(&tabSalles_Donjon[i - 1][j], k == 2);
    }
  }
}

// A room closed in on all eight sides is removed, which keeps the layout made of corridors.
void Creuser_Salles(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  for (int j = 1; j <= n - 2; j++) {
    // Works in place: of two enclosed rooms side by side, removing the first opens the second,
    // which then stays. The eight rooms around a hole form a ring, so the layout is not cut in
    // two. Border cells are skipped because they lack eight neighbours.
    for (int i = 1; i <= n - 2; i++) {
      int bEntouree = 1;
      for (int di = -1; di <= 1 && bEntouree; di++)
        for (int dj = -1; dj <= 1 && bEntouree; dj++)
          if ((di != 0 || dj != 0) && tabSalles_Donjon[i + di][j + dj].iTaille == 0) bEntouree = 0;
      if (bEntouree) tabSalles_Donjon[i][j].iTaille = 0;
    }
  }
}

// Looks only up and left, which meets each pair of neighbours once and sets both sides of the door
// together. It must run after the digging, or doors would lead into removed rooms, and on cleared
// doors, since it never closes one.
void Ouvrir_Portes(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++) {
      if (tabSalles_Donjon[i][j].iTaille == 0) continue;
      if (i > 0 && tabSalles_Donjon[i - 1][j].iTaille != 0) {
        tabSalles_Donjon[i - 1][j].iPorte_Bas = 1;
        tabSalles_Donjon[i][j].iPorte_Haut = 1;
      }
      if (j > 0 && tabSalles_Donjon[i][j - 1].iTaille != 0) {
        tabSalles_Donjon[i][j - 1].iPorte_Droite = 1;
        tabSalles_Donjon[i][j].iPorte_Gauche = 1;
      }
    }
  }
}

int Compter_Salles(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  int iNb_Salles = 0;
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++)
      if (tabSalles_Donjon[i][j].iTaille != 0) iNb_Salles++;
  return iNb_Salles;
}

// The condition must match the one in Placer_Salle_Depart, whose endless draw relies on this
// answer.
int Salle_Depart_Possible(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++)
      if (tabSalles_Donjon[i][j].iTaille == 1 && tabSalles_Donjon[i][j].iType == SALLE_NORMALE) return 1;
  return 0;
}

// Gives the nest the common Placement signature; its draw does not depend on the start room.
int Placer_Nid_Budget(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int, int, int n) {
  return Placer_Salle_Nid(tabSalles_Donjon, n);
}

typedef int (*Placement)(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int iLigne_Depart,
                         int iColonne_Depart, int n);

// Tries a placement until it succeeds; 0 once the budget is spent, even when the attempt that
// spent it succeeded.
int Placer_Sous_Budget(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], Placement ptrPlacer, int iLigne_Depart,
                       int iColonne_Depart, int n, float fPas) {
  float fSomme = 0.0f;
  int bPlacee = 0;
  while (!bPlacee) {
    bPlacee = ptrPlacer(tabSalles_Donjon, iLigne_Depart, iColonne_Depart, n);
    // The step must be positive or an impossible placement would loop for ever. At 1/45 s the
    // budget allows about 225 attempts, at 0.1 s about 50. A room placed by the attempt that
    // overspends stays in the grid until the next Vider_Disposition.
    fSomme += fPas;
    if (fSomme > BUDGET_PLACEMENT) return 0;
  }
  return 1;
}

void Compter_Ennemis_Obstacles(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++) {
      Salle_Donjon* ptrSalle = &tabSalles_Donjon[i][j];
      // Gives 0 to 7 enemies per unit of size: up to 7 in a small room, 21 in a large one. An
      // empty cell is normal with size 0, so the modulo is 1 and the count 0.
      ptrSalle->iNb_Ennemis = ptrSalle->iType == SALLE_NORMALE ? rand() % (7 * ptrSalle->iTaille + 1) : 0;
    }
  }
  // Covers the whole grid, not just the n x n square. The draw runs from 0 to size + 1, thus up to
  // 4 in a large room.
  for (int i = 0; i < TAILLE_GRILLE_DONJON; i++) {
    for (int j = 0; j < TAILLE_GRILLE_DONJON; j++) {
      Salle_Donjon* ptrSalle = &tabSalles_Donjon[i][j];
      ptrSalle->iNb_Obstacles = ptrSalle->iType == SALLE_NORMALE ? rand() % (ptrSalle->iTaille + 2) : 0;
    }
  }
}

}  // namespace

// For n = 5, depart 3 and tirage 4 give 3 + 2 + 2 = 7, which wraps to 2. With the three squares in
// use the shift is at least 2 and stays below n, so the result never equals iDepart.
int Case_Decalee(int iDepart, int iTirage, int n) {
  const float fCase = static_cast<float>(iDepart) + 2.0f + static_cast<float>(iTirage) * 0.5f;
  return static_cast<int>(fCase) % n;
}

float Pas_Budget_Placement(float fDeltaTime) {
  // A NaN frame time fails both comparisons and also takes the fixed step.
  if (fDeltaTime > 0.0f && fDeltaTime <= 0.1f) return fDeltaTime;
  return 1.0f / 45.0f;
}

int Generation_Map_2(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  // The seeds are needed because the sweep starts at column 1 and spreads only from existing
  // rooms: [0][1] is the first it can grow from. Apart from [0][0] and [1][0], column 0 stays
  // empty.
  tabSalles_Donjon[0][0].iTaille = rand() % 3 + 1;
  tabSalles_Donjon[1][0].iTaille = rand() % 3 + 1;
  tabSalles_Donjon[0][1].iTaille = rand() % 3 + 1;
  Pousser_Salles(tabSalles_Donjon, n);
  Creuser_Salles(tabSalles_Donjon, n);
  Ouvrir_Portes(tabSalles_Donjon, n);
  return Compter_Salles(tabSalles_Donjon, n);
}

int Placer_Salle_Depart(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], HeroDonjon* ptrHeroDonjon, int n) {
  // Without this look the draw below would never end on a layout made only of wide and
  // large rooms.
  if (!Salle_Depart_Possible(tabSalles_Donjon, n)) return 0;
  // Draws cells until one fits, so each eligible room has the same chance.
  while (1) {
    const int iLigne = rand() % n;
    const int iColonne = rand() % n;
    Salle_Donjon* ptrSalle = &tabSalles_Donjon[iLigne][iColonne];
    if (ptrSalle->iTaille == 1 && ptrSalle->iType == SALLE_NORMALE) {
      ptrSalle->iType = SALLE_DEPART;
      ptrHeroDonjon->viSalle.x = iLigne;
      ptrHeroDonjon->viSalle.y = iColonne;
      return 1;
    }
  }
}

int Placer_Salle_Boss(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int iLigne_Depart, int iColonne_Depart,
                      int n) {
  const int iLigne = Case_Decalee(iLigne_Depart, rand() % n, n);
  const int iColonne = Case_Decalee(iColonne_Depart, rand() % n, n);
  Salle_Donjon* ptrSalle = &tabSalles_Donjon[iLigne][iColonne];
  if (!Salle_Normale(ptrSalle)) return 0;
  // Changing the kind takes the room out of later draws, which accept normal rooms only. Raising
  // the size to 3 leaves the doors valid, since they depend only on a room being present.
  ptrSalle->iType = SALLE_BOSS;
  ptrSalle->iTaille = 3;
  return 1;
}

int Placer_Salle_Nid(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  const int iLigne = rand() % n;
  const int iColonne = rand() % n;
  Salle_Donjon* ptrSalle = &tabSalles_Donjon[iLigne][iColonne];
  if (!Salle_Normale(ptrSalle)) return 0;
  const int iVoisines = Salle_Presente(tabSalles_Donjon, iLigne + 1, iColonne, n) +
                        Salle_Presente(tabSalles_Donjon, iLigne - 1, iColonne, n) +
                        Salle_Presente(tabSalles_Donjon, iLigne, iColonne + 1, n) +
                        Salle_Presente(tabSalles_Donjon, iLigne, iColonne - 1, n);
  // Requires three of the four side neighbours; diagonals do not count. A corner cell has at most
  // two, and a layout may offer no fitting room at all, which is why the caller bounds the
  // attempts.
  if (iVoisines < 3) return 0;
  ptrSalle->iType = SALLE_NID;
  return 1;
}

int Placer_Salle_Loot(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int iLigne_Depart, int iColonne_Depart,
                      int n) {
  const int iLigne = Case_Decalee(iLigne_Depart, rand() % n, n);
  const int iColonne = Case_Decalee(iColonne_Depart, rand() % n, n);
  Salle_Donjon* ptrSalle = &tabSalles_Donjon[iLigne][iColonne];
  if (!Salle_Normale(ptrSalle)) return 0;
  ptrSalle->iType = SALLE_LOOT;
  ptrSalle->iTaille = 1;
  return 1;
}

int Placer_Salles_Piege(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n) {
  int iNb_Pieges = 0;
  // A try that hits an empty cell, a special room or a room beside another trap is lost, not
  // repeated. Two traps may still touch diagonally.
  for (int t = 0; t < 4; t++) {
    const int iLigne = rand() % n;
    const int iColonne = rand() % n;
    Salle_Donjon* ptrSalle = &tabSalles_Donjon[iLigne][iColonne];
    if (!Salle_Normale(ptrSalle)) continue;
    if (Est_Piege(tabSalles_Donjon, iLigne + 1, iColonne, n) || Est_Piege(tabSalles_Donjon, iLigne - 1, iColonne, n) ||
        Est_Piege(tabSalles_Donjon, iLigne, iColonne + 1, n) || Est_Piege(tabSalles_Donjon, iLigne, iColonne - 1, n))
      continue;
    ptrSalle->iType = SALLE_PIEGE;
    iNb_Pieges++;
  }
  return iNb_Pieges;
}

void Afficher_Plans_Donjon(const Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n, int iNb_Salles_Piege) {
  printf("Plan du donjon (tailles de salles) :\n");
  for (int i = 0; i < n; i++) {
    // Each row takes two lines: the first has a dash above every cell without a top door, the
    // second its size followed by a bar when no right door is open.
    for (int j = 0; j < n; j++) printf(tabSalles_Donjon[i][j].iPorte_Haut ? "  " : "- ");
    printf("\n");
    for (int j = 0; j < n; j++) {
      printf("%d", tabSalles_Donjon[i][j].iTaille);
      printf(tabSalles_Donjon[i][j].iPorte_Droite ? " " : "|");
    }
    printf("\n");
  }
  printf("\n\n");

  printf("Plan du donjon (types de salles) :\n [0]-normale [1]-depart [2]-nid [3]-boss [4]-loot [5]-piege 1\n");
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++) printf("%d ", tabSalles_Donjon[i][j].iType);
    printf("\n");
  }
  printf("\n\n");

  printf("Plan du donjon (nombre d'ennemis par salle) :\n");
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++) printf("%d ", tabSalles_Donjon[i][j].iNb_Ennemis);
    printf("\n");
  }
  printf("\n\n");

  printf("Nombres de pi\xE8ges dans le donjon : %d\n", iNb_Salles_Piege);
}

int Generation_Donjon(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], Expedition* ptrExpedition,
                      HeroDonjon* ptrHeroDonjon, float fDeltaTime) {
  // The level indexes the table directly, so it must be 0, 1 or 2.
  const Classe_Taille scClasse = tabClasses_Taille[ptrExpedition->iNiveau_Planete];
  const int n = scClasse.n;

  int iNb_Salles = 0;
  // Clearing on each turn is required: growth keeps cells that already hold a room, and doors are
  // only ever opened. The count is taken after digging, so it is the final number of rooms.
  do {
    Vider_Disposition(tabSalles_Donjon);
    iNb_Salles = Generation_Map_2(tabSalles_Donjon, n);
  } while (iNb_Salles < scClasse.iMin_Salles || iNb_Salles > scClasse.iMax_Salles);
  printf("\n Nombre de salles du donjon : %d\n", iNb_Salles);

  if (!Placer_Salle_Depart(tabSalles_Donjon, ptrHeroDonjon, n)) return 0;
  const int iLigne_Depart = ptrHeroDonjon->viSalle.x;
  const int iColonne_Depart = ptrHeroDonjon->viSalle.y;
  const float fPas = Pas_Budget_Placement(fDeltaTime);

  if (ptrExpedition->bBoss &&
      !Placer_Sous_Budget(tabSalles_Donjon, Placer_Salle_Boss, iLigne_Depart, iColonne_Depart, n, fPas))
    return 0;
  if (ptrExpedition->bNid &&
      !Placer_Sous_Budget(tabSalles_Donjon, Placer_Nid_Budget, iLigne_Depart, iColonne_Depart, n, fPas))
    return 0;
  if (ptrExpedition->bTresor &&
      !Placer_Sous_Budget(tabSalles_Donjon, Placer_Salle_Loot, iLigne_Depart, iColonne_Depart, n, fPas))
    return 0;
  // Finding no place for a trap is not a failure, unlike the requested rooms above. The count is
  // written only when those have succeeded.
  ptrExpedition->iNb_Salles_Piege = Placer_Salles_Piege(tabSalles_Donjon, n);

  Compter_Ennemis_Obstacles(tabSalles_Donjon, n);
  Afficher_Plans_Donjon(tabSalles_Donjon, n, ptrExpedition->iNb_Salles_Piege);
  return 1;
}
