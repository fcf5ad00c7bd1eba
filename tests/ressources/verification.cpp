/*
 * Checks the game's resource tree and gathers each problem found as a line of text, an empty list
 * meaning that nothing was found. One check scans source text for path literals, another parses
 * the animation descriptions word by word, another runs the game's own loader for the walk set,
 * and the last measures fonts, advice lines, cursor and icon. Paths spelled as the game spells
 * them are turned into system paths by Systeme_De before the disk is touched. The public checks
 * share no changing state and can run in any order, but the walk check redirects the process's
 * standard output while it loads.
 */
#include "verification.h"

#include "plateforme/chemin.h"
#include "plateforme/ressources.h"
#include "plateforme/texte.h"
#include "shell/animation.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The final slash matters: relative names are appended directly, and picture paths inside
// description files must begin with this exact text.
const std::string RACINE = "../Vorthalunder/Ressources/";

// What the code looks up in a description file: animation names, a least number of
// frames, and for the loading wheel an animation 0 that spans every frame.
struct Exigence_Description {
  // Relative to RACINE and compared as plain text, so it needs the same "images/..." spelling that
  // Verifier_Descriptions builds.
  const char* cChemin;
  int iNb_Images_Min;
  // When true, the first animation read must run from frame 0 to the last one: with 12 frames,
  // 0..11.
  bool bAnim0_Toutes_Images;
  // Animation names that must be present; an empty list asks for none.
  std::vector<std::string> tabCles;
};

const std::vector<Exigence_Description>& Exigences_Descriptions() {
  static const std::vector<Exigence_Description> tab = {
      {"images/Chargement/Chargement.txt", 2, true, {}},
  };
  return tab;
}

// Returns an empty path when the conversion fails. The callers then find no file there, so the
// failure shows up as a missing resource.
std::string Systeme_De(const std::string& chemin) {
  char cSysteme[PATH_MAX];
  if (!Chemin_Systeme(chemin.c_str(), cSysteme, sizeof cSysteme)) return std::string();
  return cSysteme;
}

// The error code overload keeps a file system error from throwing; such an error counts as "does
// not exist".
bool Existe(const std::string& chemin) {
  std::error_code e;
  return fs::exists(Systeme_De(chemin), e);
}

