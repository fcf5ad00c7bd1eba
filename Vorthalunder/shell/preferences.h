// The player's settings (language, music and sound volumes), kept in
// "files/preferences_systeme.txt" from one run to the next.
#pragma once
#include "shell/systeme.h"

void Charger_Preferences(Systeme* ptrSysteme);
void Sauvegarder_Preferences(Systeme* ptrSysteme);
