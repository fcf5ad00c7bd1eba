// The three sound banks: which file fills which field for each hero, biome and language,
// the order the files are opened in, volumes and looping, silence for what cannot be
// loaded or has no file, the destroyers, and what the sound output really plays.
#include "shell/sons.h"

#include "arbre_test.h"
#include "plateforme/chemin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It must stay outside the unnamed namespace, where
// it would declare a different variable.
extern char** environ;

namespace {

// Prefix of the paths the game uses. Relatif takes it off to get a path inside the test tree.
const std::string RACINE = "../Vorthalunder/Ressources/";
const std::string SONS = RACINE + "Sound/";

// ---- Fixture sound files -------------------------------------------------------------

void Ecrire_16(std::string& s, uint16_t v) {
  // Low byte first, as WAV files require on any host.
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
void Ecrire_32(std::string& s, uint32_t v) {
  Ecrire_16(s, static_cast<uint16_t>(v & 0xFFFF));
  Ecrire_16(s, static_cast<uint16_t>(v >> 16));
}

// A mono 16-bit WAV: a sine of the given amplitude (0..1), or silence.
std::string Wav(unsigned iFrequence_Echantillons, unsigned iNb, double fAmplitude, double fHz) {
  // Writes a 44-byte header followed by the samples, two bytes each.
  std::string s = "RIFF";
  // The size after this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the data header,
  // then the samples. With 64 samples it is 36 + 128 = 164, in a file of 172 bytes.
  Ecrire_32(s, 36 + 2 * iNb);
  s += "WAVEfmt ";
  // Format chunk of 16 bytes: PCM, one channel, the rate, bytes per second (twice the rate), 2
  // bytes per sample frame and 16 bits.
  Ecrire_32(s, 16);
  Ecrire_16(s, 1);
  Ecrire_16(s, 1);
  Ecrire_32(s, iFrequence_Echantillons);
  Ecrire_32(s, 2 * iFrequence_Echantillons);
  Ecrire_16(s, 2);
  Ecrire_16(s, 16);
  s += "data";
  Ecrire_32(s, 2 * iNb);
  for (unsigned i = 0; i < iNb; i++)
    Ecrire_16(s, static_cast<uint16_t>(static_cast<int16_t>(
                     32767 * fAmplitude * std::sin(2 * M_PI * fHz * i / iFrequence_Echantillons))));
  return s;
}

// The resource-tree path of a game path, as the file system spells it.
std::string Relatif(const std::string& chemin_jeu) {
  char cSysteme[PATH_MAX];
  // Goes through the game's own path conversion, so the fixture for the slime sound with the \xE9
  // is created under the name the loader will look for.
  EXPECT_TRUE(Chemin_Systeme(chemin_jeu.c_str(), cSysteme, sizeof cSysteme));
  return std::string(cSysteme).substr(RACINE.size());
}

// The sounds' own tables, written out once more from the game's design.
struct Heros_Attendu {
  // The stem of the super attack is kept apart because it does not follow the prefix: folder
  // "Samurai", prefix "sm_", but "Samourai_super_attaque".
  char civ;
  std::string dossier, prefixe, super;
};
const Heros_Attendu HEROS[3] = {{'v', "Viking", "vk_", "Viking_super_attaque"},
                                {'j', "Samurai", "sm_", "Samourai_super_attaque"},
                                {'s', "Sarrasin", "sr_", "Sarrasine_super_attaque"}};

// The hero's seven own files in field order: three combo attacks, super attack, dash, hurt,
// potion. An unknown civilisation gives an empty list, which callers take to mean that the hero
// has no sounds.
std::vector<std::string> Sons_Heros(char civ) {
  for (const Heros_Attendu& h : HEROS)
    if (h.civ == civ) {
      const std::string d = "Donjon/" + h.dossier + "/";
      return {d + h.prefixe + "attaque1.wav", d + h.prefixe + "attaque2.wav", d + h.prefixe + "attaque3.wav",
              d + h.super + ".wav",           d + h.prefixe + "dash.wav",     d + h.prefixe + "degat.wav",
              d + h.prefixe + "popo.wav"};
    }
  return {};
}

// Indexed by biome. Other biome numbers have no ambience and must not be used as an index here.
const char* const AMBIANCES[2] = {"Donjon/Jungle/Jungle_ambiance.ogg", "Donjon/Artic/artic_ambiance.ogg"};
// Lies in the Viking folder but serves all three heroes.
const char* const ATTAQUE = "Donjon/Viking/Viking_attaque.wav";
// The 18 sounds whose fields come before the hero's. Positions matter: Ordre_Donjon picks entries
// by number, with the cries and claw at 9 to 12 and the boss at 13 to 17.
const std::vector<std::string> AVANT_HEROS = {
    "Donjon/Autre/teleportation.wav",  "Donjon/Autre/open_chest2.wav",
    "Donjon/Autre/Money_Unique.wav",   "Donjon/Autre/Money_Mass.wav",
    "Donjon/Autre/interupteur_desactivate.wav", "Donjon/Autre/tourelle_shot.wav",
    "Donjon/slime/slim_move.wav",      "Donjon/slime/tir-slime.wav",
    "Donjon/slime/30_slime_d\xE9placement.wav", "Donjon/grotali/grotali_cri_1.wav",
    "Donjon/grotali/grotali_cri_2.wav", "Donjon/grotali/grotali_cri_3.wav",
    "Donjon/grotali/grotali_griffe.wav", "Donjon/Boss/loups_hurlement.wav",
    "Donjon/Boss/laserbeam01.wav",     "Donjon/Boss/loups_dash.wav",
    "Donjon/Boss/Boule_laser.wav",     "Donjon/Boss/loups_mort.wav"};
const char* const WOOSH_VAISSEAU = "Vaisseau/Woosh.wav";

// The dungeon bank's 27 sounds in field order (null where a field has no file of its own).
std::vector<std::string> Champs_Donjon(char civ) {
  // 18 common sounds, the shared attack, the hero's seven and the whoosh make 27. For an unknown
  // hero the eight middle entries are empty strings, so the positions after them do not shift.
  std::vector<std::string> v = AVANT_HEROS;
  const std::vector<std::string> heros = Sons_Heros(civ);
  v.push_back(heros.empty() ? "" : ATTAQUE);
  for (int i = 0; i < 7; i++) v.push_back(heros.empty() ? "" : heros[i]);
  v.push_back(WOOSH_VAISSEAU);
  return v;
}

// The order the dungeon bank opens its files in: music, the hero (shared attack first),
// then teleport, chest, money, switch, turret, slimes, boss, cries, claw, whoosh.
std::vector<std::string> Ordre_Donjon(char civ, int biome) {
  // Unlike Champs_Donjon, this leaves out what has no file. A known hero in biome 0 or 1 gives 28
  // entries, an unknown hero in biome 5 only 19.
  std::vector<std::string> v;
  if (biome == 0 || biome == 1) v.push_back(AMBIANCES[biome]);
  const std::vector<std::string> heros = Sons_Heros(civ);
  if (!heros.empty()) {
    v.push_back(ATTAQUE);
    v.insert(v.end(), heros.begin(), heros.end());
  }
  // Field order with the boss sounds moved ahead of the cries and the claw.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 9, 10, 11, 12}) v.push_back(AVANT_HEROS[i]);
  v.push_back(WOOSH_VAISSEAU);
  return v;
}

// Grouped by occasion (recruiting, dismissal, departure), and in each group Viking, Samurai,
// Sarrasin.
const std::vector<std::string> VOIX_VAISSEAU = {
    "Vaisseau/vk_recrut.wav",      "Vaisseau/sm_recrut.wav",      "Vaisseau/sr_recrut.wav",
    "Vaisseau/vk_licenciment.wav", "Vaisseau/sm_licenciment.wav", "Vaisseau/sr_licenciment.wav",
    "Vaisseau/vk_go_dj.wav",       "Vaisseau/sm_go_dj.wav",       "Vaisseau/sr_go_dj.wav"};
const char* const MUSIQUE_VAISSEAU = "Vaisseau/Quembriline.ogg";
const char* const MUSIQUE_MENU = "Menu/My_Fable_Story.ogg";
const char* const VOIX_MENU[2] = {"Cinematique/voix_zelbe_en.ogg", "Cinematique/voix_zelbe_fr.ogg"};
const char* const WOOSH_MENU = "Menu/Woosh.wav";
const char* const CLAVIER_MENU = "Menu/clavier.wav";

// Each path is listed once, including those shared between heroes, since Ecrire_Tous_Les_Sons ties
// one sample rate to each path.
std::vector<std::string> Tous_Les_Fichiers() {
  std::vector<std::string> v = AVANT_HEROS;
  for (const char* a : AMBIANCES) v.push_back(a);
  v.push_back(ATTAQUE);
  for (const Heros_Attendu& h : HEROS)
    for (const std::string& s : Sons_Heros(h.civ)) v.push_back(s);
  v.push_back(WOOSH_VAISSEAU);
  v.push_back(MUSIQUE_VAISSEAU);
  v.insert(v.end(), VOIX_VAISSEAU.begin(), VOIX_VAISSEAU.end());
  for (const char* s : {MUSIQUE_MENU, VOIX_MENU[0], VOIX_MENU[1], WOOSH_MENU, CLAVIER_MENU}) v.push_back(s);
  return v;
}

// Every file of the three banks, each with a sample rate of its own, so that a loaded
// sound or music tells which file it came from.
std::map<std::string, unsigned> Ecrire_Tous_Les_Sons(const Arbre_Test& arbre) {
  // Clears the tree's sound folder first, so that a bank can only find the fixtures.
  arbre.Supprimer("Sound");
  std::map<std::string, unsigned> frequences;
  unsigned f = 8000;
  for (const std::string& s : Tous_Les_Fichiers()) {
    frequences[s] = f;
    // Files named .ogg also receive WAV data. SFML recognises the format from the contents, not
    // from the extension.
    arbre.Ecrire(Relatif(SONS + s), Wav(f, 64, 0.1, 440));
    // Steps of 50 Hz starting at 8000 keep every rate distinct, which lets Nom_De_Frequence turn a
    // rate back into one file name.
    f += 50;
  }
  return frequences;
}

// Returns 0 for a sound without a buffer, a rate no fixture has.
unsigned Frequence(const sfSound* ptrSon) {
  const sfSoundBuffer* ptrBuffer = sfSound_getBuffer(ptrSon);
  return ptrBuffer ? sfSoundBuffer_getSampleRate(ptrBuffer) : 0;
}

// A rate that belongs to no fixture gives a text that is not a key of the map. The tests use this
// to recognise silence: looking that text up with count() must give 0.
std::string Nom_De_Frequence(const std::map<std::string, unsigned>& frequences, unsigned f) {
  for (const auto& [nom, g] : frequences)
    if (g == f) return nom;
  return "(no fixture file, " + std::to_string(f) + " Hz)";
}

// The order must stay the same as in Champs_Donjon and in the bank's tabBuffers, because the test
// compares all three by index.
std::vector<sfSound*> Sons_En_Ordre(const Donjon_Sound& b) {
  return {b.ptrSon_Teleportation,     b.ptrSon_Coffre,          b.ptrSon_Argent_Unique,
          b.ptrSon_Argent_Masse,      b.ptrSon_Interrupteur,    b.ptrSon_Tir_Tourelle,
          b.ptrSon_Slime_Deplacement, b.ptrSon_Slime_Tir,       b.ptrSon_Slime_Deplacement2,
          b.tabSon_Cri_Grotali[0],    b.tabSon_Cri_Grotali[1],  b.tabSon_Cri_Grotali[2],
          b.ptrSon_Griffe_Grotali,    b.ptrSon_Hurlement_Loups, b.ptrSon_Laser,
          b.ptrSon_Dash_Loups,        b.ptrSon_Boule_Laser,     b.ptrSon_Mort_Loups,
          b.ptrSon_Attaque,           b.tabSon_Attaque_Combo[0], b.tabSon_Attaque_Combo[1],
          b.tabSon_Attaque_Combo[2],  b.ptrSon_Super_Attaque,   b.ptrSon_Dash,
          b.ptrSon_Degat,             b.ptrSon_Potion,          b.ptrSon_Woosh};
}

// The whoosh comes first, then the voices in the order of VOIX_VAISSEAU. This matches the file
// order without its leading music.
std::vector<sfSound*> Sons_En_Ordre(const Vaisseau_Sound& b) {
  std::vector<sfSound*> v = {b.ptrSon_Woosh};
  for (sfSound* s : b.tabSon_Recrutement) v.push_back(s);
  for (sfSound* s : b.tabSon_Licenciement) v.push_back(s);
  for (sfSound* s : b.tabSon_Depart) v.push_back(s);
  return v;
}

// Only the settings the sound banks are tested with are filled in, the rest is zero. Language 0
// goes with the English voice-over and 1 with the French one.
Systeme Contexte(int iLangue, int iSon, int iMusique) {
  Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  scSysteme.iLangue = iLangue;
  scSysteme.iVolume_Son = iSon;
  scSysteme.iVolume_Musique = iMusique;
  return scSysteme;
}

// A player about whom only the hero's civilisation and the biome are known. These two values
// choose the files of the dungeon bank.
Joueur Expedition_De(char civ, int biome) {
  Joueur scJoueur;
  memset(&scJoueur, 0, sizeof scJoueur);
  scJoueur.scExpedition.scHeros.cCivilisation = civ;
  scJoueur.scExpedition.iBiome = biome;
  return scJoueur;
}

// Every sound and music can be played, queried, turned and stopped.
void Tout_Utiliser(const std::vector<sfSound*>& sons, const std::vector<sfMusic*>& musiques) {
  for (sfSound* s : sons) {
    // A failed ASSERT leaves only this helper. The calling test goes on to its own next line.
    ASSERT_NE(s, nullptr);
    ASSERT_NE(sfSound_getBuffer(s), nullptr);
    sfSound_play(s);
    sfSound_setVolume(s, 30.f);
    // The status is queried but not compared: a fixture of 64 samples lasts at most 8 ms and may
    // already be over.
    sfSound_getStatus(s);
    sfSound_stop(s);
  }
  for (sfMusic* m : musiques) {
    ASSERT_NE(m, nullptr);
    sfMusic_play(m);
    sfMusic_setVolume(m, 30.f);
    // Music loops in these banks, so it must still be playing however short its file is.
    EXPECT_EQ(sfMusic_getStatus(m), sfPlaying);
    sfMusic_stop(m);
  }
}

// Takes the first n entries, n being the count that the Fichiers_ functions return.
std::vector<std::string> Chemins(const Fichier_Son* tabFichiers, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; i++) v.push_back(tabFichiers[i].cChemin);
  return v;
}

std::vector<std::string> Prefixer(const std::vector<std::string>& v) {
  std::vector<std::string> r;
  for (const std::string& s : v) r.push_back(SONS + s);
  return r;
}

// ---- Dungeon bank -------------------------------------------------------------------

struct Cas_Expedition {
  // The two values that decide which files the dungeon bank loads.
  char civ;
  int biome;
};
std::ostream& operator<<(std::ostream& flux, const Cas_Expedition& c) {
  return flux << "'" << c.civ << "' biome " << c.biome;
}

class Banque_Donjon : public ::testing::TestWithParam<Cas_Expedition> {};

// Each field holds its own file for the hero and biome, every sound at the sound volume,
// the ambience at the music volume and looping; a hero or biome without files gets silence.
TEST_P(Banque_Donjon, ChaqueChampSonFichier) {
  // Loads the bank with fixtures present, then identifies the file behind each field by its sample
  // rate.
  const Cas_Expedition c = GetParam();
  Arbre_Test arbre;
  const std::map<std::string, unsigned> frequences = Ecrire_Tous_Les_Sons(arbre);
  // Two different volumes, neither of them 100, so a volume that was swapped or never applied is
  // noticed.
  Systeme scSysteme = Contexte(0, 37, 64);
  Joueur scJoueur = Expedition_De(c.civ, c.biome);
  Donjon_Sound b;
  testing::internal::CaptureStdout();
  Init_Donjon_Sound(&scSysteme, &b, &scJoueur);
  fflush(stdout);
  // Silence for a missing hero or biome is intended and prints no message, in contrast to a file
  // that fails to load.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  const std::vector<sfSound*> sons = Sons_En_Ordre(b);
  const std::vector<std::string> attendus = Champs_Donjon(c.civ);
  ASSERT_EQ(sons.size(), 27u);
  for (size_t i = 0; i < sons.size(); i++) {
    SCOPED_TRACE("sound field " + std::to_string(i));
    ASSERT_NE(sons[i], nullptr);
    EXPECT_EQ(sfSound_getBuffer(sons[i]), b.tabBuffers[i]) << "tabBuffers follows the field order";
    const unsigned f = Frequence(sons[i]);
    // An empty expected name means that the field must hold a playable but silent sound, never
    // some other hero's file.
    if (attendus[i].empty())
      EXPECT_EQ(frequences.count(Nom_De_Frequence(frequences, f)), 0u) << "silent, not " << Nom_De_Frequence(frequences, f);
    else
      EXPECT_EQ(Nom_De_Frequence(frequences, f), attendus[i]);
    EXPECT_FLOAT_EQ(sfSound_getVolume(sons[i]), 37.f);
  }
  ASSERT_NE(b.ptrMusique_Ambiance, nullptr);
  // A music stream has no buffer to compare, so its sample rate alone identifies the file.
  const unsigned f = sfMusic_getSampleRate(b.ptrMusique_Ambiance);
  if (c.biome == 0 || c.biome == 1)
    EXPECT_EQ(Nom_De_Frequence(frequences, f), AMBIANCES[c.biome]);
  else
    EXPECT_EQ(frequences.count(Nom_De_Frequence(frequences, f)), 0u);
  EXPECT_FLOAT_EQ(sfMusic_getVolume(b.ptrMusique_Ambiance), 64.f);
  EXPECT_TRUE(sfMusic_getLoop(b.ptrMusique_Ambiance));

  Tout_Utiliser(sons, {b.ptrMusique_Ambiance});
  Detruire_Donjon_Sound(&b);
  // One pointer of each kind, ending with the last of the 27 buffers, shows that the destroyer
  // clears what it frees.
  EXPECT_EQ(b.ptrMusique_Ambiance, nullptr);
  EXPECT_EQ(b.ptrSon_Dash, nullptr);
  EXPECT_EQ(b.tabBuffers[26], nullptr);
}

// Without any sound file: the loaders name each file, in the order the bank opens them,
// which is also the order the bank lists for the resource check; every field still works.
TEST_P(Banque_Donjon, OrdreDesFichiersEtSilenceSansFichiers) {
  const Cas_Expedition c = GetParam();
  Arbre_Test arbre;
  // With the folder gone, every load fails and its message reveals the order in which files are
  // opened.
  arbre.Supprimer("Sound");
  const std::vector<std::string> ordre = Prefixer(Ordre_Donjon(c.civ, c.biome));

  Fichier_Son tabFichiers[NB_FICHIERS_SONS_MAX];
  // The list used for the resource check must match the real loading order entry by entry, so that
  // neither can change without the other.
  const int n = Fichiers_Donjon_Sound(c.civ, c.biome, tabFichiers);
  EXPECT_EQ(Chemins(tabFichiers, n), ordre);

  std::string messages;
  // Music and sounds fail with different wording, chosen here by the .ogg ending.
  for (const std::string& s : ordre)
    messages += (s.size() > 4 && s.compare(s.size() - 4, 4, ".ogg") == 0 ? " Impossible de charger la musique "
                                                                          : " Impossible de charger le son ") +
                s + "\n";
  Systeme scSysteme = Contexte(0, 80, 20);
  Joueur scJoueur = Expedition_De(c.civ, c.biome);
  Donjon_Sound b;
  testing::internal::CaptureStdout();
  Init_Donjon_Sound(&scSysteme, &b, &scJoueur);
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), messages);
  // Missing files must still leave usable objects, as the game plays its sounds without testing
  // for them here.
  Tout_Utiliser(Sons_En_Ordre(b), {b.ptrMusique_Ambiance});
  Detruire_Donjon_Sound(&b);
}

