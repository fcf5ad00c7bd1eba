// Dungeon generation: the grown layout and its doors, the special rooms, the counts, the
// printed plans, the order of the random draws, and the two ways a generation could once
// fail to end (a layout without a small room, a placement budget that never runs out).
#include "dungeon/generation.h"

#include <gtest/gtest.h>

#include "sortie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

typedef Salle_Donjon Grille[TAILLE_GRILLE_DONJON][TAILLE_GRILLE_DONJON];


const int TAILLES[3] = {5, 6, 10};
const int MIN_SALLES[3] = {10, 15, 30};
const int MAX_SALLES[3] = {15, 30, 60};

struct Donjon {
  Grille tab;
  Expedition scExpedition;
  HeroDonjon scHero;
  int iAppels;  // calls of Generation_Donjon until it returned 1
};

// As the dungeon phase does: zero everything once, then call until the dungeon is complete.
void Generer(Donjon* ptrDonjon, unsigned iGraine, int iNiveau, char bBoss, char bNid, char bTresor,
             float fDeltaTime) {
  memset(ptrDonjon, 0, sizeof *ptrDonjon);
  ptrDonjon->scExpedition.iNiveau_Planete = iNiveau;
  ptrDonjon->scExpedition.bBoss = bBoss;
  ptrDonjon->scExpedition.bNid = bNid;
  ptrDonjon->scExpedition.bTresor = bTresor;
  srand(iGraine);
  Sortie_Muette muette;
  int bFini = 0;
  while (!bFini && ptrDonjon->iAppels < 1000) {
    ptrDonjon->iAppels++;
    bFini = Generation_Donjon(ptrDonjon->tab, &ptrDonjon->scExpedition, &ptrDonjon->scHero, fDeltaTime);
  }
  if (!bFini) ptrDonjon->iAppels = -1;
}

// One call of Generation_Donjon, its plans left unprinted.
int Un_Appel(Donjon* ptrDonjon, float fDeltaTime) {
  Sortie_Muette muette;
  return Generation_Donjon(ptrDonjon->tab, &ptrDonjon->scExpedition, &ptrDonjon->scHero, fDeltaTime);
}

int Salle(const Grille& tab, int i, int j) {
  return i >= 0 && j >= 0 && i < TAILLE_GRILLE_DONJON && j < TAILLE_GRILLE_DONJON && tab[i][j].iTaille != 0;
}

int Voisines(const Grille& tab, int i, int j, int n) {
  auto dans = [n](int a, int b) { return a >= 0 && b >= 0 && a < n && b < n; };
  int v = 0;
  if (dans(i + 1, j) && Salle(tab, i + 1, j)) v++;
  if (dans(i - 1, j) && Salle(tab, i - 1, j)) v++;
  if (dans(i, j + 1) && Salle(tab, i, j + 1)) v++;
  if (dans(i, j - 1) && Salle(tab, i, j - 1)) v++;
  return v;
}

// Offsets of the boss and treasure rooms from the start room, modulo n: 2 to 2 + (n - 1) / 2.
bool Decalage_Permis(int iDepart, int iCase, int n) {
  const int d = ((iCase - iDepart) % n + n) % n;
  return d >= 2 && d <= 2 + (n - 1) / 2;
}