// A file that cannot be opened and an empty file both give an empty string, so callers cannot tell
// them apart.
std::string Lire_Tout(const std::string& chemin) {
  std::ifstream flux(Systeme_De(chemin), std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

// Width and height from a PNG header; false when the file is not a PNG.
bool Taille_Png(const std::string& chemin, unsigned* ptrLargeur, unsigned* ptrHauteur) {
  // The 24 bytes read are the 8-byte signature, the first chunk's length (4) and name (4), then
  // width and height (4 each), most significant byte first. Width bytes 00 00 07 80 give 7 * 256 +
  // 128 = 1920. A shorter file fails the read, and the two outputs are written only on success.
  std::ifstream flux(Systeme_De(chemin), std::ios::binary);
  unsigned char tete[24];
  if (!flux.read(reinterpret_cast<char*>(tete), sizeof tete)) return false;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (memcmp(tete, signature, 8) != 0 || memcmp(tete + 12, "IHDR", 4) != 0) return false;
  *ptrLargeur = (tete[16] << 24) | (tete[17] << 16) | (tete[18] << 8) | tete[19];
  *ptrHauteur = (tete[20] << 24) | (tete[21] << 16) | (tete[22] << 8) | tete[23];
  return true;
}

std::string Decoder_Litteral(const std::string& litteral) {
  std::string resultat;
  for (size_t i = 0; i < litteral.size(); i++) {
    if (litteral[i] != '\\' || i + 1 >= litteral.size()) {
      resultat += litteral[i];
      continue;
    }
    const char c = litteral[++i];
    if (c == 'x') {
      size_t j = i + 1;
      int valeur = 0;
      while (j < litteral.size() && j < i + 3 && isxdigit(static_cast<unsigned char>(litteral[j])))
        valeur = valeur * 16 + std::stoi(std::string(1, litteral[j++]), nullptr, 16);
      resultat += static_cast<char>(valeur);
      // Leaves i on the last digit consumed, since the loop's own i++ then steps to the next
      // character.
      i = j - 1;
    } else {
      resultat += c;
    }
  }
  return resultat;
}

// The game creates these files itself, so their absence from the tree is not a problem to report.
bool Ecrit_Par_Le_Jeu(const std::string& chemin) {
  return chemin.find("/files/Saves/") != std::string::npos ||
         chemin.find("preferences_systeme.txt") != std::string::npos;
}

std::vector<std::string> Mots(const std::string& texte) {
  std::vector<std::string> mots;
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) mots.push_back(mot);
  return mots;
}

// Reads the file as a flat run of words, line ends having no meaning: SPRITES, a count and that
// many picture paths; ANIM, a count and four words per animation (name, first frame, last frame,
// duration). Words outside these sections are skipped. The animations are judged only after the
// whole file is read, so the two sections may come in either order.
Problemes Verifier_Une_Description(const std::string& relatif) {
  Problemes problemes;
  const std::string chemin = RACINE + relatif;
  const std::vector<std::string> mots = Mots(Lire_Tout(chemin));
  // Stays at -1 without a SPRITES section; every animation then also fails the frame range test
  // below.
  int iNb_Images = -1;
  std::vector<std::pair<std::string, std::vector<std::string>>> anims;
  for (size_t i = 0; i < mots.size(); i++) {
    if (mots[i] == "SPRITES" && i + 1 < mots.size()) {
      iNb_Images = atoi(mots[++i].c_str());
      for (int k = 0; k < iNb_Images; k++) {
        // The index moves before the test, so it ends on the last path and the outer loop resumes
        // just after it.
        if (++i >= mots.size()) {
          problemes.push_back(relatif + ": SPRITES " + std::to_string(iNb_Images) + " names only " +
                              std::to_string(k) + " pictures");
          break;
        }
        unsigned w, h;
        if (mots[i].rfind(RACINE, 0) != 0)
          problemes.push_back(relatif + ": picture path outside the resource root: " + mots[i]);
        else if (!Existe(mots[i]))
          problemes.push_back(relatif + ": missing picture " + mots[i]);
        else if (!Taille_Png(mots[i], &w, &h))
          problemes.push_back(relatif + ": not a PNG picture " + mots[i]);
      }
    } else if (mots[i] == "ANIM" && i + 1 < mots.size()) {
      const int m = atoi(mots[++i].c_str());
      for (int k = 0; k < m; k++) {
        // The current word is the count or the end of the previous animation, so the next four
        // must all exist. In "ANIM 1 marche 0 5 0.1" the count is at i, the name at i + 1 and the
        // duration at i + 4.
        if (i + 4 >= mots.size()) {
          problemes.push_back(relatif + ": ANIM " + std::to_string(m) + " holds only " + std::to_string(k) +
                              " animations");
          break;
        }
        anims.push_back({mots[i + 1], {mots[i + 2], mots[i + 3], mots[i + 4]}});
        i += 4;
      }
    }
  }
  if (iNb_Images <= 0) problemes.push_back(relatif + ": no SPRITES section");
  if (anims.empty()) problemes.push_back(relatif + ": no ANIM section");
  std::set<std::string> noms;
  for (const auto& [nom, valeurs] : anims) {
    noms.insert(nom);
    const int debut = atoi(valeurs[0].c_str()), fin = atoi(valeurs[1].c_str());
    const double duree = atof(valeurs[2].c_str());
    if (nom.size() > 31) problemes.push_back(relatif + ": animation name longer than 31 characters: " + nom);
    // Frames count from 0 and the last is included: with 6 pictures, 0..5 passes and 0..6 is
    // reported.
    if (debut < 0 || fin < debut || fin >= iNb_Images)
      problemes.push_back(relatif + ": animation " + nom + " spans frames " + valeurs[0] + ".." + valeurs[1] +
                          " of " + std::to_string(iNb_Images));
    // Written as a negation so that NaN is refused too; a word that is not a number reads as 0 and
    // is also reported.
    if (!(duree > 0)) problemes.push_back(relatif + ": animation " + nom + " has no duration per frame");
  }
  for (const Exigence_Description& e : Exigences_Descriptions()) {
    if (relatif != e.cChemin) continue;
    if (iNb_Images < e.iNb_Images_Min)
      problemes.push_back(relatif + ": " + std::to_string(iNb_Images) + " frames, at least " +
                          std::to_string(e.iNb_Images_Min) + " needed");
    for (const std::string& cle : e.tabCles)
      if (!noms.count(cle)) problemes.push_back(relatif + ": no animation named " + cle);
    if (e.bAnim0_Toutes_Images && !anims.empty() &&
        (atoi(anims[0].second[0].c_str()) != 0 || atoi(anims[0].second[1].c_str()) != iNb_Images - 1))
      problemes.push_back(relatif + ": animation 0 must span all " + std::to_string(iNb_Images) + " frames");
  }
  return problemes;
}

// Messages the loaders printed while the action ran (each names a file they could not open).
template <typename Action>
std::vector<std::string> Messages_De_Chargement(Action action) {
  // Text already buffered must reach the real output before descriptor 1 is redirected, or it
  // would land in the temporary file and be taken for a loader message.
  fflush(stdout);
  char modele[] = "/tmp/vorthalunder-sortie-XXXXXX";
  const int fd = mkstemp(modele);
  const int ancien = dup(1);
  dup2(fd, 1);
  action();
  // Pushes the action's buffered messages into the temporary file while descriptor 1 still points
  // to it; after the restore they would go to the real output and be lost to the check.
  fflush(stdout);
  dup2(ancien, 1);
  close(ancien);
  close(fd);
  // The file is reopened by name to read from its start; only lines holding "Impossible" or
  // "Erreur" are kept.
  std::ifstream flux(modele);
  std::vector<std::string> lignes;
  std::string ligne;
  while (std::getline(flux, ligne))
    if (ligne.find("Impossible") != std::string::npos || ligne.find("Erreur") != std::string::npos)
      lignes.push_back(ligne);
  remove(modele);
  return lignes;
}

}  // namespace