// Three known pairs, then an unknown hero 'x' in biome 5, and a zero civilisation with biome -1.
INSTANTIATE_TEST_SUITE_P(Sons, Banque_Donjon,
                         ::testing::Values(Cas_Expedition{'j', 0}, Cas_Expedition{'s', 1}, Cas_Expedition{'v', 0},
                                           Cas_Expedition{'x', 5}, Cas_Expedition{'\0', -1}),
                         [](const ::testing::TestParamInfo<Cas_Expedition>& info) {
                           // Google Test accepts only letters, digits and underscores in these
                           // names, so a zero character becomes '0' and a minus sign 'm': the last
                           // case is called "0_m1".
                           const char civ = info.param.civ;
                           return std::string(1, civ ? civ : '0') + "_" +
                                  (info.param.biome < 0 ? "m" + std::to_string(-info.param.biome)
                                                        : std::to_string(info.param.biome));
                         });

TEST(Sons, CheminsDuDonjonDesExemples) {
  Fichier_Son t[NB_FICHIERS_SONS_MAX];
  // Returns the position of a path among the first n entries, or -1. It refers to t itself, so
  // after each new call to Fichiers_Donjon_Sound it searches the new list.
  auto cherche = [&](int n, const std::string& chemin) {
    for (int i = 0; i < n; i++)
      if (SONS + chemin == t[i].cChemin) return i;
    return -1;
  };
  int n = Fichiers_Donjon_Sound('j', 0, t);
  ASSERT_GE(cherche(n, "Donjon/Samurai/sm_dash.wav"), 0);
  ASSERT_GE(cherche(n, "Donjon/Viking/Viking_attaque.wav"), 0);
  // Position 0, not merely present: the ambience is listed first, and it alone is marked as music.
  ASSERT_EQ(cherche(n, "Donjon/Jungle/Jungle_ambiance.ogg"), 0);
  EXPECT_TRUE(t[0].bMusique);
  n = Fichiers_Donjon_Sound('s', 1, t);
  EXPECT_GE(cherche(n, "Donjon/Sarrasin/Sarrasine_super_attaque.wav"), 0);
  EXPECT_EQ(cherche(n, "Donjon/Artic/artic_ambiance.ogg"), 0);
  n = Fichiers_Donjon_Sound('x', 5, t);
  // The 18 common sounds and the whoosh. With neither ambience nor hero, no entry is music and the
  // shared attack is absent too.
  EXPECT_EQ(n, 19);
  for (int i = 0; i < n; i++) EXPECT_FALSE(t[i].bMusique);
  EXPECT_EQ(cherche(n, "Donjon/Viking/Viking_attaque.wav"), -1);
}