// The first broken rule of a complete dungeon, or "" when it keeps them all.
std::string Defaut(const Donjon& d, int iNiveau) {
  std::ostringstream m;
  const int n = TAILLES[iNiveau];
  const Expedition& e = d.scExpedition;
  int iSalles = 0, iDeparts = 0, iBoss = 0, iNids = 0, iLoots = 0, iPieges = 0;
  for (int i = 0; i < TAILLE_GRILLE_DONJON; i++) {
    for (int j = 0; j < TAILLE_GRILLE_DONJON; j++) {
      const Salle_Donjon& s = d.tab[i][j];
      const bool bCarre = i < n && j < n;
      if (s.iTaille != 0 && (!bCarre || i == n - 1)) m << "room outside the square at " << i << "," << j << "; ";
      if (s.iTaille < 0 || s.iTaille > 3) m << "size " << s.iTaille << " at " << i << "," << j << "; ";
      if (s.iPorte_Haut != Salle(d.tab, i, j) * Salle(d.tab, i - 1, j) ||
          s.iPorte_Bas != Salle(d.tab, i, j) * Salle(d.tab, i + 1, j) ||
          s.iPorte_Gauche != Salle(d.tab, i, j) * Salle(d.tab, i, j - 1) ||
          s.iPorte_Droite != Salle(d.tab, i, j) * Salle(d.tab, i, j + 1))
        m << "doors of " << i << "," << j << "; ";
      if (s.iTaille == 0 && s.iType != SALLE_NORMALE) m << "kind without a room at " << i << "," << j << "; ";
      if (s.iTaille != 0) iSalles++;
      switch (s.iType) {
        case SALLE_NORMALE:
          if (bCarre && s.iNb_Ennemis > 7 * s.iTaille) m << "enemies at " << i << "," << j << "; ";
          if (s.iNb_Ennemis < 0 || s.iNb_Obstacles < 0 || s.iNb_Obstacles > s.iTaille + 1)
            m << "counts at " << i << "," << j << "; ";
          break;
        case SALLE_DEPART:
          iDeparts++;
          if (s.iTaille != 1 || d.scHero.viSalle.x != i || d.scHero.viSalle.y != j) m << "start room; ";
          break;
        case SALLE_BOSS:
          iBoss++;
          if (s.iTaille != 3 || !Decalage_Permis(d.scHero.viSalle.x, i, n) || !Decalage_Permis(d.scHero.viSalle.y, j, n))
            m << "boss room at " << i << "," << j << "; ";
          break;
        case SALLE_LOOT:
          iLoots++;
          if (s.iTaille != 1 || !Decalage_Permis(d.scHero.viSalle.x, i, n) || !Decalage_Permis(d.scHero.viSalle.y, j, n))
            m << "treasure room at " << i << "," << j << "; ";
          break;
        case SALLE_NID:
          iNids++;
          if (Voisines(d.tab, i, j, n) < 3) m << "nest with " << Voisines(d.tab, i, j, n) << " neighbours; ";
          break;
        case SALLE_PIEGE:
          iPieges++;
          if ((i + 1 < n && d.tab[i + 1][j].iType == SALLE_PIEGE) || (j + 1 < n && d.tab[i][j + 1].iType == SALLE_PIEGE))
            m << "neighbouring traps at " << i << "," << j << "; ";
          break;
        default:
          m << "kind " << s.iType << "; ";
      }
      if (s.iType != SALLE_NORMALE && (s.iNb_Ennemis != 0 || s.iNb_Obstacles != 0))
        m << "counts in a special room at " << i << "," << j << "; ";
    }
  }
  if (iSalles < MIN_SALLES[iNiveau] || iSalles > MAX_SALLES[iNiveau]) m << iSalles << " rooms; ";
  if (iDeparts != 1) m << iDeparts << " start rooms; ";
  if (iBoss != (e.bBoss ? 1 : 0)) m << iBoss << " boss rooms; ";
  if (iNids != (e.bNid ? 1 : 0)) m << iNids << " nests; ";
  if (iLoots != (e.bTresor ? 1 : 0)) m << iLoots << " treasure rooms; ";
  if (iPieges != e.iNb_Salles_Piege || iPieges > 4) m << iPieges << " traps for " << e.iNb_Salles_Piege << "; ";
  return m.str();
}

// ---------------------------------------------------------------------------------------
// Many seeds, every level and every combination of the planet's traits.

class Donjon_Genere : public ::testing::TestWithParam<int> {};

TEST_P(Donjon_Genere, ReglesTenuesSurDeNombreusesGraines) {
  const int iNiveau = GetParam();
  std::unique_ptr<Donjon> d(new Donjon);
  std::unique_ptr<Donjon> bis(new Donjon);
  int iLignes_Max = 0, iColonnes_Max = 0, iTailles[4] = {0, 0, 0, 0};
  for (int iTraits = 0; iTraits < 8; iTraits++) {
    const char bBoss = iTraits & 1, bNid = (iTraits >> 1) & 1, bTresor = (iTraits >> 2) & 1;
    for (unsigned iGraine = 1; iGraine <= 150; iGraine++) {
      const float fDeltaTime = (iGraine % 2) ? 1.0f / 45.0f : 0.016f;
      Generer(d.get(), iGraine * 7919u + iTraits, iNiveau, bBoss, bNid, bTresor, fDeltaTime);
      ASSERT_GT(d->iAppels, 0) << "seed " << iGraine * 7919u + iTraits << " traits " << iTraits;
      const std::string defaut = Defaut(*d, iNiveau);
      ASSERT_EQ(defaut, "") << "seed " << iGraine * 7919u + iTraits << " traits " << iTraits;
      for (int i = 0; i < TAILLE_GRILLE_DONJON; i++)
        for (int j = 0; j < TAILLE_GRILLE_DONJON; j++)
          if (d->tab[i][j].iTaille) {
            iLignes_Max = std::max(iLignes_Max, i);
            iColonnes_Max = std::max(iColonnes_Max, j);
            iTailles[d->tab[i][j].iTaille]++;
          }

      // The same seed and the same frame time make the same dungeon, to the byte.
      if (iGraine % 10 == 0) {
        Generer(bis.get(), iGraine * 7919u + iTraits, iNiveau, bBoss, bNid, bTresor, fDeltaTime);
        EXPECT_EQ(memcmp(d->tab, bis->tab, sizeof d->tab), 0) << "seed " << iGraine;
        EXPECT_EQ(d->scExpedition.iNb_Salles_Piege, bis->scExpedition.iNb_Salles_Piege);
        EXPECT_EQ(d->scHero.viSalle.x, bis->scHero.viSalle.x);
        EXPECT_EQ(d->scHero.viSalle.y, bis->scHero.viSalle.y);
        EXPECT_EQ(d->iAppels, bis->iAppels);
      }
    }
  }
  // The last row of the square stays empty and the columns reach its right edge.
  EXPECT_EQ(iLignes_Max, TAILLES[iNiveau] - 2);
  EXPECT_EQ(iColonnes_Max, TAILLES[iNiveau] - 1);
  EXPECT_GT(iTailles[1], 0);
  EXPECT_GT(iTailles[2], 0);
  EXPECT_GT(iTailles[3], 0);
}