// Walks the folder and its subfolders, which must exist because this iterator throws otherwise.
// The search goes line by line, so a literal is seen only if it begins with the resource root and
// closes on the same line.
Problemes Verifier_Litteraux(const std::string& dossier_sources) {
  Problemes problemes;
  // The group captures the path without its quotes. A backslash is consumed together with the
  // character after it, so an escaped quote does not end the literal.
  const std::regex motif("\"(\\.\\./Vorthalunder/Ressources/(?:[^\"\\\\]|\\\\.)*)\"");
  for (const auto& entree : fs::recursive_directory_iterator(dossier_sources)) {
    const std::string extension = entree.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream flux(entree.path());
    std::string ligne;
    int numero = 0;
    while (std::getline(flux, ligne)) {
      numero++;
      for (std::sregex_iterator it(ligne.begin(), ligne.end(), motif), fin; it != fin; ++it) {
        const std::string chemin = Decoder_Litteral((*it)[1].str());
        // A % marks a path completed at run time, which cannot be looked up as it stands.
        if (chemin.find('%') != std::string::npos || Ecrit_Par_Le_Jeu(chemin)) continue;
        // A literal ending in a slash must name a folder, any other a regular file. The pattern
        // guarantees at least the root, so back() never meets an empty string.
        const bool dossier = chemin.back() == '/';
        std::error_code e;
        const std::string systeme = Systeme_De(chemin);
        const bool bon = dossier ? fs::is_directory(systeme, e) : fs::is_regular_file(systeme, e);
        if (!bon)
          problemes.push_back(entree.path().filename().string() + ":" + std::to_string(numero) + ": missing " +
                              (dossier ? "folder " : "file ") + chemin);
      }
    }
  }
  return problemes;
}

Problemes Verifier_Descriptions() {
  Problemes problemes;
  std::set<std::string> vus;
  const fs::path images = Systeme_De(RACINE + "images");
  for (const auto& entree : fs::recursive_directory_iterator(images)) {
    if (!entree.is_regular_file() || entree.path().extension() != ".txt") continue;
    const std::string relatif = "images/" + fs::relative(entree.path(), images).string();
    const std::vector<std::string> mots = Mots(Lire_Tout(RACINE + relatif));
    // Text files without the word SPRITES are not treated as descriptions. A required file that
    // lost that word therefore counts as not seen and is reported as missing at the end.
    if (std::find(mots.begin(), mots.end(), "SPRITES") == mots.end()) continue;
    vus.insert(relatif);
    for (const std::string& p : Verifier_Une_Description(relatif)) problemes.push_back(p);
  }
  for (const Exigence_Description& e : Exigences_Descriptions())
    if (!vus.count(e.cChemin)) problemes.push_back(std::string("missing description file ") + RACINE + e.cChemin);
  return problemes;
}

