/*
 * Tests that the sound files named by the dungeon, ship and menu banks can be opened and begin
 * with the expected header, and returns one text per problem. Verifier_Sons has each bank fill the
 * same array in turn and hands it to Verifier_Liste, which asks Probleme_Format about each path it
 * has not met before. The set of paths is shared by the three banks, so its final size is the
 * number of distinct files.
 */
#include "verification.h"

#include "plateforme/chemin.h"
#include "shell/sons.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <set>

namespace {

// Sounds are 16-bit PCM WAV files, musics Ogg Vorbis streams.
std::string Probleme_Format(const Fichier_Son& fichier) {
  char cSysteme[PATH_MAX];
  if (!Chemin_Systeme(fichier.cChemin, cSysteme, sizeof cSysteme)) return "path too long";
  std::ifstream flux(cSysteme, std::ios::binary);
  if (!flux) return "missing";
  // Zero-filled, so a file shorter than the header leaves zeros behind and fails the tests below.
  char tete[36] = {};
  flux.read(tete, sizeof tete);
  if (fichier.bMusique) return memcmp(tete, "OggS", 4) == 0 ? "" : "not an Ogg stream";
  if (memcmp(tete, "RIFF", 4) != 0 || memcmp(tete + 8, "WAVE", 4) != 0) return "not a WAV file";
  // Little-endian 16-bit fields: bytes 01 00 give 1 and 10 00 give 16. The offsets hold when the
  // fmt chunk comes straight after WAVE.
  const int format = static_cast<unsigned char>(tete[20]) | (static_cast<unsigned char>(tete[21]) << 8);
  const int bits = static_cast<unsigned char>(tete[34]) | (static_cast<unsigned char>(tete[35]) << 8);
  if (format != 1 || bits != 16) return "not 16-bit PCM";
  return "";
}

void Verifier_Liste(const Fichier_Son* tabFichiers, int iNombre, const std::string& banque, std::set<std::string>* vus,
                    Problemes* problemes) {
  for (int i = 0; i < iNombre; i++) {
    // A path named by several banks is tested once and reported under the first bank that names
    // it.
    if (!vus->insert(tabFichiers[i].cChemin).second) continue;
    const std::string probleme = Probleme_Format(tabFichiers[i]);
    if (!probleme.empty()) problemes->push_back(banque + ": " + probleme + ": " + tabFichiers[i].cChemin);
  }
}

}  // namespace

Problemes Verifier_Sons() {
  Problemes problemes;
  std::set<std::string> vus;
  Fichier_Son tabFichiers[NB_FICHIERS_SONS_MAX];
  for (char cCivilisation : {'v', 'j', 's'})
    for (int iBiome : {0, 1}) {
      const int n = Fichiers_Donjon_Sound(cCivilisation, iBiome, tabFichiers);
      if (n != NB_FICHIERS_SONS_MAX)
        problemes.push_back(std::string("dungeon bank for '") + cCivilisation + "' opens " + std::to_string(n) +
                            " files instead of " + std::to_string(NB_FICHIERS_SONS_MAX));
      Verifier_Liste(tabFichiers, n, "dungeon bank", &vus, &problemes);
    }
  // The inner call fills the array and gives the count before Verifier_Liste starts reading.
  Verifier_Liste(tabFichiers, Fichiers_Vaisseau_Sound(tabFichiers), "ship bank", &vus, &problemes);
  for (int iLangue : {0, 1}) Verifier_Liste(tabFichiers, Fichiers_Menu_Sound(iLangue, tabFichiers), "menu bank", &vus, &problemes);
  if (vus.size() != 58) problemes.push_back("the three banks name " + std::to_string(vus.size()) + " files instead of 58");
  return problemes;
}