INSTANTIATE_TEST_SUITE_P(Niveaux, Donjon_Genere, ::testing::Values(0, 1, 2));

// ---------------------------------------------------------------------------------------
// Order of the draws: the three seeds, then the growth of column 1 (right, below, above; the
// above candidate of row 0 skipped; a candidate already holding a room draws nothing).
// Column 0 and the cells next to it are never hollowed, so their grown sizes are final.

TEST(Generation_Map, TiragesDesPremieresSallesDansLOrdre) {
  Grille tab;
  for (unsigned iGraine = 1; iGraine <= 300; iGraine++) {
    srand(iGraine);
    int r[12];
    for (int& x : r) x = rand();
    memset(tab, 0, sizeof tab);
    srand(iGraine);
    Generation_Map_2(tab, 5);

    EXPECT_EQ(tab[0][0].iTaille, r[0] % 3 + 1);
    EXPECT_EQ(tab[1][0].iTaille, r[1] % 3 + 1);
    EXPECT_EQ(tab[0][1].iTaille, r[2] % 3 + 1);
    // (0,1): k, then right (0,2), below (1,1), nothing above row 0.
    const int k = r[3] % 3;
    // (0,2) left empty here may still grow later as the room above (1,2).
    const int iTaille_02 = k == 0 ? r[4] % 3 + 1 : r[4] % 3;
    if (iTaille_02 != 0) {
      EXPECT_EQ(tab[0][2].iTaille, iTaille_02) << "seed " << iGraine;
    }
    EXPECT_EQ(tab[1][1].iTaille, k == 1 ? r[5] % 3 + 1 : r[5] % 3) << "seed " << iGraine;
    if (tab[1][1].iTaille != 0) {
      // (1,1): k, right (1,2) drawn, below (2,1) drawn, above (0,1) already a room.
      const int k2 = r[6] % 3;
      EXPECT_EQ(tab[2][1].iTaille, k2 == 1 ? r[8] % 3 + 1 : r[8] % 3) << "seed " << iGraine;
    }
    EXPECT_EQ(tab[2][0].iTaille, 0);
    EXPECT_EQ(tab[4][0].iTaille + tab[4][1].iTaille + tab[4][2].iTaille + tab[4][3].iTaille + tab[4][4].iTaille, 0);
  }
}

// A candidate that already holds a room keeps its size and draws nothing: with (0,2) there
// before the growth, the draw after k goes to the room below.
TEST(Generation_Map, CandidatDejaOccupeNeTirePas) {
  Grille tab;
  for (unsigned iGraine = 1; iGraine <= 100; iGraine++) {
    srand(iGraine);
    int r[6];
    for (int& x : r) x = rand();
    memset(tab, 0, sizeof tab);
    tab[0][2].iTaille = 2;
    srand(iGraine);
    Generation_Map_2(tab, 5);
    const int k = r[3] % 3;
    EXPECT_EQ(tab[0][2].iTaille, 2);
    EXPECT_EQ(tab[1][1].iTaille, k == 1 ? r[4] % 3 + 1 : r[4] % 3) << "seed " << iGraine;
  }
}

// Hollowing works in place: on a square whose rows 0 to n-2 are full (nothing left to grow),
// a cell emptied earlier keeps its neighbours in the sweep from being emptied.
TEST(Generation_Map, CreusageSurPlace) {
  Grille tab;
  memset(tab, 0, sizeof tab);
  for (int i = 0; i <= 4; i++)
    for (int j = 0; j < 6; j++) tab[i][j].iTaille = 2;
  srand(3);
  const int iNb = Generation_Map_2(tab, 6);
  const char* attendu[6] = {"111111", "101011", "111111", "101011", "111111", "000000"};
  for (int i = 0; i < 6; i++)
    for (int j = 0; j < 6; j++)
      EXPECT_EQ(tab[i][j].iTaille != 0, attendu[i][j] == '1') << i << "," << j;
  EXPECT_EQ(iNb, 26);
  EXPECT_EQ(tab[0][1].iPorte_Bas, 0);
  EXPECT_EQ(tab[1][0].iPorte_Droite, 0);
  EXPECT_EQ(tab[1][2].iPorte_Gauche, 0);
  EXPECT_EQ(tab[1][2].iPorte_Droite, 0);
  EXPECT_EQ(tab[1][4].iPorte_Droite, 1);
  EXPECT_EQ(tab[4][5].iPorte_Bas, 0);
}

