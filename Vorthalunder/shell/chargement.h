// The loading screen: while a phase loads its pictures, sounds and generated data on the
// main thread, a second thread keeps the window alive with a turning wheel and one piece
// of advice in the player's language.
//
// A phase never runs the hand-off itself: it calls Charger_Sous_Ecran_Chargement with its
// own loading function, which follows the one order that keeps the window's drawing
// context with exactly one thread at a time.
#pragma once
#include "shell/animation.h"
#include "shell/systeme.h"

#include <atomic>
#include <cstdio>

struct Ecran_Chargement {
  sfThread* ptrThread;
  Sprites scSprites;
  float fTimer_Anim;
  int iAnim_Actuelle;
  Systeme* ptrSysteme;
  // Written by the loading phase, read by the loading thread before each of its frames.
  std::atomic<char> bEn_Cours;
  int iNum_Conseil;
  char cConseil[150];
  char bAfficher_Conseil;
  // The thread's own copy of the title font: the main thread keeps building and measuring
  // texts in the title font while it loads, and a font's glyph cache is not safe to share
  // between threads. Loaded with the record, freed by the thread when it ends.
  sfFont* ptrPolice_Conseil;
};

// Fills the record, loads the wheel and the advice, and makes (does not start) the thread.
void Lancer_Chargement(Ecran_Chargement* ptrChargement, Systeme* ptrSysteme);

// The thread body (ptrDonnees is the Ecran_Chargement). It draws while bEn_Cours is 1,
// then frees the wheel, the text and its font.
void Thread_Chargement(void* ptrDonnees);

// Copies into cConseil (150 bytes) the advice numbered iNum_Conseil of an open advice file,
// without its line end, at most 149 characters; empty when the number is not in the file.
// Closes the file.
void Lire_Conseil(char* cConseil, int iNum_Conseil, FILE* ptrFichier);

// The advice file of a language (1 French, 0 English); null for any other value.
const char* Chemin_Conseils(int iLangue);

// The whole hand-off, as every loading phase follows it: builds the record, releases the
// window on the main thread, starts the thread, runs ptrCharger(ptrDonnees) on the main
// thread (which must neither draw, poll events nor change the context meanwhile), stops
// and waits for the thread, takes the window back and destroys the thread object.
void Charger_Sous_Ecran_Chargement(Systeme* ptrSysteme, Ecran_Chargement* ptrChargement,
                                   void (*ptrCharger)(void* ptrDonnees), void* ptrDonnees);