// Builds the set with the game's own loader, then compares every frame's size with frame 0. The
// sizes are compared only once the counts are right, which ensures there is a frame 0 to read.
Problemes Verifier_Marche_Heros() {
  Problemes problemes;
  Sprites scSprites;
  memset(&scSprites, 0, sizeof scSprites);
  for (const std::string& m : Messages_De_Chargement([&] { Charger_Animation_Marche_Heros(&scSprites); }))
    problemes.push_back("walk set: " + m);
  if (scSprites.iNb_Sprites != 90 || scSprites.iNb_Anims != 15) {
    problemes.push_back("walk set: " + std::to_string(scSprites.iNb_Sprites) + " frames and " +
                        std::to_string(scSprites.iNb_Anims) + " animations instead of 90 and 15");
  } else {
    const sfVector2u taille = sfTexture_getSize(scSprites.ptrTextures[0]);
    for (int i = 0; i < scSprites.iNb_Sprites; i++) {
      const sfVector2u t = sfTexture_getSize(scSprites.ptrTextures[i]);
      // Textures recognised as replacements are left out of the size comparison; a failed load is
      // reported through the captured loader messages.
      if (!Texture_De_Remplacement(scSprites.ptrTextures[i]) && (t.x != taille.x || t.y != taille.y))
        problemes.push_back("walk set: frame " + std::to_string(i) + " is " + std::to_string(t.x) + "x" +
                            std::to_string(t.y) + ", frame 0 is " + std::to_string(taille.x) + "x" +
                            std::to_string(taille.y));
    }
  }
  // Runs whether or not the counts were right, so the set is released on both paths.
  Detruire_Animation(&scSprites);
  return problemes;
}

namespace {

// Expects one advice per line, numbered 0 to 7 in order, with the number ended by the first space.
// Blank lines are ignored and do not advance the count. Without a font the measured width stays 0,
// so only the width test is lost; Verifier_Police reports the font itself.
Problemes Verifier_Conseils(const std::string& relatif, sfFont* ptrPolice) {
  Problemes problemes;
  const std::string contenu = Lire_Tout(RACINE + relatif);
  if (contenu.empty()) return {"missing or empty advice file " + RACINE + relatif};
  if (contenu.find('\r') != std::string::npos) problemes.push_back(relatif + ": carriage returns (LF line ends only)");
  std::istringstream flux(contenu);
  std::string ligne;
  int attendu = 0;
  sfText* ptrTexte = sfText_create();
  if (ptrPolice) sfText_setFont(ptrTexte, ptrPolice);
  sfText_setCharacterSize(ptrTexte, 50);
  sfText_setStyle(ptrTexte, sfTextBold);
  while (std::getline(flux, ligne)) {
    if (ligne.empty()) continue;
    const size_t blanc = ligne.find(' ');
    const std::string numero = ligne.substr(0, blanc);
    // The separating space stays at the head of the advice, so it counts in both length limits:
    // 149 bytes means the space and 148 more.
    const std::string conseil = blanc == std::string::npos ? "" : ligne.substr(blanc);
    const std::string nom = relatif + " advice " + numero;
    if (numero != std::to_string(attendu)) problemes.push_back(relatif + ": expected advice " + std::to_string(attendu) + ", found \"" + numero + "\"");
    // Advances even after a mismatch, so one skipped number shifts the rest: 0, 1, 3, 4 reports
    // both 3 (expected 2) and 4 (expected 3).
    attendu++;
    if (conseil.size() > 149) problemes.push_back(nom + ": longer than 149 bytes");
    if (conseil.size() < 10) problemes.push_back(nom + ": empty or too short");
    for (const std::string& mot : Mots(conseil))
      if (mot.size() == 1 && mot[0] >= '0' && mot[0] <= '7') problemes.push_back(nom + ": the word \"" + mot + "\" would be taken for an advice number");
    // The unsigned type is needed: where char is signed, these bytes would be negative and never
    // equal 0x81 and the others.
    for (unsigned char c : conseil)
      if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) problemes.push_back(nom + ": byte not in Windows-1252");
    Definir_Texte(ptrTexte, conseil.c_str());
    const float largeur = sfText_getLocalBounds(ptrTexte).width;
    if (largeur > 1880.f) problemes.push_back(nom + ": " + std::to_string(static_cast<int>(largeur)) + " pixels wide at size 50, wider than the screen");
  }
  sfText_destroy(ptrTexte);
  if (attendu != 8) problemes.push_back(relatif + ": " + std::to_string(attendu) + " advices instead of 8");
  return problemes;
}