// A room whose eight neighbours all hold rooms is hollowed, and a cell hollowed earlier in
// the sweep no longer counts as a neighbour: no grown layout keeps such a room.
TEST(Generation_Map, AucuneSalleEntoureeDeHuitSalles) {
  Grille tab;
  int iCreusees = 0;
  for (int n : {5, 6, 10}) {
    for (unsigned iGraine = 1; iGraine <= 400; iGraine++) {
      memset(tab, 0, sizeof tab);
      srand(iGraine);
      const int iNb = Generation_Map_2(tab, n);
      int iCompte = 0;
      for (int i = 0; i < TAILLE_GRILLE_DONJON; i++)
        for (int j = 0; j < TAILLE_GRILLE_DONJON; j++) iCompte += tab[i][j].iTaille != 0;
      EXPECT_EQ(iNb, iCompte);
      for (int i = 1; i <= n - 2; i++)
        for (int j = 1; j <= n - 2; j++) {
          int v = 0;
          for (int di = -1; di <= 1; di++)
            for (int dj = -1; dj <= 1; dj++) v += (di || dj) && tab[i + di][j + dj].iTaille != 0;
          if (v == 8) {
            EXPECT_EQ(tab[i][j].iTaille, 0) << "n " << n << " seed " << iGraine << " cell " << i << "," << j;
            iCreusees++;
          }
        }
    }
  }
  EXPECT_GT(iCreusees, 0) << "some layouts are hollowed";
}

