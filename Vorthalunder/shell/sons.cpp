/*
 * Builds and frees the sound banks of the dungeon, the ship and the menu through one shared
 * routine. A Fichiers_ function lists the files to load, each with a slot number and a music flag,
 * while a Vue_ function presents the bank's separate fields as tables. Construire_Banque loads the
 * listed files through that view and fills the slots left over with silent objects;
 * Detruire_Banque releases them through the same view. Slot numbers are the only link between list
 * and view, so the two must agree.
 */
#include "shell/sons.h"

#include "plateforme/ressources.h"

#include <cstdint>
#include <cstring>

namespace {

// Ranks of the dungeon bank's sounds in its field order (and of their buffers).
enum Son_Donjon {
  // The values index the table in Vue_Donjon, so a new sound goes at the same rank in both and
  // NB_SONS_DONJON must cover it.
  SON_TELEPORTATION = 0,
  SON_COFFRE,
  SON_ARGENT_UNIQUE,
  SON_ARGENT_MASSE,
  SON_INTERRUPTEUR,
  SON_TIR_TOURELLE,
  SON_SLIME_DEPLACEMENT,
  SON_SLIME_TIR,
  SON_SLIME_DEPLACEMENT2,
  SON_CRI_GROTALI_1,
  SON_CRI_GROTALI_2,
  SON_CRI_GROTALI_3,
  SON_GRIFFE_GROTALI,
  SON_HURLEMENT_LOUPS,
  SON_LASER,
  SON_DASH_LOUPS,
  SON_BOULE_LASER,
  SON_MORT_LOUPS,
  SON_ATTAQUE,
  SON_ATTAQUE_COMBO_1,
  SON_ATTAQUE_COMBO_2,
  SON_ATTAQUE_COMBO_3,
  SON_SUPER_ATTAQUE,
  SON_DASH,
  SON_DEGAT,
  SON_POTION,
  SON_WOOSH_DONJON,
};

// The hero's own sounds, in the order they are loaded after the shared attack.
const int tabEmplacements_Heros[7] = {SON_ATTAQUE_COMBO_1, SON_ATTAQUE_COMBO_2, SON_ATTAQUE_COMBO_3,
                                      SON_SUPER_ATTAQUE,   SON_DASH,            SON_DEGAT,
                                      SON_POTION};

// Paths pair by position with tabEmplacements_Heros: tabChemins[3], for example, goes to
// SON_SUPER_ATTAQUE.
struct Sons_Civilisation {
  char cCivilisation;
  const char* tabChemins[7];
};

const Sons_Civilisation tabSons_Civilisations[3] = {
    {CIV_VIKING,
     {"../Vorthalunder/Ressources/Sound/Donjon/Viking/vk_attaque1.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Viking/vk_attaque2.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Viking/vk_attaque3.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Viking/Viking_super_attaque.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Viking/vk_dash.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Viking/vk_degat.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Viking/vk_popo.wav"}},
    {CIV_SAMOURAI,
     {"../Vorthalunder/Ressources/Sound/Donjon/Samurai/sm_attaque1.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Samurai/sm_attaque2.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Samurai/sm_attaque3.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Samurai/Samourai_super_attaque.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Samurai/sm_dash.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Samurai/sm_degat.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Samurai/sm_popo.wav"}},
    {CIV_SARRASIN,
     {"../Vorthalunder/Ressources/Sound/Donjon/Sarrasin/sr_attaque1.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Sarrasin/sr_attaque2.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Sarrasin/sr_attaque3.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Sarrasin/Sarrasine_super_attaque.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Sarrasin/sr_dash.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Sarrasin/sr_degat.wav",
      "../Vorthalunder/Ressources/Sound/Donjon/Sarrasin/sr_popo.wav"}},
};

// Used for whichever listed civilisation the hero has, which is why it stands outside the table
// above.
const char* const CHEMIN_ATTAQUE = "../Vorthalunder/Ressources/Sound/Donjon/Viking/Viking_attaque.wav";

// Indexed by iBiome, which Fichiers_Donjon_Sound first checks to be 0 or 1.
const char* const tabAmbiances[2] = {
    "../Vorthalunder/Ressources/Sound/Donjon/Jungle/Jungle_ambiance.ogg",
    "../Vorthalunder/Ressources/Sound/Donjon/Artic/artic_ambiance.ogg",
};

// The dungeon's sounds that do not depend on the hero, in the order they are loaded.
const Fichier_Son tabSons_Communs_Donjon[] = {
    {"../Vorthalunder/Ressources/Sound/Donjon/Autre/teleportation.wav", SON_TELEPORTATION, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Autre/open_chest2.wav", SON_COFFRE, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Autre/Money_Unique.wav", SON_ARGENT_UNIQUE, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Autre/Money_Mass.wav", SON_ARGENT_MASSE, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Autre/interupteur_desactivate.wav", SON_INTERRUPTEUR, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Autre/tourelle_shot.wav", SON_TIR_TOURELLE, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/slime/slim_move.wav", SON_SLIME_DEPLACEMENT, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/slime/tir-slime.wav", SON_SLIME_TIR, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/slime/30_slime_d\xE9placement.wav", SON_SLIME_DEPLACEMENT2, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Boss/loups_hurlement.wav", SON_HURLEMENT_LOUPS, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Boss/laserbeam01.wav", SON_LASER, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Boss/loups_dash.wav", SON_DASH_LOUPS, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Boss/Boule_laser.wav", SON_BOULE_LASER, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/Boss/loups_mort.wav", SON_MORT_LOUPS, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/grotali/grotali_cri_1.wav", SON_CRI_GROTALI_1, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/grotali/grotali_cri_2.wav", SON_CRI_GROTALI_2, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/grotali/grotali_cri_3.wav", SON_CRI_GROTALI_3, 0},
    {"../Vorthalunder/Ressources/Sound/Donjon/grotali/grotali_griffe.wav", SON_GRIFFE_GROTALI, 0},
    {"../Vorthalunder/Ressources/Sound/Vaisseau/Woosh.wav", SON_WOOSH_DONJON, 0},
};

const char* const CHEMIN_WOOSH_VAISSEAU = "../Vorthalunder/Ressources/Sound/Vaisseau/Woosh.wav";

// Viking, samurai, sarrasin voices for recruitment, dismissal and departure.
const char* const tabVoix_Vaisseau[9] = {
    "../Vorthalunder/Ressources/Sound/Vaisseau/vk_recrut.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/sm_recrut.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/sr_recrut.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/vk_licenciment.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/sm_licenciment.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/sr_licenciment.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/vk_go_dj.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/sm_go_dj.wav",
    "../Vorthalunder/Ressources/Sound/Vaisseau/sr_go_dj.wav",
};

// Indexed by iLangue: 0 takes the "en" file and 1 the "fr" file.
const char* const tabVoix_Cinematique[2] = {
    "../Vorthalunder/Ressources/Sound/Cinematique/voix_zelbe_en.ogg",
    "../Vorthalunder/Ressources/Sound/Cinematique/voix_zelbe_fr.ogg",
};

// A bank's fields seen as tables, so that one routine builds and frees all three banks.
struct Vue_Banque {
  // Holds addresses of the bank's own pointers, so writing through the view changes the bank. The
  // view owns nothing and is valid only while the bank stays where it is. The arrays are sized for
  // the dungeon; the smaller banks use just their first entries.
  sfSound** tabSons[NB_SONS_DONJON];
  sfSoundBuffer** tabBuffers[NB_SONS_DONJON];
  // Entries from this rank on are never set, so loops must stop here. The same goes for
  // iNb_Musiques.
  int iNb_Sons;
  sfMusic** tabMusiques[2];
  int iNb_Musiques;
};

Vue_Banque Vue_Donjon(Donjon_Sound* ptrSons) {
  // The position in this list is the rank in Son_Donjon: entry 19, counted from 0, is
  // tabSon_Attaque_Combo[0] and answers to SON_ATTAQUE_COMBO_1. Swapping two lines would make
  // sounds play in each other's place.
  sfSound** tabSons[NB_SONS_DONJON] = {
      &ptrSons->ptrSon_Teleportation,    &ptrSons->ptrSon_Coffre,
      &ptrSons->ptrSon_Argent_Unique,    &ptrSons->ptrSon_Argent_Masse,
      &ptrSons->ptrSon_Interrupteur,     &ptrSons->ptrSon_Tir_Tourelle,
      &ptrSons->ptrSon_Slime_Deplacement, &ptrSons->ptrSon_Slime_Tir,
      &ptrSons->ptrSon_Slime_Deplacement2, &ptrSons->tabSon_Cri_Grotali[0],
      &ptrSons->tabSon_Cri_Grotali[1],   &ptrSons->tabSon_Cri_Grotali[2],
      &ptrSons->ptrSon_Griffe_Grotali,   &ptrSons->ptrSon_Hurlement_Loups,
      &ptrSons->ptrSon_Laser,            &ptrSons->ptrSon_Dash_Loups,
      &ptrSons->ptrSon_Boule_Laser,      &ptrSons->ptrSon_Mort_Loups,
      &ptrSons->ptrSon_Attaque,          &ptrSons->tabSon_Attaque_Combo[0],
      &ptrSons->tabSon_Attaque_Combo[1], &ptrSons->tabSon_Attaque_Combo[2],
      &ptrSons->ptrSon_Super_Attaque,    &ptrSons->ptrSon_Dash,
      &ptrSons->ptrSon_Degat,            &ptrSons->ptrSon_Potion,
      &ptrSons->ptrSon_Woosh,
  };
  Vue_Banque scVue;
  scVue.iNb_Sons = NB_SONS_DONJON;
  for (int i = 0; i < NB_SONS_DONJON; i++) {
    scVue.tabSons[i] = tabSons[i];
    // Sound i always plays buffer i, including when two slots load the same file.
    scVue.tabBuffers[i] = &ptrSons->tabBuffers[i];
  }
  scVue.tabMusiques[0] = &ptrSons->ptrMusique_Ambiance;
  scVue.iNb_Musiques = 1;
  return scVue;
}

Vue_Banque Vue_Vaisseau(Vaisseau_Sound* ptrSons) {
  Vue_Banque scVue;
  scVue.iNb_Sons = NB_SONS_VAISSEAU;
  scVue.tabSons[0] = &ptrSons->ptrSon_Woosh;
  // Slots 1 to 3 are recruitment, 4 to 6 dismissal and 7 to 9 departure, in the order of
  // tabVoix_Vaisseau; slot 0 is the woosh.
  for (int i = 0; i < 3; i++) {
    scVue.tabSons[1 + i] = &ptrSons->tabSon_Recrutement[i];
    scVue.tabSons[4 + i] = &ptrSons->tabSon_Licenciement[i];
    scVue.tabSons[7 + i] = &ptrSons->tabSon_Depart[i];
  }
  for (int i = 0; i < NB_SONS_VAISSEAU; i++) scVue.tabBuffers[i] = &ptrSons->tabBuffers[i];
  scVue.tabMusiques[0] = &ptrSons->ptrMusique_Vaisseau;
  scVue.iNb_Musiques = 1;
  return scVue;
}

Vue_Banque Vue_Menu(Menu_Sound* ptrSons) {
  Vue_Banque scVue;
  scVue.iNb_Sons = NB_SONS_MENU;
  scVue.tabSons[0] = &ptrSons->ptrSon_Woosh;
  scVue.tabSons[1] = &ptrSons->ptrSon_Clavier;
  scVue.tabBuffers[0] = &ptrSons->ptrBuffer_Woosh;
  scVue.tabBuffers[1] = &ptrSons->ptrBuffer_Clavier;
  scVue.tabMusiques[0] = &ptrSons->ptrMusique_Menu;
  // The narration is held as a second music, so it follows the music volume rather than the sound
  // volume.
  scVue.tabMusiques[1] = &ptrSons->ptrMusique_Voix;
  scVue.iNb_Musiques = 2;
  return scVue;
}

// Overwrites the bank's pointers without freeing what they held, so a bank already built must be
// destroyed before it is built again. The nulls set first are what later shows which slots no file
// has filled. The volumes are those of the moment; a later change in Systeme does not reach the
// bank from here.
void Construire_Banque(const Systeme* ptrSysteme, const Vue_Banque& scVue, const Fichier_Son* tabFichiers,
                       int iNb_Fichiers) {
  for (int i = 0; i < scVue.iNb_Sons; i++) {
    *scVue.tabSons[i] = nullptr;
    *scVue.tabBuffers[i] = nullptr;
  }
  for (int i = 0; i < scVue.iNb_Musiques; i++) *scVue.tabMusiques[i] = nullptr;

  const float fVolume_Son = static_cast<float>(ptrSysteme->iVolume_Son);
  const float fVolume_Musique = static_cast<float>(ptrSysteme->iVolume_Musique);
  for (int i = 0; i < iNb_Fichiers; i++) {
    const Fichier_Son& scFichier = tabFichiers[i];
    // Sounds and musics are numbered separately, so the flag must be right: in the menu list, slot
    // 0 is both a music and the woosh.
    if (scFichier.bMusique) {
      *scVue.tabMusiques[scFichier.iEmplacement] = Charger_Musique(scFichier.cChemin);
    } else {
      // The buffer is kept in the bank because an SFML sound only refers to its buffer and needs
      // it for as long as it may play.
      sfSoundBuffer* ptrBuffer = Charger_Buffer_Son(scFichier.cChemin);
      *scVue.tabBuffers[scFichier.iEmplacement] = ptrBuffer;
      *scVue.tabSons[scFichier.iEmplacement] = Creer_Son(ptrBuffer, fVolume_Son);
    }
  }

  // A hero or biome without files of its own still gets usable, silent objects.
  for (int i = 0; i < scVue.iNb_Sons; i++) {
    // A civilisation missing from the table, for example, leaves ranks 18 to 25 empty, from
    // SON_ATTAQUE to SON_POTION, and they are filled here.
    if (*scVue.tabSons[i] != nullptr) continue;
    *scVue.tabBuffers[i] = Creer_Buffer_Silencieux();
    *scVue.tabSons[i] = Creer_Son(*scVue.tabBuffers[i], fVolume_Son);
  }
  for (int i = 0; i < scVue.iNb_Musiques; i++) {
    // Covers a biome other than 0 or 1, and a menu language without a voice file.
    if (*scVue.tabMusiques[i] == nullptr) *scVue.tabMusiques[i] = Creer_Musique_Silencieuse();
    sfMusic_setVolume(*scVue.tabMusiques[i], fVolume_Musique);
    // Applies to every music of the bank, so the menu narration also starts again at its end
    // unless it is stopped.
    sfMusic_setLoop(*scVue.tabMusiques[i], sfTrue);
  }
}

// Pointers are set back to null as they are released, so destroying the same bank twice does
// nothing the second time. The bank must have been built once, or its pointers are not yet
// meaningful.
void Detruire_Banque(const Vue_Banque& scVue) {
  for (int i = 0; i < scVue.iNb_Musiques; i++) {
    if (*scVue.tabMusiques[i] == nullptr) continue;
    sfMusic_stop(*scVue.tabMusiques[i]);
    sfMusic_destroy(*scVue.tabMusiques[i]);
    *scVue.tabMusiques[i] = nullptr;
  }
  // Sounds before the buffers they play.
  for (int i = 0; i < scVue.iNb_Sons; i++) {
    if (*scVue.tabSons[i] != nullptr) sfSound_destroy(*scVue.tabSons[i]);
    *scVue.tabSons[i] = nullptr;
  }
  for (int i = 0; i < scVue.iNb_Sons; i++) {
    if (*scVue.tabBuffers[i] != nullptr) sfSoundBuffer_destroy(*scVue.tabBuffers[i]);
    *scVue.tabBuffers[i] = nullptr;
  }
}

}  // namespace

