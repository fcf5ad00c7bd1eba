// A crystal lying on a room's floor (and the loot of chests and of the boss reward): one
// zero-filled heap node per crystal. Each room cell embeds one node as the head of its list.
#pragma once
#include <SFML/System.h>

struct Cristal {
  int iValeur;
  sfVector2f vfPosition;
  Cristal* ptrSuivant;
  float fTimer_Anim;     // floor animation clock, shared with the glint
  int iAnim_Actuelle;    // floor animation index, shared with the glint
  float fTimer_Reflet;   // rest before the next glint, which starts at 1 s
  char bReflet;
};