// ---- Ship and menu banks ---------------------------------------------------------------

TEST(Sons, BanqueDuVaisseau) {
  Arbre_Test arbre;
  const std::map<std::string, unsigned> frequences = Ecrire_Tous_Les_Sons(arbre);
  Fichier_Son t[NB_FICHIERS_SONS_MAX];
  // The music leads this list but is not among the sounds, hence the i + 1 when a sound is
  // compared with its file below.
  std::vector<std::string> ordre = {MUSIQUE_VAISSEAU, WOOSH_VAISSEAU};
  ordre.insert(ordre.end(), VOIX_VAISSEAU.begin(), VOIX_VAISSEAU.end());
  EXPECT_EQ(Chemins(t, Fichiers_Vaisseau_Sound(t)), Prefixer(ordre));

  Systeme scSysteme = Contexte(1, 12, 90);
  Vaisseau_Sound b;
  Init_Vaisseau_Sound(&scSysteme, &b);
  const std::vector<sfSound*> sons = Sons_En_Ordre(b);
  for (size_t i = 0; i < sons.size(); i++) {
    SCOPED_TRACE("sound " + std::to_string(i));
    EXPECT_EQ(sfSound_getBuffer(sons[i]), b.tabBuffers[i]);
    EXPECT_EQ(Nom_De_Frequence(frequences, Frequence(sons[i])), ordre[i + 1]);
    EXPECT_FLOAT_EQ(sfSound_getVolume(sons[i]), 12.f);
  }
  EXPECT_EQ(Nom_De_Frequence(frequences, sfMusic_getSampleRate(b.ptrMusique_Vaisseau)), MUSIQUE_VAISSEAU);
  EXPECT_FLOAT_EQ(sfMusic_getVolume(b.ptrMusique_Vaisseau), 90.f);
  EXPECT_TRUE(sfMusic_getLoop(b.ptrMusique_Vaisseau));
  Tout_Utiliser(sons, {b.ptrMusique_Vaisseau});
  Detruire_Vaisseau_Sound(&b);
  EXPECT_EQ(b.ptrMusique_Vaisseau, nullptr);
  EXPECT_EQ(b.tabSon_Depart[2], nullptr);
  // Index 9 is the last buffer: one whoosh and nine voices.
  EXPECT_EQ(b.tabBuffers[9], nullptr);
}