// Enemy counts over the square, then decor counts over all 100 cells, one draw per cell of
// kind normal (empty cells included; the other kinds keep 0), after the trap rooms:
// replayed from the same seed.
TEST(Generation_Donjon, ComptesTiresCaseParCase) {
  for (int iNiveau : {0, 2}) {
    const int n = TAILLES[iNiveau];
    for (unsigned iGraine = 1; iGraine <= 40; iGraine++) {
      std::unique_ptr<Donjon> d(new Donjon);
      memset(d.get(), 0, sizeof *d);
      d->scExpedition.iNiveau_Planete = iNiveau;
      srand(iGraine);
      int bFini;
      {
        Sortie_Muette muette;
        bFini = Generation_Donjon(d->tab, &d->scExpedition, &d->scHero, 1.0f / 45.0f);
      }
      if (!bFini) continue;  // a layout without a small room: nothing counted
      const int iApres = rand();

      Grille tab;
      HeroDonjon h;
      memset(&h, 0, sizeof h);
      srand(iGraine);
      int iNb;
      do {
        memset(tab, 0, sizeof tab);
        iNb = Generation_Map_2(tab, n);
      } while (iNb < MIN_SALLES[iNiveau] || iNb > MAX_SALLES[iNiveau]);
      ASSERT_EQ(Placer_Salle_Depart(tab, &h, n), 1);
      Placer_Salles_Piege(tab, n);
      for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
          if (tab[i][j].iType == SALLE_NORMALE) tab[i][j].iNb_Ennemis = rand() % (7 * tab[i][j].iTaille + 1);
        }
      for (int i = 0; i < TAILLE_GRILLE_DONJON; i++)
        for (int j = 0; j < TAILLE_GRILLE_DONJON; j++) {
          if (tab[i][j].iType == SALLE_NORMALE) tab[i][j].iNb_Obstacles = rand() % (tab[i][j].iTaille + 2);
        }
      EXPECT_EQ(memcmp(tab, d->tab, sizeof tab), 0) << "level " << iNiveau << " seed " << iGraine;
      EXPECT_EQ(rand(), iApres) << "level " << iNiveau << " seed " << iGraine;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Boss and treasure cells: whole part of start + 2 + draw x 0.5, modulo n.

struct Cas_Decalage {
  int iDepart, iTirage, n, iAttendu;
};
std::ostream& operator<<(std::ostream& f, const Cas_Decalage& c) {
  return f << c.iDepart << "+" << c.iTirage << "/" << c.n;
}
class Decalage : public ::testing::TestWithParam<Cas_Decalage> {};
TEST_P(Decalage, PartieEntiereModuloN) {
  EXPECT_EQ(Case_Decalee(GetParam().iDepart, GetParam().iTirage, GetParam().n), GetParam().iAttendu);
}
INSTANTIATE_TEST_SUITE_P(Cas, Decalage,
                         ::testing::Values(Cas_Decalage{1, 3, 5, 4},   // trunc(4.5) = 4
                                           Cas_Decalage{2, 4, 5, 1},   // trunc(6) % 5
                                           Cas_Decalage{0, 0, 5, 2}, Cas_Decalage{0, 1, 5, 2},
                                           Cas_Decalage{4, 4, 5, 3},   // 8 % 5
                                           Cas_Decalage{5, 5, 6, 3},   // trunc(9.5) % 6
                                           Cas_Decalage{9, 9, 10, 5},  // trunc(15.5) % 10
                                           Cas_Decalage{7, 1, 10, 9}));

// A seed whose first two draws give the wanted remainders by n.
unsigned Graine_Pour(int a, int b, int n) {
  for (unsigned s = 1; s < 100000; s++) {
    srand(s);
    const int x = rand() % n;
    const int y = rand() % n;
    if (x == a && y == b) return s;
  }
  return 0;
}

typedef int (*Placement)(Salle_Donjon[][TAILLE_GRILLE_DONJON], int, int, int);
struct Cas_Placement {
  const char* nom;
  Placement ptrPlacer;
  int iType, iTaille;
};
std::ostream& operator<<(std::ostream& f, const Cas_Placement& c) { return f << c.nom; }
class Placement_Decale : public ::testing::TestWithParam<Cas_Placement> {};

// n = 5, start (1, 2), draws 3 then 4: row trunc(1 + 2 + 1.5) % 5 = 4, column
// trunc(2 + 2 + 2) % 5 = 1. Only (4,1) changes; the doors stay.
TEST_P(Placement_Decale, LigneTireeAvantColonne) {
  const unsigned s = Graine_Pour(3, 4, 5);
  ASSERT_NE(s, 0u);
  Grille tab, avant;
  memset(tab, 0, sizeof tab);
  tab[1][2] = Salle_Donjon{1, SALLE_DEPART, 0, 0, 0, 0, 0, 0, {}};
  tab[4][1] = Salle_Donjon{2, SALLE_NORMALE, 1, 0, 1, 0, 0, 0, {}};
  tab[1][4] = Salle_Donjon{2, SALLE_NORMALE, 0, 0, 0, 0, 0, 0, {}};  // where a swapped draw would land
  tab[0][0] = Salle_Donjon{2, SALLE_NORMALE, 0, 0, 0, 0, 0, 0, {}};
  memcpy(avant, tab, sizeof tab);
  srand(s);
  EXPECT_EQ(GetParam().ptrPlacer(tab, 1, 2, 5), 1);
  EXPECT_EQ(tab[4][1].iType, GetParam().iType);
  EXPECT_EQ(tab[4][1].iTaille, GetParam().iTaille);
  EXPECT_EQ(tab[4][1].iPorte_Haut, 1);
  EXPECT_EQ(tab[4][1].iPorte_Droite, 1);
  memcpy(&avant[4][1], &tab[4][1], sizeof tab[4][1]);
  EXPECT_EQ(memcmp(avant, tab, sizeof tab), 0);

  // A cell that is not a normal room takes nothing.
  tab[4][1] = Salle_Donjon{0, SALLE_NORMALE, 0, 0, 0, 0, 0, 0, {}};
  srand(s);
  EXPECT_EQ(GetParam().ptrPlacer(tab, 1, 2, 5), 0);
  EXPECT_EQ(tab[4][1].iTaille, 0);
  tab[4][1] = Salle_Donjon{1, SALLE_PIEGE, 0, 0, 0, 0, 0, 0, {}};
  srand(s);
  EXPECT_EQ(GetParam().ptrPlacer(tab, 1, 2, 5), 0);
  EXPECT_EQ(tab[4][1].iType, SALLE_PIEGE);
}

INSTANTIATE_TEST_SUITE_P(Salles, Placement_Decale,
                         ::testing::Values(Cas_Placement{"boss", Placer_Salle_Boss, SALLE_BOSS, 3},
                                           Cas_Placement{"loot", Placer_Salle_Loot, SALLE_LOOT, 1}));

// ---------------------------------------------------------------------------------------
// Nest and traps on hand-made layouts, with the drawn cell chosen by the seed.

TEST(Placer_Salle_Nid, TroisVoisinesDansLeCarre) {
  // Row 0 (0,0)-(0,2), a plus sign around (1,1), (2,2), and column 4 with (1,5) just outside
  // the square.
  const int salles[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2},
                           {0, 4}, {1, 4}, {2, 4}, {1, 5}};
  struct Cas {
    int i, j, iType, iAttendu;
  } cas[] = {
      {1, 1, SALLE_NORMALE, 1},  // four neighbours
      {0, 1, SALLE_NORMALE, 1},  // three, the fourth beyond the grid's edge
      {1, 2, SALLE_NORMALE, 1},  // three
      {2, 2, SALLE_NORMALE, 0},  // two
      {1, 4, SALLE_NORMALE, 0},  // two in the square; (1,5) does not count
      {3, 3, SALLE_NORMALE, 0},  // no room
      {1, 1, SALLE_DEPART, 0},   // not a normal room
  };
  Grille tab;
  for (const Cas& c : cas) {
    memset(tab, 0, sizeof tab);
    for (const auto& s : salles) tab[s[0]][s[1]].iTaille = 1;
    tab[c.i][c.j].iType = c.iType;
    const unsigned s = Graine_Pour(c.i, c.j, 5);
    ASSERT_NE(s, 0u);
    srand(s);
    EXPECT_EQ(Placer_Salle_Nid(tab, 5), c.iAttendu) << c.i << "," << c.j;
    EXPECT_EQ(tab[c.i][c.j].iType, c.iAttendu ? SALLE_NID : c.iType) << c.i << "," << c.j;
  }
}

// On a square full of rooms the four draws place traps that never touch, one per drawn cell.
TEST(Placer_Salles_Piege, JamaisVoisinesNiDeuxFoisLaMeme) {
  Grille tab;
  int iTotal = 0;
  for (unsigned s = 1; s <= 500; s++) {
    memset(tab, 0, sizeof tab);
    for (int i = 0; i < 5; i++)
      for (int j = 0; j < 5; j++) tab[i][j].iTaille = 1;
    tab[2][2].iType = SALLE_DEPART;
    srand(s);
    int tirees[4][2];
    for (auto& t : tirees) {
      t[0] = rand() % 5;
      t[1] = rand() % 5;
    }
    srand(s);
    const int iNb = Placer_Salles_Piege(tab, 5);
    int iCompte = 0;
    for (int i = 0; i < TAILLE_GRILLE_DONJON; i++)
      for (int j = 0; j < TAILLE_GRILLE_DONJON; j++)
        if (tab[i][j].iType == SALLE_PIEGE) {
          iCompte++;
          bool bTiree = false;
          for (auto& t : tirees) bTiree = bTiree || (t[0] == i && t[1] == j);
          EXPECT_TRUE(bTiree);
          EXPECT_FALSE(i + 1 < 5 && tab[i + 1][j].iType == SALLE_PIEGE);
          EXPECT_FALSE(j + 1 < 5 && tab[i][j + 1].iType == SALLE_PIEGE);
        }
    EXPECT_EQ(iNb, iCompte);
    EXPECT_EQ(tab[2][2].iType, SALLE_DEPART);
    iTotal += iNb;
  }
  EXPECT_GT(iTotal, 500);
}

// ---------------------------------------------------------------------------------------
// The printed plans.

TEST(Plans_Donjon, TexteExact) {
  Grille tab;
  memset(tab, 0, sizeof tab);
  tab[0][0] = Salle_Donjon{2, SALLE_DEPART, 0, 1, 1, 0, 0, 0, {}};
  tab[0][1] = Salle_Donjon{1, SALLE_NORMALE, 0, 0, 0, 1, 12, 1, {}};
  tab[1][0] = Salle_Donjon{3, SALLE_BOSS, 1, 0, 0, 0, 0, 0, {}};
  tab[1][3] = Salle_Donjon{1, SALLE_PIEGE, 0, 0, 0, 0, 0, 0, {}};
  tab[5][5].iTaille = 3;  // outside the square: not printed
  testing::internal::CaptureStdout();
  Afficher_Plans_Donjon(tab, 5, 2);
  fflush(stdout);
  const std::string sortie = testing::internal::GetCapturedStdout();
  const std::string attendu =
      "Plan du donjon (tailles de salles) :\n"
      "- - - - - \n"
      "2 1|0|0|0|\n"
      "  - - - - \n"
      "3|0|0|1|0|\n"
      "- - - - - \n"
      "0|0|0|0|0|\n"
      "- - - - - \n"
      "0|0|0|0|0|\n"
      "- - - - - \n"
      "0|0|0|0|0|\n"
      "\n\n"
      "Plan du donjon (types de salles) :\n"
      " [0]-normale [1]-depart [2]-nid [3]-boss [4]-loot [5]-piege 1\n"
      "1 0 0 0 0 \n"
      "3 0 0 5 0 \n"
      "0 0 0 0 0 \n"
      "0 0 0 0 0 \n"
      "0 0 0 0 0 \n"
      "\n\n"
      "Plan du donjon (nombre d'ennemis par salle) :\n"
      "0 12 0 0 0 \n"
      "0 0 0 0 0 \n"
      "0 0 0 0 0 \n"
      "0 0 0 0 0 \n"
      "0 0 0 0 0 \n"
      "\n\n"
      "Nombres de pi\xE8ges dans le donjon : 2\n";
  EXPECT_EQ(sortie, attendu);
}

// A complete generation prints the room count, then the plans of the dungeon it made.
TEST(Plans_Donjon, GenerationAfficheSonDonjon) {
  Grille tab;
  memset(tab, 0, sizeof tab);
  Expedition e;
  memset(&e, 0, sizeof e);
  e.iNiveau_Planete = 1;
  e.bBoss = e.bNid = e.bTresor = 1;
  HeroDonjon h;
  memset(&h, 0, sizeof h);
  srand(42);
  std::string sortie;
  int bFini = 0;
  for (int iAppel = 0; iAppel < 100 && !bFini; iAppel++) {
    testing::internal::CaptureStdout();
    bFini = Generation_Donjon(tab, &e, &h, 1.0f / 45.0f);
    fflush(stdout);
    sortie = testing::internal::GetCapturedStdout();
  }
  ASSERT_TRUE(bFini);
  int iSalles = 0;
  for (int i = 0; i < 6; i++)
    for (int j = 0; j < 6; j++) iSalles += tab[i][j].iTaille != 0;
  testing::internal::CaptureStdout();
  Afficher_Plans_Donjon(tab, 6, e.iNb_Salles_Piege);
  fflush(stdout);
  const std::string plans = testing::internal::GetCapturedStdout();
  EXPECT_EQ(sortie, "\n Nombre de salles du donjon : " + std::to_string(iSalles) + "\n" + plans);
}

// ---------------------------------------------------------------------------------------
// A layout without a small room: no start room can be chosen, and the generation asks to be
// called again instead of drawing for ever.

HeroDonjon Hero_Sans_Salle() {
  HeroDonjon h;
  memset(&h, 0, sizeof h);
  h.viSalle.x = -7;
  h.viSalle.y = -7;
  return h;
}

TEST(Salle_Depart, SansPetiteSalleRendZeroSansTirer) {
  Grille tab;
  memset(tab, 0, sizeof tab);
  for (int j = 0; j < 5; j++) tab[0][j].iTaille = 2 + j % 2;
  tab[1][0].iTaille = 1;
  tab[1][0].iType = SALLE_PIEGE;  // small, but not normal
  HeroDonjon h = Hero_Sans_Salle();
  srand(5);
  const int iSuivant = rand();
  srand(5);
  EXPECT_EQ(Placer_Salle_Depart(tab, &h, 5), 0);
  EXPECT_EQ(rand(), iSuivant) << "the look for a small room draws nothing";
  EXPECT_EQ(h.viSalle.x, -7);

  // With one small normal room, that is the start room.
  tab[0][3].iTaille = 1;
  srand(5);
  EXPECT_EQ(Placer_Salle_Depart(tab, &h, 5), 1);
  EXPECT_EQ(h.viSalle.x, 0);
  EXPECT_EQ(h.viSalle.y, 3);
  EXPECT_EQ(tab[0][3].iType, SALLE_DEPART);
}

// Grows the accepted layout of a level-0 call the way the generation does, from the current
// state of rand(); returns its room count.
int Pousser_Comme_Generation(Grille& tab) {
  int iNb;
  do {
    memset(tab, 0, sizeof tab);
    iNb = Generation_Map_2(tab, 5);
  } while (iNb < 10 || iNb > 15);
  return iNb;
}

bool Petite_Salle(const Grille& tab) {
  for (int i = 0; i < 5; i++)
    for (int j = 0; j < 5; j++)
      if (tab[i][j].iTaille == 1) return true;
  return false;
}

TEST(Salle_Depart, GenerationSansPetiteSalleRecommence) {
  Grille tab;
  unsigned iGraine = 0;
  for (unsigned s = 1; s < 50000 && iGraine == 0; s++) {
    srand(s);
    Pousser_Comme_Generation(tab);
    if (!Petite_Salle(tab)) iGraine = s;
  }
  ASSERT_NE(iGraine, 0u) << "about one level-0 layout in seven hundred has no small room";

  srand(iGraine);
  Pousser_Comme_Generation(tab);
  const int iApres = rand();

  std::unique_ptr<Donjon> d(new Donjon);
  memset(d.get(), 0, sizeof *d);
  d->scHero = Hero_Sans_Salle();
  srand(iGraine);
  int r = Un_Appel(d.get(), 1.0f / 45.0f);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(d->scHero.viSalle.x, -7);
  EXPECT_FALSE(Petite_Salle(d->tab));
  EXPECT_EQ(rand(), iApres) << "nothing drawn after the layout";

  // The next calls grow new layouts and complete the dungeon.
  srand(iGraine);
  for (int iAppel = 0; iAppel < 50 && r == 0; iAppel++) r = Un_Appel(d.get(), 1.0f / 45.0f);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(Defaut(*d, 0), "");
}

// ---------------------------------------------------------------------------------------
// The placement budget.

struct Cas_Pas {
  float fDeltaTime, fPas;
};
std::ostream& operator<<(std::ostream& f, const Cas_Pas& c) { return f << c.fDeltaTime; }
class Pas_Budget : public ::testing::TestWithParam<Cas_Pas> {};
TEST_P(Pas_Budget, TempsDImageOuUnQuaranteCinquieme) {
  EXPECT_EQ(Pas_Budget_Placement(GetParam().fDeltaTime), GetParam().fPas);
}
INSTANTIATE_TEST_SUITE_P(Temps, Pas_Budget,
                         ::testing::Values(Cas_Pas{1.0f / 45.0f, 1.0f / 45.0f}, Cas_Pas{0.016f, 0.016f},
                                           Cas_Pas{0.1f, 0.1f}, Cas_Pas{1e-6f, 1e-6f},
                                           Cas_Pas{0.0f, 1.0f / 45.0f}, Cas_Pas{-0.5f, 1.0f / 45.0f},
                                           Cas_Pas{0.1001f, 1.0f / 45.0f}, Cas_Pas{6.0f, 1.0f / 45.0f},
                                           Cas_Pas{NAN, 1.0f / 45.0f}, Cas_Pas{INFINITY, 1.0f / 45.0f}));

// Attempts a placement makes before its budget is spent: the sum of the steps, in single
// precision, must exceed 5.
int Essais_Budget(float fPas) {
  float fSomme = 0.0f;
  int iEssais = 0;
  do {
    iEssais++;
    fSomme += fPas;
  } while (!(fSomme > 5.0f));
  return iEssais;
}

int Nid_Possible(const Grille& tab, int n) {
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++)
      if (tab[i][j].iTaille && tab[i][j].iType == SALLE_NORMALE && Voisines(tab, i, j, n) >= 3) return 1;
  return 0;
}