// A letter the font lacks is drawn as the font's missing-glyph box.
Problemes Verifier_Police(const std::string& relatif) {
  Problemes problemes;
  if (!Existe(RACINE + relatif)) return {"missing font " + RACINE + relatif};
  sfFont* ptrPolice = sfFont_createFromFile(Systeme_De(RACINE + relatif).c_str());
  if (!ptrPolice) return {"unreadable font " + RACINE + relatif};
  // A private-use code point stands in for a letter the font does not have. A letter whose glyph
  // has the same width, height and advance as this one is reported as missing.
  const sfGlyph manquant = sfFont_getGlyph(ptrPolice, 0xE0FF, 40, sfFalse, 0);
  const char* lettres = "\xE9\xE8\xEA\xEB\xE0\xE2\xE7\xF4\xF9\xFB\xEE\xEF\x9C\xC9\xC8\xC0\xC7\xAB\xBB\x80";
  for (const char* p = lettres; *p; p++) {
    const sfUint32 code = Caractere_1252(static_cast<unsigned char>(*p));
    const sfGlyph g = sfFont_getGlyph(ptrPolice, code, 40, sfFalse, 0);
    if (g.textureRect.width == manquant.textureRect.width && g.textureRect.height == manquant.textureRect.height &&
        g.advance == manquant.advance)
      problemes.push_back(relatif + ": no glyph for U+" + std::to_string(code));
  }
  sfFont_destroy(ptrPolice);
  return problemes;
}

}  // namespace

Problemes Verifier_Fichiers_Et_Images() {
  Problemes problemes;
  for (const char* police : {"fonts/vikingsquad.ttf", "fonts/Esphimere.otf"})
    for (const std::string& p : Verifier_Police(police)) problemes.push_back(p);

  // This font serves only to measure the advice lines. It may be null, which Verifier_Conseils
  // accepts, and is destroyed after both language files are done.
  sfFont* ptrTitre = sfFont_createFromFile(Systeme_De(RACINE + "fonts/vikingsquad.ttf").c_str());
  for (const char* conseils : {"files/Conseils_Fr.txt", "files/Conseils_En.txt"})
    for (const std::string& p : Verifier_Conseils(conseils, ptrTitre)) problemes.push_back(p);
  if (ptrTitre) sfFont_destroy(ptrTitre);

  // The names must appear as whole words; their order and the values around them are not checked.
  const std::vector<std::string> objets = Mots(Lire_Tout(RACINE + "files/Objets.txt"));
  for (const char* nom : {"Potion_Vie", "Potion_Stamina", "Bombe", "Fleche", "FIN_FICHIER"})
    if (std::find(objets.begin(), objets.end(), nom) == objets.end())
      problemes.push_back(RACINE + "files/Objets.txt: no " + nom);

  unsigned w = 0, h = 0;
  const std::string curseur = RACINE + "images/curseur/curseur3.png";
  // The header is checked first, so the image is decoded only for a file that starts as a PNG, and
  // w and h are set before the size test.
  if (!Taille_Png(curseur, &w, &h)) {
    problemes.push_back("missing or not a PNG: " + curseur);
  } else {
    sfImage* ptrImage = sfImage_createFromFile(Systeme_De(curseur).c_str());
    if (ptrImage == nullptr || sfImage_getPixel(ptrImage, 0, 0).a == 0)
      problemes.push_back(curseur + ": the top-left pixel is the pointer's tip and must be opaque");
    if (w > 64 || h > 64) problemes.push_back(curseur + ": larger than 64 pixels");
    if (ptrImage) sfImage_destroy(ptrImage);
  }
  const std::string icone = RACINE + "images/Logo/icone.png";
  if (!Taille_Png(icone, &w, &h))
    problemes.push_back("missing or not a PNG: " + icone);
  else if (w != h || w > 256)
    problemes.push_back(icone + ": a window icon is square and at most 256 pixels");
  return problemes;
}