// Returns the number of entries written. A known civilisation and biome give 1 ambience, 8 hero
// sounds and 19 common ones, 28 in all, and the caller's array must have room for them. An unknown
// civilisation drops the 8 hero sounds.
int Fichiers_Donjon_Sound(char cCivilisation, int iBiome, Fichier_Son* tabFichiers) {
  int n = 0;
  // Any other biome adds no music entry, which keeps the two-entry table from being read outside
  // its range.
  if (iBiome == 0 || iBiome == 1) tabFichiers[n++] = Fichier_Son{tabAmbiances[iBiome], 0, 1};
  for (const Sons_Civilisation& scCivilisation : tabSons_Civilisations) {
    if (scCivilisation.cCivilisation != cCivilisation) continue;
    tabFichiers[n++] = Fichier_Son{CHEMIN_ATTAQUE, SON_ATTAQUE, 0};
    for (int i = 0; i < 7; i++) tabFichiers[n++] = Fichier_Son{scCivilisation.tabChemins[i], tabEmplacements_Heros[i], 0};
  }
  for (const Fichier_Son& scFichier : tabSons_Communs_Donjon) tabFichiers[n++] = scFichier;
  return n;
}

// Writes 11 entries in either build: one music, the woosh and nine voices.
int Fichiers_Vaisseau_Sound(Fichier_Son* tabFichiers) {
  int n = 0;
  tabFichiers[n++] = Fichier_Son{"../Vorthalunder/Ressources/Sound/Vaisseau/Quembriline.ogg", 0, 1};
  tabFichiers[n++] = Fichier_Son{CHEMIN_WOOSH_VAISSEAU, 0, 0};
  for (int i = 0; i < 9; i++) {
#ifdef VORTHALUNDER_DEBUG
    // Debug builds put the woosh in the nine voice slots, so the voice files are not loaded.
    tabFichiers[n++] = Fichier_Son{CHEMIN_WOOSH_VAISSEAU, 1 + i, 0};
#else
    // Index 4, the samurai dismissal, goes to slot 5, which Vue_Vaisseau ties to
    // tabSon_Licenciement[1].
    tabFichiers[n++] = Fichier_Son{tabVoix_Vaisseau[i], 1 + i, 0};
#endif
  }
  return n;
}