// A level-0 layout where no room has three neighbours: the nest can never be placed. Every
// frame time, even 0, gives up after a bounded number of attempts (two draws each), the
// normal ones after exactly as many as their sum allows.
TEST(Budget_Placement, NidImpossibleAbandonneApresLeBudget) {
  Grille tab;
  HeroDonjon h = Hero_Sans_Salle();
  unsigned iGraine = 0;
  for (unsigned s = 1; s < 50000 && iGraine == 0; s++) {
    srand(s);
    Pousser_Comme_Generation(tab);
    if (Placer_Salle_Depart(tab, &h, 5) && !Nid_Possible(tab, 5)) iGraine = s;
  }
  ASSERT_NE(iGraine, 0u) << "about one level-0 layout in four hundred has no room for a nest";

  // 1/16 s adds up to exactly 5 after 80 attempts: the budget runs out on the 81st.
  for (float fDeltaTime : {0.0f, -1.0f, NAN, 1.0f / 45.0f, 0.1f, 0.016f, 0.0625f}) {
    const int iEssais = Essais_Budget(Pas_Budget_Placement(fDeltaTime));
    srand(iGraine);
    Pousser_Comme_Generation(tab);
    Placer_Salle_Depart(tab, &h, 5);
    for (int t = 0; t < 2 * iEssais; t++) rand();
    const int iApres = rand();

    std::unique_ptr<Donjon> d(new Donjon);
    memset(d.get(), 0, sizeof *d);
    d->scExpedition.bNid = 1;
    srand(iGraine);
    const int r = Un_Appel(d.get(), fDeltaTime);
    EXPECT_EQ(r, 0) << "frame time " << fDeltaTime;
    EXPECT_EQ(rand(), iApres) << "frame time " << fDeltaTime << ": " << iEssais << " attempts";
  }
  EXPECT_NEAR(Essais_Budget(1.0f / 45.0f), 225, 1) << "about 225 attempts at 45 frames a second";
}

