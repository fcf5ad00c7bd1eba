// Texts of the game are Windows-1252 bytes (one byte per letter, "\xE9" for e acute).
// CSFML wants Unicode: every text handed to a sfText goes through Definir_Texte.
#pragma once
#include <SFML/Graphics.h>
#include <cstddef>
#include <cstdio>

// Writes the UTF-32 form of a zero-terminated Windows-1252 text, at most iTaille_Max - 1
// characters, always zero-terminated. Returns the number of characters written.
size_t Convertir_1252_UTF32(const char* cTexte, sfUint32* ptrSortie, size_t iTaille_Max);

// Code point of one Windows-1252 byte (the five unused bytes map to U+FFFD).
sfUint32 Caractere_1252(unsigned char cOctet);

// Sets the string of a text from Windows-1252 bytes.
void Definir_Texte(sfText* ptrTexte, const char* cTexte);

// Removes a line end ("\n", "\r\n" or a lone "\r") from the end of a string.
void Retirer_Fin_De_Ligne(char* cLigne);
