// Animation sets: one texture and one centred shape per frame, and a table of named
// runs of frames. Read from description files ("SPRITES" and "ANIM" sections) or, for the
// heroes' front walk, built in code.
#pragma once
#include "shell/systeme.h"

struct Anim {
  int iDebut;
  int iFin;
  float fDuree_Image;
  char cNom[32];
};

struct Sprites {
  sfTexture** ptrTextures;
  sfRectangleShape** ptrFormes;
  Anim* ptrAnims;
  int iNb_Sprites;
  int iNb_Anims;
  int iAnim_Actuelle;
  float fTimer;
};

void Charger_Animation(Sprites* ptrSprites, const char* cChemin);
void Charger_Animation_Marche_Heros(Sprites* ptrSprites);
void Choisir_Anim(const char* cNom, Sprites scSprites, float* ptrTimer, int* ptrActuelle);
int Afficher_Anim(Systeme* ptrSysteme, Sprites scSprites, float x, float y, float* ptrTimer, int* ptrActuelle,
                  char bPause);
int Afficher_Anim_Rotation(Systeme* ptrSysteme, Sprites* ptrSprites, float x, float y, float* ptrTimer,
                           int* ptrActuelle, float fAngle, sfColor scCouleur);
void Detruire_Animation(Sprites* ptrSprites);