// Gives four entries, or three when the language is neither 0 nor 1; music slot 1 is then left for
// a silent object.
int Fichiers_Menu_Sound(int iLangue, Fichier_Son* tabFichiers) {
  int n = 0;
  tabFichiers[n++] = Fichier_Son{"../Vorthalunder/Ressources/Sound/Menu/My_Fable_Story.ogg", 0, 1};
  if (iLangue == 0 || iLangue == 1) tabFichiers[n++] = Fichier_Son{tabVoix_Cinematique[iLangue], 1, 1};
  tabFichiers[n++] = Fichier_Son{"../Vorthalunder/Ressources/Sound/Menu/Woosh.wav", 0, 0};
  tabFichiers[n++] = Fichier_Son{"../Vorthalunder/Ressources/Sound/Menu/clavier.wav", 1, 0};
  return n;
}

// The hero's civilisation and the biome are read from scExpedition, so both must be set before
// this call. Changing either later calls for destroying the bank and building it again.
void Init_Donjon_Sound(Systeme* ptrSysteme, Donjon_Sound* ptrSons, Joueur* ptrJoueur) {
  Fichier_Son tabFichiers[NB_FICHIERS_SONS_MAX];
  const int n = Fichiers_Donjon_Sound(ptrJoueur->scExpedition.scHeros.cCivilisation, ptrJoueur->scExpedition.iBiome,
                                      tabFichiers);
  Construire_Banque(ptrSysteme, Vue_Donjon(ptrSons), tabFichiers, n);
}

