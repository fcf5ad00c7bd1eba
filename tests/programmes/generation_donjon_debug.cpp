// Generates one dungeon as the dungeon phase does and leaves: its plans are printed on
// standard output. Arguments (optional): the seed of rand() (the time otherwise) and the
// planet level 0..2 (2 otherwise). The planet asks for the boss, the nest and the treasure.
#include "dungeon/generation.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
  srand(argc > 1 ? static_cast<unsigned>(atoi(argv[1])) : static_cast<unsigned>(time(nullptr)));
  int iNiveau = argc > 2 ? atoi(argv[2]) : 2;
  if (iNiveau < 0 || iNiveau > 2) iNiveau = 2;

  static Salle_Donjon tabSalles_Donjon[TAILLE_GRILLE_DONJON][TAILLE_GRILLE_DONJON];
  Expedition scExpedition;
  memset(&scExpedition, 0, sizeof scExpedition);
  scExpedition.iNiveau_Planete = iNiveau;
  scExpedition.bBoss = 1;
  scExpedition.bNid = 1;
  scExpedition.bTresor = 1;
  HeroDonjon scHeroDonjon;
  memset(&scHeroDonjon, 0, sizeof scHeroDonjon);

  while (!Generation_Donjon(tabSalles_Donjon, &scExpedition, &scHeroDonjon, 1.0f / 45.0f)) {
  }
  return 0;
}
