// The resource check: every file the game loads exists with the exact case the code
// spells, and meets what the code relies on (sizes, animation keys, frame counts).
// Each function looks at the tree that "../Vorthalunder/Ressources/" points to from the
// working directory and returns its problems, each naming the path.
#pragma once
#include <string>
#include <vector>

using Problemes = std::vector<std::string>;

// Every resource path written as a literal in the game's sources (paths with numbers or
// names filled in at run time are checked by the functions below).
Problemes Verifier_Litteraux(const std::string& dossier_sources);

// Every animation description file under images/: it parses, every picture it names exists,
// its animations lie within its frames, and it has what the code looks up in it.
Problemes Verifier_Descriptions();

// The heroes' front-walk set built in code: 90 pictures, all the same size.
Problemes Verifier_Marche_Heros();

// Every sound and music of the three banks, for every civilisation, biome and language.
Problemes Verifier_Sons();

// The advice tables of the loading screen, the consumables file, fonts, cursor and icon.
Problemes Verifier_Fichiers_Et_Images();
