// The few things the game asks of the operating system besides files and the window.
#pragma once

// Opens a web page in the user's browser with xdg-open, started directly (no shell
// ever reads the address). Returns 1 when the opener could be started.
int Ouvrir_Page_Web(const char* cAdresse);

// Pauses the calling thread.
void Attendre_Millisecondes(int iMillisecondes);