void Init_Vaisseau_Sound(Systeme* ptrSysteme, Vaisseau_Sound* ptrSons) {
  Fichier_Son tabFichiers[NB_FICHIERS_SONS_MAX];
  const int n = Fichiers_Vaisseau_Sound(tabFichiers);
  Construire_Banque(ptrSysteme, Vue_Vaisseau(ptrSons), tabFichiers, n);
}

void Init_Menu_Sound(Systeme* ptrSysteme, Menu_Sound* ptrSons) {
  Fichier_Son tabFichiers[NB_FICHIERS_SONS_MAX];
  // The language picks the voice file at this moment; a change of iLangue takes effect only when
  // the bank is rebuilt.
  const int n = Fichiers_Menu_Sound(ptrSysteme->iLangue, tabFichiers);
  Construire_Banque(ptrSysteme, Vue_Menu(ptrSons), tabFichiers, n);
}

// The view is made anew from the bank's address, so nothing from the initialisation has to be kept
// for the release.
void Detruire_Donjon_Sound(Donjon_Sound* ptrSons) { Detruire_Banque(Vue_Donjon(ptrSons)); }

void Detruire_Vaisseau_Sound(Vaisseau_Sound* ptrSons) { Detruire_Banque(Vue_Vaisseau(ptrSons)); }

void Detruire_Menu_Sound(Menu_Sound* ptrSons) { Detruire_Banque(Vue_Menu(ptrSons)); }
