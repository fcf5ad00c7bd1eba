// The game context: one record that every function of the game receives first.
#pragma once
#include <SFML/Graphics.h>
#include <SFML/System.h>
#include <SFML/Window.h>

struct Systeme {
  sfRenderWindow* ptrFenetre;
  sfView* ptrVue_Camera;
  sfView* ptrVue;
  sfFloatRect floatRect_Viewport;
  float fRatio_Souris;
  sfFloatRect floatRect_Camera;
  sfVideoMode scMode_Video;
  sfEvent scEvent;
  sfClock* ptrHorloge;
  sfTime scTemps_Ecoule;
  float fDeltaTime;
  sfVector2i viPosition_Souris;
  int iPhase_De_Jeu;
  sfFont* ptrPolice_Titre;
  sfFont* ptrPolice_Texte;
  int iLangue;
  int iVolume_Musique;
  int iVolume_Son;
  sfRectangleShape* rectCurseur;
  sfImage* ptrIcone;
};

// The picture is 1920 x 1080 reference pixels, scaled to fit the desktop with bands.
struct Letterbox {
  float fEchelle;
  int iLargeur;
  int iHauteur;
  sfFloatRect floatRect_Viewport;
  float fRatio_Souris;
};

Letterbox Calculer_Letterbox(unsigned int iLargeur_Bureau, unsigned int iHauteur_Bureau);

// Raw window position to reference pixels, truncated toward zero.
sfVector2i Souris_Reference(sfVector2i viBrut, float fRatio_Souris);

void Init_Systeme(Systeme* ptrSysteme);
