// The chosen crew hero during an expedition: animations, place in the dungeon, body and
// attack boxes, life and stamina, the attack, dash and hurt timers, the crystals carried
// and their floating counter, the experience earned and the magnet.
#pragma once
#include <SFML/Graphics.h>
#include <SFML/System.h>

#include "shell/animation.h"

struct HeroDonjon {
  Sprites scSprites;
  Sprites scSprites_Particule;
  sfVector2f vfPosition;
  sfVector2i viSalle;               // x: row of the room grid (a top door lowers it), y: column
  sfRectangleShape* rectCorps;      // 50 x 70, top-left corner at (x - 30, y - 20)
  int iVie;
  int iStamina;
  char cDirection;                  // 0 up, 1 down, 2 right, 3 left
  float fTimer_Invulnerable;        // non-zero: the hero cannot be hit
  char cDirection_Recul;
  char bRecul;
  int iVie_Max;
  int iStamina_Max;
  int iDegats;
  float fTimer_Attaque;             // 0: no attack; counts up while one runs
  float fDuree_Attaque;
  float fTimer_Dash;                // 0: no dash nor super attack
  float fDuree_Dash;
  sfRectangleShape* rectAttaque;
  int iCristaux;
  int iCristaux_En_Attente;         // picked up, shown by the floating counter, not yet carried
  sfVector2f vfPosition_Compteur;
  char bCompteur_Monte;
  char bCompteur_Vole;
  float fTimer_Compteur;
  sfVector2f vfVitesse_Compteur;
  sfText* tCompteur;
  int iNiveau;
  int iExperience;
  int iExperience_Gagnee;
  int iNiveaux_Gagnes;
  float fVitesse;
  char cCivilisation;
  float fRayon_Aimant;
  int iForce_Aimant;
  int iImage_Teleportation;         // arrival teleport frame; -1 once it has played
  int iImage_Hero;
  int iImage_Mort;
  int iImage_Particule;             // 10: overlay idle; 0 plays it once
  char bPortes_Ouvertes;
  int iZoom_Boss;                   // -1 while the boss room's zoom is pending
};