// The budget is looked at after every attempt, even one that succeeded: a nest found on the
// very attempt that spends the budget does not count, and the dungeon is grown anew.
TEST(Budget_Placement, SuccesSurLeDernierEssaiAbandonneQuandMeme) {
  const float fDeltaTime = 0.0625f;
  const int iDernier = Essais_Budget(fDeltaTime);
  Grille tab;
  HeroDonjon h;
  unsigned iGraine = 0;
  for (unsigned s = 1; s < 200000 && iGraine == 0; s++) {
    srand(s);
    Pousser_Comme_Generation(tab);
    if (!Placer_Salle_Depart(tab, &h, 5)) continue;
    int iEssai = 1;
    while (iEssai <= iDernier && !Placer_Salle_Nid(tab, 5)) iEssai++;
    if (iEssai == iDernier) iGraine = s;
  }
  ASSERT_NE(iGraine, 0u);
  std::unique_ptr<Donjon> d(new Donjon);
  memset(d.get(), 0, sizeof *d);
  d->scExpedition.bNid = 1;
  srand(iGraine);
  const int r = Un_Appel(d.get(), fDeltaTime);
  EXPECT_EQ(r, 0);
}

// A frame time outside (0, 0.1] (a stall of several seconds, a zero, garbage) still lets the
// placements run their normal number of attempts: every trait gets placed.
class Temps_Hors_Bornes : public ::testing::TestWithParam<float> {};
TEST_P(Temps_Hors_Bornes, DonjonCompletQuandMeme) {
  std::unique_ptr<Donjon> d(new Donjon);
  for (int iNiveau = 0; iNiveau < 3; iNiveau++) {
    for (unsigned iGraine = 1; iGraine <= 30; iGraine++) {
      Generer(d.get(), iGraine, iNiveau, 1, 1, 1, GetParam());
      ASSERT_GT(d->iAppels, 0) << "level " << iNiveau << " seed " << iGraine;
      EXPECT_EQ(Defaut(*d, iNiveau), "") << "level " << iNiveau << " seed " << iGraine;
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Temps, Temps_Hors_Bornes, ::testing::Values(0.0f, -0.02f, 6.0f, 1e9f, NAN));

}  // namespace
