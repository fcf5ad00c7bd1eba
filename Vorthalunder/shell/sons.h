// The sound banks of the dungeon (and tutorial dungeon), the ship and the front end. Each
// owner builds its bank while it loads and destroys it when it ends; the builders play
// nothing. Every sound gets the sound volume, every music the music volume and loops.
//
// Every field of a built bank is usable: a file that cannot be loaded, or a hero or biome
// the bank has no file for, leaves that sound or music silent.
#pragma once
#include "shell/joueur.h"
#include "shell/systeme.h"

#include <SFML/Audio.h>

struct Donjon_Sound {
  sfMusic* ptrMusique_Ambiance;
  sfSound* ptrSon_Teleportation;
  sfSound* ptrSon_Coffre;
  sfSound* ptrSon_Argent_Unique;
  sfSound* ptrSon_Argent_Masse;
  sfSound* ptrSon_Interrupteur;
  sfSound* ptrSon_Tir_Tourelle;
  sfSound* ptrSon_Slime_Deplacement;
  sfSound* ptrSon_Slime_Tir;
  sfSound* ptrSon_Slime_Deplacement2;
  sfSound* tabSon_Cri_Grotali[3];
  sfSound* ptrSon_Griffe_Grotali;
  sfSound* ptrSon_Hurlement_Loups;
  sfSound* ptrSon_Laser;
  sfSound* ptrSon_Dash_Loups;
  sfSound* ptrSon_Boule_Laser;
  sfSound* ptrSon_Mort_Loups;
  sfSound* ptrSon_Attaque;
  sfSound* tabSon_Attaque_Combo[3];
  sfSound* ptrSon_Super_Attaque;
  sfSound* ptrSon_Dash;
  sfSound* ptrSon_Degat;
  sfSound* ptrSon_Potion;
  sfSound* ptrSon_Woosh;
  sfSoundBuffer* tabBuffers[27];  // in the order of the 27 sounds above
};

struct Vaisseau_Sound {
  sfMusic* ptrMusique_Vaisseau;
  sfSound* ptrSon_Woosh;
  sfSound* tabSon_Recrutement[3];   // viking, samurai, sarrasin
  sfSound* tabSon_Licenciement[3];  // viking, samurai, sarrasin
  sfSound* tabSon_Depart[3];        // viking, samurai, sarrasin
  sfSoundBuffer* tabBuffers[10];    // in the order of the 10 sounds above
};

struct Menu_Sound {
  sfMusic* ptrMusique_Menu;
  sfMusic* ptrMusique_Voix;
  sfSound* ptrSon_Woosh;
  sfSound* ptrSon_Clavier;
  sfSoundBuffer* ptrBuffer_Woosh;
  sfSoundBuffer* ptrBuffer_Clavier;
};

enum {
  NB_SONS_DONJON = 27,
  NB_SONS_VAISSEAU = 10,
  NB_SONS_MENU = 2,
  NB_FICHIERS_SONS_MAX = 28,  // the most files one builder opens (the dungeon bank)
};

// One file a builder opens: its path, and the slot it fills. For a sound the slot is its
// rank in the bank's sound fields (which is also its buffer's rank in tabBuffers); for a
// music it is its rank among the bank's musics.
struct Fichier_Son {
  const char* cChemin;
  int iEmplacement;
  char bMusique;
};

// The files each builder opens, in the order it opens them, for a hero's civilisation
// letter and a biome (dungeon) or a language (menu). Fill at most NB_FICHIERS_SONS_MAX
// entries and return their number.
int Fichiers_Donjon_Sound(char cCivilisation, int iBiome, Fichier_Son* tabFichiers);
int Fichiers_Vaisseau_Sound(Fichier_Son* tabFichiers);
int Fichiers_Menu_Sound(int iLangue, Fichier_Son* tabFichiers);

// The dungeon bank for the expedition's hero (Joueur.scExpedition.scHeros.cCivilisation)
// and biome (Joueur.scExpedition.iBiome).
void Init_Donjon_Sound(Systeme* ptrSysteme, Donjon_Sound* ptrSons, Joueur* ptrJoueur);
void Init_Vaisseau_Sound(Systeme* ptrSysteme, Vaisseau_Sound* ptrSons);
// The voice-over follows Systeme.iLangue (0 English, 1 French).
void Init_Menu_Sound(Systeme* ptrSysteme, Menu_Sound* ptrSons);

// Stop and destroy the musics, destroy every sound and buffer; the fields end null.
// A bank that was zeroed and only partly built is freed as far as it goes.
void Detruire_Donjon_Sound(Donjon_Sound* ptrSons);
void Detruire_Vaisseau_Sound(Vaisseau_Sound* ptrSons);
void Detruire_Menu_Sound(Menu_Sound* ptrSons);
