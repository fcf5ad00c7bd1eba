// Resource paths are written in the game's own code page (Windows-1252, like its texts);
// the file system wants UTF-8. Every file the game opens goes through these functions.
#pragma once
#include <cstddef>
#include <cstdio>

// UTF-8 form of a Windows-1252 path (ASCII paths are unchanged). Always zero-terminated;
// returns 0 when the result does not fit.
int Chemin_Systeme(const char* cChemin, char* cSortie, size_t iTaille);

// fopen on the converted path.
FILE* Ouvrir_Fichier(const char* cChemin, const char* cMode);

// 1 when the path names an existing file that can be opened for reading.
int Fichier_Lisible(const char* cChemin);
