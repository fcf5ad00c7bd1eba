// Small drawing and geometry helpers shared by the screens: textured rectangles, whole-pixel
// drawing, the highlight bars of a chosen menu text, text origins, the overlap of two
// centred boxes, and the full-screen fade the dungeons go to black with.
#pragma once
#include "shell/systeme.h"

// The fade overlay and its two requests, which run on the frame the screen is black.
struct Fondu {
  sfRectangleShape* rectFondu;
  sfColor scCouleur;
  char bNoir;
  char bEn_Cours;
  char bRetour_Vaisseau;
  char bChangement_Phase;
};

// A shape the texture's size in pixels, showing the whole texture; with bCentre the origin is
// the shape's centre, otherwise its top-left corner.
void Creer_Rectangle_Texture(sfRectangleShape** ptrForme, sfTexture* ptrTexture, char bCentre);

void Afficher_Rectangle(sfRenderWindow* ptrFenetre, sfRectangleShape* ptrForme, int x, int y);

// The bar is resized to the text's width plus 40 and drawn above and below the text, which is
// expected to have its origin centred.
void Afficher_Barres_Surbrillance(sfRenderWindow* ptrFenetre, sfRectangleShape* ptrBarre, const sfText* ptrTexte);

// Only the bounds' width and height are used, not their offsets: every layout of the game is
// placed with these origins.
void Centrer_Origine_Texte(sfText* ptrTexte);
void Centrer_Origine_Texte_Vertical(sfText* ptrTexte);

// Boxes centred on (x1, y1) and (x2, y2) reaching ex and ey pixels from their centre on each
// side; every side is truncated to whole pixels and the tests are strict.
int Collision_Rectangles(float x1, float y1, float x2, float y2, int ex1, int ey1, int ex2, int ey2);

void Init_Fondu(Fondu* ptrFondu);

// One step per frame while bEn_Cours is 1 (frames, not seconds). The owner stores the result
// back; ptrPhase is the owner's own phase variable, set by bChangement_Phase.
Fondu Fondu_Update(Systeme* ptrSysteme, int* ptrPhase, Fondu scFondu);
