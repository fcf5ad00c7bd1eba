// The dungeon's room grid and its generation: a random layout grown in the top-left
// n x n square of a 10 x 10 grid, doors between neighbouring rooms, the start, boss, nest,
// treasure and trap rooms, and how many enemies and decor objects each normal room gets.
#pragma once
#include "dungeon/cristal.h"
#include "dungeon/hero_donjon.h"
#include "shell/joueur.h"

const int TAILLE_GRILLE_DONJON = 10;

enum Type_Salle {
  SALLE_NORMALE = 0,
  SALLE_DEPART = 1,
  SALLE_NID = 2,
  SALLE_BOSS = 3,
  SALLE_LOOT = 4,
  SALLE_PIEGE = 5,
};

struct Salle_Donjon {
  int iTaille;  // 0 no room, 1 small, 2 wide, 3 large
  int iType;    // Type_Salle
  int iPorte_Haut;
  int iPorte_Bas;
  int iPorte_Droite;
  int iPorte_Gauche;
  int iNb_Ennemis;
  int iNb_Obstacles;
  Cristal scCristaux;  // head of the floor crystals; its next pointer is the first one
};

// The grid is indexed [row][column]; the row grows downward, the column to the right.

// Grows a whole dungeon for the expedition's planet level, places the start room in the
// hero's viSalle, writes the trap room count into the expedition and prints the plans.
// Returns 1 when the dungeon is complete, 0 when it has to be grown again (a placement ran
// out of its budget, or the layout has no small room to start from).
int Generation_Donjon(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], Expedition* ptrExpedition,
                      HeroDonjon* ptrHeroDonjon, float fDeltaTime);

// Grows one layout (sizes and doors) in the n x n square of a cleared grid; returns its
// room count.
int Generation_Map_2(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n);

// Returns 1 once a small normal room has become the start room (stored in viSalle), 0
// without drawing anything when the layout has no such room.
int Placer_Salle_Depart(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], HeroDonjon* ptrHeroDonjon, int n);

// One attempt each; 1 when the room was placed.
int Placer_Salle_Boss(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int iLigne_Depart, int iColonne_Depart,
                      int n);
int Placer_Salle_Nid(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n);
int Placer_Salle_Loot(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int iLigne_Depart, int iColonne_Depart,
                      int n);

// Four tries; returns the number of trap rooms placed (0 to 4).
int Placer_Salles_Piege(Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n);

// Row (or column) of the boss and treasure rooms: the whole part of
// depart + 2 + tirage x 0.5 in single precision, modulo n, tirage being rand() % n.
int Case_Decalee(int iDepart, int iTirage, int n);

// Time added to a placement's budget after each attempt: the frame time, or 1/45 s when
// the frame time is not in (0, 0.1] (a stalled or zero frame must neither fail every
// dungeon nor let an impossible placement run for ever).
float Pas_Budget_Placement(float fDeltaTime);

// The three plans (sizes and doors, kinds, enemies) of the n x n square and the trap count.
void Afficher_Plans_Donjon(const Salle_Donjon tabSalles_Donjon[][TAILLE_GRILLE_DONJON], int n, int iNb_Salles_Piege);