// A language and the voice-over file it must load.
struct Cas_Menu {
  int langue;
  const char* voix;  // null: no voice-over for that language
};
std::ostream& operator<<(std::ostream& flux, const Cas_Menu& c) { return flux << "language " << c.langue; }

class Banque_Menu : public ::testing::TestWithParam<Cas_Menu> {};

// Checks the fields of the menu bank, the list of its files and its destruction for one language.
// Only the voice-over changes with the language.
TEST_P(Banque_Menu, VoixDeLaLangue) {
  Arbre_Test arbre;
  const std::map<std::string, unsigned> frequences = Ecrire_Tous_Les_Sons(arbre);
  Systeme scSysteme = Contexte(GetParam().langue, 45, 55);
  Menu_Sound b;
  Init_Menu_Sound(&scSysteme, &b);
  EXPECT_EQ(Nom_De_Frequence(frequences, sfMusic_getSampleRate(b.ptrMusique_Menu)), MUSIQUE_MENU);
  // Without a voice-over the music object still exists, but its rate belongs to no fixture.
  if (GetParam().voix)
    EXPECT_EQ(Nom_De_Frequence(frequences, sfMusic_getSampleRate(b.ptrMusique_Voix)), GetParam().voix);
  else
    EXPECT_EQ(frequences.count(Nom_De_Frequence(frequences, sfMusic_getSampleRate(b.ptrMusique_Voix))), 0u);
  // The silent voice must also carry the music volume and loop, so a menu can treat it like any
  // other.
  for (sfMusic* m : {b.ptrMusique_Menu, b.ptrMusique_Voix}) {
    EXPECT_FLOAT_EQ(sfMusic_getVolume(m), 55.f);
    EXPECT_TRUE(sfMusic_getLoop(m));
  }
  // This bank names each buffer separately instead of keeping an array like the other two.
  EXPECT_EQ(sfSound_getBuffer(b.ptrSon_Woosh), b.ptrBuffer_Woosh);
  EXPECT_EQ(sfSound_getBuffer(b.ptrSon_Clavier), b.ptrBuffer_Clavier);
  EXPECT_EQ(Nom_De_Frequence(frequences, Frequence(b.ptrSon_Woosh)), WOOSH_MENU);
  EXPECT_EQ(Nom_De_Frequence(frequences, Frequence(b.ptrSon_Clavier)), CLAVIER_MENU);
  EXPECT_FLOAT_EQ(sfSound_getVolume(b.ptrSon_Woosh), 45.f);
  EXPECT_FLOAT_EQ(sfSound_getVolume(b.ptrSon_Clavier), 45.f);

  Fichier_Son t[NB_FICHIERS_SONS_MAX];
  // Opening order: menu music, the voice if there is one, whoosh, keyboard. Language 2 therefore
  // lists three files instead of four.
  std::vector<std::string> ordre = {MUSIQUE_MENU};
  if (GetParam().voix) ordre.push_back(GetParam().voix);
  ordre.push_back(WOOSH_MENU);
  ordre.push_back(CLAVIER_MENU);
  EXPECT_EQ(Chemins(t, Fichiers_Menu_Sound(GetParam().langue, t)), Prefixer(ordre));

  Tout_Utiliser({b.ptrSon_Woosh, b.ptrSon_Clavier}, {b.ptrMusique_Menu, b.ptrMusique_Voix});
  Detruire_Menu_Sound(&b);
  EXPECT_EQ(b.ptrMusique_Voix, nullptr);
  EXPECT_EQ(b.ptrBuffer_Clavier, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sons, Banque_Menu,
                         ::testing::Values(Cas_Menu{0, "Cinematique/voix_zelbe_en.ogg"},
                                           Cas_Menu{1, "Cinematique/voix_zelbe_fr.ogg"}, Cas_Menu{2, nullptr}),
                         [](const ::testing::TestParamInfo<Cas_Menu>& info) {
                           return "langue_" + std::to_string(info.param.langue);
                         });

// The game's own files: every bank, for every hero, biome and language, opens all of them
// (the slime's "\xE9" spelt in Windows-1252 in the code, in UTF-8 on disk).
TEST(Sons, LesFichiersDuJeu) {
  // Keeps the tree's own sound files, unlike the tests above that replace or delete them.
  Arbre_Test arbre;
  testing::internal::CaptureStdout();
  // Six dungeon banks, each destroyed before the next is built.
  for (char civ : {'v', 'j', 's'})
    for (int biome : {0, 1}) {
      Systeme scSysteme = Contexte(0, 50, 50);
      Joueur scJoueur = Expedition_De(civ, biome);
      Donjon_Sound d;
      Init_Donjon_Sound(&scSysteme, &d, &scJoueur);
      Detruire_Donjon_Sound(&d);
    }
  for (int langue : {0, 1}) {
    Systeme scSysteme = Contexte(langue, 50, 50);
    Menu_Sound m;
    Init_Menu_Sound(&scSysteme, &m);
    Detruire_Menu_Sound(&m);
  }
  Systeme scSysteme = Contexte(0, 50, 50);
  Vaisseau_Sound v;
  Init_Vaisseau_Sound(&scSysteme, &v);
  Detruire_Vaisseau_Sound(&v);
  fflush(stdout);
  // The loaders print a line for every file they cannot open, so empty output means that all were
  // opened.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A bank that was zeroed and never built is freed without harm.
TEST(Sons, DetruireUneBanqueVide) {
  // Zeroing first is required: the destroyers read the pointers, and an uninitialised structure
  // would hold arbitrary addresses.
  Donjon_Sound d;
  Vaisseau_Sound v;
  Menu_Sound m;
  memset(&d, 0, sizeof d);
  memset(&v, 0, sizeof v);
  memset(&m, 0, sizeof m);
  Detruire_Donjon_Sound(&d);
  Detruire_Vaisseau_Sound(&v);
  Detruire_Menu_Sound(&m);
  EXPECT_EQ(d.ptrMusique_Ambiance, nullptr);
}

// ---- What the output plays -----------------------------------------------------------
//
// The sound library reads its output settings once per process, so each recording is made
// by this test program started again with VORTHALUNDER_ENREGISTRER set: that process builds
// the menu bank with the volumes given, plays one sound or music into a WAV file through
// OpenAL Soft's wave output, and ends before the tests would start.

const char* const VARIABLE_ENREGISTRER = "VORTHALUNDER_ENREGISTRER";

// Returns at once in a normal run. With the variable set, it makes the recording and leaves the
// process without ever returning.
int Enregistrer_Et_Sortir() {
  const char* cDemande = getenv(VARIABLE_ENREGISTRER);
  if (cDemande == nullptr) return 0;
  // Room for 15 characters and the final zero, the same limit as the "%15s" below.
  char cQuoi[16] = "";
  int iSon = 0, iMusique = 0;
  // The request reads like "son 50 100": what to play, sound volume, music volume. Anything else
  // ends with code 2, which Enregistrer reports as a failure.
  if (sscanf(cDemande, "%15s %d %d", cQuoi, &iSon, &iMusique) != 3) _exit(2);
  // This variable takes precedence over the drivers named in the configuration file. It has to go
  // before the bank opens the audio device, or the wave output would not be used.
  unsetenv("ALSOFT_DRIVERS");
  Systeme scSysteme = Contexte(0, iSon, iMusique);
  Menu_Sound b;
  Init_Menu_Sound(&scSysteme, &b);
  if (strcmp(cQuoi, "son") == 0) {
    sfSound_play(b.ptrSon_Woosh);
    // Waits for the whoosh to finish, but for no more than 100 steps of 20 ms, about two seconds.
    for (int i = 0; i < 100 && sfSound_getStatus(b.ptrSon_Woosh) == sfPlaying; i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } else {
    sfMusic_play(b.ptrMusique_Menu);
    // The music loops and would never end by itself, so it is played for a fixed time.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    sfMusic_stop(b.ptrMusique_Menu);
  }
  // Leaves the output time to write what is still queued before the bank is destroyed.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Detruire_Menu_Sound(&b);
  _exit(0);
}

// Its initialiser runs before main, which is how the recording process gets ahead of Google Test.
// The value itself is not used.
[[maybe_unused]] const int iEnregistrement = Enregistrer_Et_Sortir();

// Energy per sample of a WAV written by the wave output (16-bit PCM or 32-bit float).
bool Energie_Wav(const std::string& chemin, double* ptrEnergie, long* ptrNb) {
  // Walks the chunks of the file until it reaches the data, then averages the squared samples.
  // False means not a WAV file, no data chunk or an unknown sample format.
  std::ifstream flux(chemin, std::ios::binary);
  std::string d((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  auto lire16 = [&](size_t p) { return static_cast<unsigned>(static_cast<unsigned char>(d[p]) | static_cast<unsigned char>(d[p + 1]) << 8); };
  auto lire32 = [&](size_t p) { return lire16(p) | lire16(p + 2) << 16; };
  if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return false;
  unsigned format = 0, bits = 0;
  // The first chunk starts after "RIFF", the size and "WAVE".
  size_t p = 12;
  while (p + 8 <= d.size()) {
    const std::string id = d.substr(p, 4);
    size_t taille = lire32(p + 4);
    if (id == "fmt ") {
      // Chunk contents start 8 bytes after p: the format code comes first and the bits per sample
      // 14 bytes further on.
      format = lire16(p + 8);
      bits = lire16(p + 22);
      if (format == 0xFFFE) format = lire16(p + 32);  // extensible: the sub-format's first two bytes
    } else if (id == "data") {
      if (taille == 0 || p + 8 + taille > d.size()) taille = d.size() - p - 8;  // header not finished
      double somme = 0;
      long n = 0;
      // Steps by whole samples and stops before an incomplete one at the end. Channels are not
      // separated: each value counts as one sample.
      for (size_t q = p + 8; q + bits / 8 <= p + 8 + taille; q += bits / 8, n++) {
        double v;
        if (format == 1 && bits == 16) {
          // Brings 16-bit samples into the range -1 to 1 that float samples normally use, so both
          // formats give comparable energies.
          v = static_cast<int16_t>(lire16(q)) / 32768.0;
        } else if (format == 3 && bits == 32) {
          const uint32_t u = lire32(q);
          float fl;
          memcpy(&fl, &u, 4);
          v = fl;
        } else {
          return false;
        }
        somme += v * v;
      }
      *ptrEnergie = n ? somme / n : 0;
      *ptrNb = n;
      return true;
    }
    // Chunks are aligned to even offsets: one of 5 bytes is followed by a filler byte that its
    // size does not count.
    p += 8 + taille + (taille & 1);
  }
  return false;
}

// Records one play in a fresh process; returns the output's energy per sample, -1 on failure.
double Enregistrer(const Arbre_Test& arbre, const std::string& quoi, int iSon, int iMusique) {
  // The name carries both volumes, so the recordings of one test do not overwrite each other.
  const std::string sortie = arbre.Racine() + "/sortie_" + quoi + std::to_string(iSon) + "_" + std::to_string(iMusique) + ".wav";
  const std::string configuration = arbre.Racine() + "/alsoft_" + quoi + std::to_string(iSon) + ".conf";
  // The temporary stream closes at the end of this statement, so the configuration is completely
  // on disk before the new process reads it.
  std::ofstream(configuration) << "[general]\ndrivers=wave\n[wave]\nfile=" << sortie << "\n";

  std::vector<std::string> env;
  // Copies the environment without audio settings or an earlier request, which could otherwise win
  // over the entries added below.
  for (char** e = environ; *e; e++)
    if (strncmp(*e, "ALSOFT_", 7) != 0 && strncmp(*e, VARIABLE_ENREGISTRER, strlen(VARIABLE_ENREGISTRER)) != 0)
      env.push_back(*e);
  env.push_back("ALSOFT_CONF=" + configuration);
  env.push_back(std::string(VARIABLE_ENREGISTRER) + "=" + quoi + " " + std::to_string(iSon) + " " + std::to_string(iMusique));
  std::vector<char*> envp;
  // Pointers are taken only once env is complete, because adding a string can move the others and
  // leave old pointers dangling. The list must end with a null pointer.
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  // Starts this same program again. The new process inherits the current folder, so the game's
  // relative paths lead to the same tree.
  char cProgramme[] = "/proc/self/exe";
  char* argv[] = {cProgramme, nullptr};
  pid_t pid;
  if (posix_spawn(&pid, cProgramme, nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int statut = 0;
  waitpid(pid, &statut, 0);
  // A crash and a code other than 0 both count as a failed recording.
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return -1;
  double energie = 0;
  long n = 0;
  // An output that is too short is refused too, otherwise a nearly empty file could pass for the
  // silence expected at volume 0.
  if (!Energie_Wav(sortie, &energie, &n) || n < 4410) return -1;
  return energie;
}

// The game's own menu whoosh and menu music, through the real bank on the real tree.
TEST(SonsSortie, ChaqueSonAuVolumeDeSaBanque) {
  Arbre_Test arbre;
  // The other volume is set to the opposite extreme in the tests at 0, so a sound played at the
  // music volume, or the reverse, would be heard.
  const double son_100 = Enregistrer(arbre, "son", 100, 0);
  const double son_50 = Enregistrer(arbre, "son", 50, 100);
  const double son_0 = Enregistrer(arbre, "son", 0, 100);
  const double musique_100 = Enregistrer(arbre, "musique", 0, 100);
  const double musique_0 = Enregistrer(arbre, "musique", 100, 0);
  // Rules out the -1 of a failed recording first, since it would satisfy the "less than" checks
  // below.
  for (double e : {son_100, son_50, son_0, musique_100, musique_0}) ASSERT_GE(e, 0) << "recording failed";

  // Full volume must be clearly audible, otherwise the comparisons with it would mean nothing.
  EXPECT_GT(son_100, 1e-5);
  EXPECT_GT(musique_100, 1e-5);
  // A millionth of the energy is a thousandth of the amplitude, or 60 dB lower. A ratio is used
  // rather than exactly zero, so a trace of noise in the output is tolerated.
  EXPECT_LT(son_0, son_100 * 1e-6);
  EXPECT_LT(musique_0, musique_100 * 1e-6);
  // Half the volume is half the amplitude: a quarter of the energy.
  EXPECT_NEAR(son_50 / son_100, 0.25, 0.06);
}

}  // namespace
