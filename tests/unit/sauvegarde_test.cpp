// The save slots: which slot a captain goes to and what the index counts, the save file byte
// by byte, loading it back, damaged files, and saves that fail part-way.
#include "shell/sauvegarde.h"

#include "arbre_test.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Path inside the test tree, as Arbre_Test takes it. Messages printed by the game use the longer
// spelling that Chemin_Jeu builds.
const std::string INDEX = "files/Saves/VorthalunderBaseFichiersSauvegardes.txt";
const std::string FICHIER_ID = "files/Saves/ID.txt";
// Index line of a free slot. The captain's name is empty, so the line starts with the space that
// follows a name, then come money 0 and ID 0.
const std::string LIGNE_LIBRE = " 0 0 END_LINE_HEROE_SAVE\n";
const std::string SUCCES = " Sauvegarde effectue !!\n";
// Printed by Lire_Liste_Saves when neither the ID file nor the index exists yet. A test's first
// save in a fresh tree therefore prints CREATION + SUCCES, and later ones print SUCCES alone.
const std::string CREATION =
    "Fichier ID introuvable => creation d'un nouveau fichier\n Fichier Base Sauvegarde introuvable\n";

std::string Save(int iSlot) { return "files/Saves/Sauvegarde" + std::to_string(iSlot) + ".bin"; }
std::string Chemin_Jeu(int iSlot) { return "../Vorthalunder/Ressources/" + Save(iSlot); }

// Assembles four bytes, lowest first, so it works at odd offsets such as 85 and on a host of
// either byte order. The bytes 04 03 02 01 give 0x01020304. Going through unsigned keeps bytes
// above 127 from spreading their sign, and at() throws if the file is too short.
int32_t Entier(const std::string& octets, size_t pos) {
  uint32_t u = 0;
  for (int i = 0; i < 4; i++) u |= static_cast<uint32_t>(static_cast<unsigned char>(octets.at(pos + i))) << (8 * i);
  return static_cast<int32_t>(u);
}

// Copies the bit pattern with memcpy, because the float sits at an unaligned offset and must not
// be converted from the integer's value.
float Flottant(const std::string& octets, size_t pos) {
  int32_t bits = Entier(octets, pos);
  float f;
  memcpy(&f, &bits, 4);
  return f;
}

// Reverse of Entier: overwrites four bytes in place, lowest first. It never lengthens the string,
// so all four positions must already exist.
void Poser_Entier(std::string& octets, size_t pos, int32_t valeur) {
  for (int i = 0; i < 4; i++) octets.at(pos + i) = static_cast<char>(static_cast<uint32_t>(valeur) >> (8 * i));
}

// Runs f and returns what it printed on stdout. Google Test allows one stdout capture at a time,
// so f must not call Sortie again, nor Sauver, which uses it.
template <class F>
std::string Sortie(F f) {
  testing::internal::CaptureStdout();
  f();
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

// Every file of the saves folder, by name (a left-over temporary file shows up here too).
std::map<std::string, std::string> Contenu_Saves(const Arbre_Test& arbre) {
  // Keyed by file name, so comparing two of these maps compares both names and bytes, whatever
  // order the folder is listed in. Folders are left out, which matters to the tests that put a
  // folder in a file's place.
  std::map<std::string, std::string> fichiers;
  for (const auto& entree : fs::directory_iterator(arbre.Chemin("files/Saves")))
    if (entree.is_regular_file())
      fichiers[entree.path().filename().string()] = arbre.Lire("files/Saves/" + entree.path().filename().string());
  return fichiers;
}

// A player record that owns its lists.
struct Capitaine {
  // The record starts zeroed, so both lists are empty and every field a test does not set is 0.
  // j.scEquipage is itself a node that serves as list head: the first real hero is its ptrSuivant.
  Joueur j;
  Capitaine(const char* nom, int id, char slot, int argent) {
    memset(&j, 0, sizeof j);
    snprintf(j.cNom, sizeof j.cNom, "%s", nom);
    j.iID = id;
    j.cNum_Save = slot;
    j.iArgent = argent;
  }
  // Frees whatever the lists hold at the end, including lists that Charger_Partie rebuilt in the
  // meantime.
  ~Capitaine() {
    Liberer_Liste_Heros(&j.scEquipage);
    Liberer_Inventaire(&j.scExpedition);
  }
  // A copy would share the same list nodes, and both destructors would then free them.
  Capitaine(const Capitaine&) = delete;
  Capitaine& operator=(const Capitaine&) = delete;

  // Appends a zeroed hero at the end of the crew and returns it, so that a test can change single
  // fields afterwards. The node stays owned by the list.
  Heros* Ajouter(const char* nom, char civ, int portrait, int niveau) {
    Heros* h = static_cast<Heros*>(calloc(1, sizeof(Heros)));
    snprintf(h->cNom, sizeof h->cNom, "%s", nom);
    h->cCivilisation = civ;
    h->iPortrait = portrait;
    h->iNiveau = niveau;
    // The figures derive from the level, so that a swap of two fields shows: level 12 gives life
    // 112, stamina 62, experience 120, damage 17 and speed 312.
    h->iVie = 100 + niveau;
    h->iStamina = 50 + niveau;
    h->iExperience = 10 * niveau;
    h->iDegats = 5 + niveau;
    h->iVitesse = 300 + niveau;
    // Not zero on purpose: loading must give back 0 here, which shows that this field is not in
    // the file.
    h->iNiveau_Aimant = 2;
    h->iForce_Aimant = 15;
    h->fRayon_Aimant = 350.5f;
    Heros* dernier = &j.scEquipage;
    // Counts from 1 while walking to the last node. With an empty crew the loop does not run and
    // the first hero gets ID 1, the next one 2.
    int n = 1;
    for (; dernier->ptrSuivant != nullptr; dernier = dernier->ptrSuivant) n++;
    h->iID_Equipage = n;
    dernier->ptrSuivant = h;
    return h;
  }
};

// A fresh summary, then the save, as every screen that saves does.
std::string Sauver(Joueur* j, char slot, int* resultat = nullptr) {
  // The summary is read from disk on every call, so the index left by the previous save decides
  // the count and the free slots. The return value goes out through resultat because Sortie
  // returns the printed text.
  return Sortie([&] {
    Liste_Saves l = Lire_Liste_Saves();
    int r = Sauvegarder_Partie(&l, j, slot);
    if (resultat != nullptr) *resultat = r;
    Liberer_Liste_Saves(&l);
  });
}

// ---- Slot choice and the index count

struct Capitaine_Cas {
  // A captain as a case describes it: num_save is the slot held in the player record, voulu the
  // slot passed to Sauvegarder_Partie. They are separate fields since the count depends on the
  // first.
  const char* nom;
  int id;
  char num_save;
  char voulu;
  int argent;
};

// One scenario: the saves made beforehand, the call under test, then the exact output and the
// files expected.
struct Cas_Emplacement {
  const char* nom;
  std::vector<Capitaine_Cas> avant;  // saved one after the other beforehand
  // When false, only the summary is read, which covers the very first start of the game.
  bool sauver;
  Capitaine_Cas capitaine;
  std::string sortie;
  const char* index;  // null: refused, no file may change
  const char* id;
  // Slot whose save file is opened and checked, or -1 when there is none to check.
  int slot_ecrit;
  int nb;             // the count a fresh summary then reads
  // One character per slot, '1' for a file that exists: "110" means slots 0 and 1 have one and
  // slot 2 has none.
  const char* fichiers;  // which save files exist afterwards
  int perimee = -1;   // a slot whose save file lies there, left over, before the index counts it
};

// Google Test finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the structure.
void PrintTo(const Cas_Emplacement& cas, std::ostream* os) { *os << cas.nom; }

class Emplacements : public ::testing::TestWithParam<Cas_Emplacement> {};

// Builds the earlier state with real saves, runs the call under test, compares output and files,
// then reads a fresh summary to check that the count on disk agrees.
TEST_P(Emplacements, ChoixEtCompte) {
  const Cas_Emplacement& cas = GetParam();
  Arbre_Test arbre;
  for (const Capitaine_Cas& c : cas.avant) {
    Capitaine cap(c.nom, c.id, c.num_save, c.argent);
    ASSERT_NE(Sauver(&cap.j, c.voulu).find(SUCCES), std::string::npos);
  }
  // Placed after the earlier saves and without touching the index, so the file lies there while
  // the index knows nothing of it.
  if (cas.perimee >= 0) arbre.Ecrire(Save(cas.perimee), "ancienne partie");
  const auto fichiers_avant = Contenu_Saves(arbre);

  // Neither 0 nor 1, so a case that does not save cannot be taken for a refusal or a success.
  int resultat = -1;
  // Calls the functions directly rather than through Sauver, whose own capture could not run
  // inside this one.
  const std::string sortie = Sortie([&] {
    Liste_Saves l = Lire_Liste_Saves();
    if (cas.sauver) {
      Capitaine cap(cas.capitaine.nom, cas.capitaine.id, cas.capitaine.num_save, cas.capitaine.argent);
      resultat = Sauvegarder_Partie(&l, &cap.j, cas.capitaine.voulu);
    }
    Liberer_Liste_Saves(&l);
  });
  EXPECT_EQ(sortie, cas.sortie);

  // A refused save must leave the folder byte for byte as it was, and no extra file such as a
  // temporary one may appear.
  if (cas.index == nullptr) {
    EXPECT_EQ(resultat, 0);
    EXPECT_EQ(Contenu_Saves(arbre), fichiers_avant);
  } else {
    if (cas.sauver) {
      EXPECT_EQ(resultat, 1);
    }
    EXPECT_EQ(arbre.Lire(INDEX), cas.index);
    EXPECT_EQ(arbre.Lire(FICHIER_ID), cas.id);
    if (cas.slot_ecrit >= 0) {
      const std::string octets = arbre.Lire(Save(cas.slot_ecrit));
      // These captains have no heroes, so the file is the 64-byte header alone. The ID at offset
      // 52 and the money at offset 20 tell whose save landed in the slot.
      ASSERT_EQ(octets.size(), 64u);
      EXPECT_EQ(Entier(octets, 52), cas.capitaine.id);
      EXPECT_EQ(Entier(octets, 20), cas.capitaine.argent);
    }
  }

  // Read again from disk, so this checks what the next screen would see and not the summary
  // changed in memory.
  Liste_Saves l = Lire_Liste_Saves();
  EXPECT_EQ(l.iNb_Saves, cas.nb);
  for (int i = 0; i < 3; i++) {
    // The summary's flag and the file system must both match the expected digit.
    EXPECT_EQ(l.bFichier_Existe[i], cas.fichiers[i] == '1') << "slot " << i;
    EXPECT_EQ(arbre.Existe(Save(i)), cas.fichiers[i] == '1') << "slot " << i;
  }
  Liberer_Liste_Saves(&l);
}

const std::string INDEX_TROIS = "Nombre_Fichier_Sauvegarde 3\nANNA 100 1 END_LINE_HEROE_SAVE\n";

// Outcomes to keep: in an empty index, ANNA asking for slot 2 lands in slot 0, and BORIS asking
// for 2 after ANNA lands in 1. ELSA asks for slot 0, held by ANNA, and replaces her although slot
// 2 is free. ANNA, already in slot 0, is refused slot 2, because one ID may not occupy two slots.
INSTANTIATE_TEST_SUITE_P(
    Cas, Emplacements,
    ::testing::Values(
        Cas_Emplacement{"PremierLancement", {}, false, {}, CREATION, "Nombre_Fichier_Sauvegarde 0\nFIN_FICHIER", "0",
                        -1, 0, "000"},
        Cas_Emplacement{"NouveauCapitaineAuPremierLibre",
                        {},
                        true,
                        {"ANNA", 1, 2, 2, 100},
                        CREATION + SUCCES,
                        "Nombre_Fichier_Sauvegarde 1\nANNA 100 1 END_LINE_HEROE_SAVE\n 0 0 END_LINE_HEROE_SAVE\n"
                        " 0 0 END_LINE_HEROE_SAVE\nFIN_FICHIER",
                        "1",
                        0,
                        1,
                        "100"},
        Cas_Emplacement{"MemeCapitaineGardeLeCompte",
                        {{"ANNA", 1, 0, 0, 100}},
                        true,
                        {"ANNA", 1, 0, 0, 250},
                        SUCCES,
                        "Nombre_Fichier_Sauvegarde 1\nANNA 250 1 END_LINE_HEROE_SAVE\n 0 0 END_LINE_HEROE_SAVE\n"
                        " 0 0 END_LINE_HEROE_SAVE\nFIN_FICHIER",
                        "1",
                        0,
                        1,
                        "100"},
        Cas_Emplacement{"TroisOccupesLeNouveauRemplaceSonChoix",
                        {{"ANNA", 1, 0, 0, 100}, {"BORIS", 2, 1, 1, 200}, {"CLARA", 3, 2, 2, 300}},
                        true,
                        {"DORA", 4, 1, 1, 400},
                        SUCCES,
                        "Nombre_Fichier_Sauvegarde 3\nANNA 100 1 END_LINE_HEROE_SAVE\nDORA 400 4 END_LINE_HEROE_SAVE\n"
                        "CLARA 300 3 END_LINE_HEROE_SAVE\nFIN_FICHIER",
                        "4",
                        1,
                        3,
                        "111"},
        // Its own slot's save file exists: the count stays.
        Cas_Emplacement{"FichierExistantGardeLeCompte",
                        {{"ANNA", 1, 0, 0, 100}, {"BORIS", 2, 1, 1, 200}},
                        true,
                        {"ELSA", 3, 0, 0, 500},
                        SUCCES,
                        "Nombre_Fichier_Sauvegarde 2\nELSA 500 3 END_LINE_HEROE_SAVE\nBORIS 200 2 END_LINE_HEROE_SAVE\n"
                        " 0 0 END_LINE_HEROE_SAVE\nFIN_FICHIER",
                        "3",
                        0,
                        2,
                        "110"},
        // The count looks at the captain's own slot, not at the slot it is saved into.
        Cas_Emplacement{"FichierPerimeDansLeSlotChoisi",
                        {{"ANNA", 1, 0, 0, 100}},
                        true,
                        {"BORIS", 2, 2, 2, 200},
                        SUCCES,
                        "Nombre_Fichier_Sauvegarde 2\nANNA 100 1 END_LINE_HEROE_SAVE\nBORIS 200 2 END_LINE_HEROE_SAVE\n"
                        " 0 0 END_LINE_HEROE_SAVE\nFIN_FICHIER",
                        "2",
                        1,
                        2,
                        "110",
                        1},
        Cas_Emplacement{"CapitaineDejaAilleursRefuse",
                        {{"ANNA", 1, 0, 0, 100}},
                        true,
                        {"ANNA", 1, 2, 2, 900},
                        " error base_save : \n _Liste_Saves->iID_Actuel[i] = 1, _scJoueur->iID = 1, i = 0, num = 2\n\n"
                        " Sauvegarde Impossible sur cet emplacement \n (num_save : 2, ID : 1)!!\n",
                        nullptr,
                        nullptr,
                        -1,
                        1,
                        "100"}),
    [](const ::testing::TestParamInfo<Cas_Emplacement>& info) { return std::string(info.param.nom); });

// ---- The save file, byte by byte

TEST(Fichier_Save, ChaqueChampASaPlace) {
  // Fixes the layout: a 64-byte header, then 61 bytes per hero with no padding. Changing a size or
  // an order here would make existing save files unreadable.
  Arbre_Test arbre;
  Capitaine cap("ROSALIND", 7, 0, 1234);
  cap.j.iValeur_Libre = 11;
  cap.j.iRetour_Annonce = 3;
  cap.j.iTutoriel_Termine = 1;
  Heros* h0 = cap.Ajouter("Bjorn", 'v', 3, 12);
  // Differs from the position 1 that Ajouter gave, so offset 89 proves that the stored ID is the
  // hero's own and is not recounted while saving.
  h0->iID_Equipage = 42;
  cap.Ajouter("Hana", 'j', 1, 4);
  cap.Ajouter("Tariq", 's', 0, 15);
  Heros* h3 = cap.Ajouter("Sigrid", 'v', 4, 1);
  h3->fRayon_Aimant = 450.25f;
  EXPECT_EQ(Sauver(&cap.j, 0), CREATION + SUCCES);
  // The test never sets this count. Saving fills it in from the length of the crew list.
  EXPECT_EQ(cap.j.iNb_Heros, 4);

  const std::string o = arbre.Lire(Save(0));
  // 64 + 4 * 61 = 308.
  ASSERT_EQ(o.size(), 308u);
  // The name field is 20 bytes wide and padded with zeros after the last letter.
  EXPECT_EQ(o.substr(0, 20), std::string("ROSALIND") + std::string(12, '\0'));
  EXPECT_EQ(Entier(o, 20), 1234);
  EXPECT_EQ(o.substr(24, 16), std::string(16, '\0'));
  EXPECT_EQ(Entier(o, 40), 11);
  EXPECT_EQ(Entier(o, 44), 3);
  EXPECT_EQ(Entier(o, 48), 0);
  EXPECT_EQ(Entier(o, 52), 7);
  EXPECT_EQ(Entier(o, 56), 1);
  EXPECT_EQ(Entier(o, 60), 4);

  EXPECT_EQ(o.substr(64, 20), std::string("Bjorn") + std::string(15, '\0'));
  // The civilisation takes a single byte, which is why the portrait that follows starts at the odd
  // offset 85.
  EXPECT_EQ(o[84], 'v');
  EXPECT_EQ(Entier(o, 85), 3);
  EXPECT_EQ(Entier(o, 89), 42);
  // Bjorn's values at level 12, in file order. They fill offsets 93 to 116, just before the
  // magnet's force at 117.
  const int stats[6] = {12, 112, 62, 120, 17, 312};  // level, life, stamina, experience, damage, speed
  for (int k = 0; k < 6; k++) EXPECT_EQ(Entier(o, 93 + 4 * k), stats[k]) << "stat " << k;
  EXPECT_EQ(Entier(o, 117), 15);
  EXPECT_EQ(Flottant(o, 121), 350.5f);

  // Start of the fourth hero: 64 + 183 = 247. Its last field, the radius, is at 247 + 57 = 304 and
  // ends exactly at byte 308, the end of the file.
  const size_t h = 64 + 3 * 61;
  EXPECT_EQ(o.substr(h, 20), std::string("Sigrid") + std::string(14, '\0'));
  EXPECT_EQ(o[h + 20], 'v');
  EXPECT_EQ(Entier(o, h + 25), 4);
  EXPECT_EQ(Flottant(o, h + 57), 450.25f);

  // The index repeats only name, civilisation, portrait and level of each hero. IDs such as 42 and
  // the other figures stay in the save file.
  EXPECT_EQ(arbre.Lire(INDEX),
            "Nombre_Fichier_Sauvegarde 1\nROSALIND 1234 7 Bjorn v 3 12 Hana j 1 4 Tariq s 0 15 Sigrid v 4 1 "
            "END_LINE_HEROE_SAVE\n" +
                LIGNE_LIBRE + LIGNE_LIBRE + "FIN_FICHIER");
  EXPECT_EQ(arbre.Lire(FICHIER_ID), "7");
}

// A name of exactly 20 letters fills its field and leaves no room for a zero. The loader has to
// end the string itself instead of running on into the money.
TEST(Fichier_Save, NomDeVingtCaracteresSansZeroFinal) {
  Arbre_Test arbre;
  const char* nom = "ABCDEFGHIJKLMNOPQRST";
  // The lowest byte of this amount is 04 and is stored first, so finding 04 at offset 20 shows
  // both the field's position and the byte order.
  Capitaine cap(nom, 1, 0, 0x01020304);
  Sauver(&cap.j, 0);
  const std::string o = arbre.Lire(Save(0));
  EXPECT_EQ(o.substr(0, 20), nom);
  EXPECT_EQ(o[20], '\x04') << "the crystals follow the name directly";

  Capitaine charge("X", 9, 2, 0);
  Sortie([&] { Charger_Partie(&charge.j, 0); });
  EXPECT_STREQ(charge.j.cNom, nom);
}

// ---- Loading

TEST(Chargement, RetrouveLEquipageEtRemetLesConsommablesAZero) {
  // Saves one captain and loads the file into the record of another, so that anything left over
  // from the old record shows up.
  Arbre_Test arbre;
  Capitaine cap("ROSALIND", 7, 0, 1234);
  cap.j.iValeur_Libre = 11;
  cap.j.iRetour_Annonce = 3;
  cap.j.iTutoriel_Termine = 1;
  cap.Ajouter("Bjorn", 'v', 3, 12);
  Heros* h1 = cap.Ajouter("Hana", 'j', 1, 4);
  // Values other than those Ajouter gives to the other heroes, to show that each hero gets its own
  // magnet figures back.
  h1->iNiveau_Aimant = 3;
  h1->iForce_Aimant = 20;
  h1->fRayon_Aimant = 450.f;
  cap.Ajouter("Tariq", 's', 0, 15);
  Sauver(&cap.j, 0);

  // Another captain played before in the same run: its crew and shop goods go.
  Capitaine charge("AUTRE", 99, 2, 5);
  charge.Ajouter("Vieux", 'v', 0, 1);
  charge.Ajouter("Ancien", 's', 2, 2);
  Init_Inventaire(&charge.j.scExpedition);
  // Quantities of 5 make the reset visible: the loaded record must have 0 of each object.
  for (Objet_Inventaire* o = charge.j.scExpedition.ptrInventaire; o != nullptr; o = o->ptrSuivant) o->iQuantite = 5;
  // The consumables file is read again on load.
  arbre.Ecrire("files/Objets.txt", "Potion_Vie 12 3 Potion_Stamina 13 4 Bombe 14 5 Fleche 15 6 FIN_FICHIER");

  const std::string sortie = Sortie([&] { Charger_Partie(&charge.j, 0); });
  EXPECT_EQ(sortie,
            "Load Success\nCaptain : ROSALIND, 1234, 11, 3\n\n"
            "Hero : Bjorn, v, 3, 1, 112, 62\n\nHero : Hana, j, 1, 2, 104, 54\n\nHero : Tariq, s, 0, 3, 115, 65\n\n");

  const Joueur& j = charge.j;
  EXPECT_STREQ(j.cNom, "ROSALIND");
  EXPECT_EQ(j.iArgent, 1234);
  EXPECT_EQ(j.iValeur_Libre, 11);
  EXPECT_EQ(j.iRetour_Annonce, 3);
  EXPECT_EQ(j.cNum_Save, 0);
  EXPECT_EQ(j.iID, 7);
  EXPECT_EQ(j.iTutoriel_Termine, 1);
  EXPECT_EQ(j.iNb_Heros, 3);

  // Both pointers start after the list head, which is not a hero, and then advance together.
  const Heros* attendu = cap.j.scEquipage.ptrSuivant;
  const Heros* lu = j.scEquipage.ptrSuivant;
  for (int i = 0; i < 3; i++, attendu = attendu->ptrSuivant, lu = lu->ptrSuivant) {
    ASSERT_NE(lu, nullptr);
    EXPECT_STREQ(lu->cNom, attendu->cNom);
    EXPECT_EQ(lu->cCivilisation, attendu->cCivilisation);
    EXPECT_EQ(lu->iPortrait, attendu->iPortrait);
    EXPECT_EQ(lu->iID_Equipage, attendu->iID_Equipage);
    EXPECT_EQ(lu->iNiveau, attendu->iNiveau);
    EXPECT_EQ(lu->iVie, attendu->iVie);
    EXPECT_EQ(lu->iStamina, attendu->iStamina);
    EXPECT_EQ(lu->iExperience, attendu->iExperience);
    EXPECT_EQ(lu->iDegats, attendu->iDegats);
    EXPECT_EQ(lu->iVitesse, attendu->iVitesse);
    EXPECT_EQ(lu->iNiveau_Aimant, 0) << "the magnet level is not saved";
    EXPECT_EQ(lu->iForce_Aimant, attendu->iForce_Aimant);
    EXPECT_EQ(lu->fRayon_Aimant, attendu->fRayon_Aimant);
  }
  // After three steps the loaded list must end. A leftover node from the previous crew would
  // appear here.
  EXPECT_EQ(lu, nullptr);

  // The values and prices come from the file written above: object n has value 12 + n and price n
  // + 3, and its type equals its position in the list.
  const float valeurs[4] = {12, 13, 14, 15};
  int n = 0;
  for (const Objet_Inventaire* o = j.scExpedition.ptrInventaire; o != nullptr; o = o->ptrSuivant, n++) {
    ASSERT_LT(n, 4);
    EXPECT_EQ(o->cType, n);
    EXPECT_EQ(o->iQuantite, 0);
    EXPECT_EQ(o->fValeur, valeurs[n]);
    EXPECT_EQ(o->iPrix, n + 3);
  }
  EXPECT_EQ(n, 4);
}

// Values that only a damaged or foreign file holds are brought into range on load.
TEST(Chargement, NomDeHerosPleinEtSlotHorsLimites) {
  // Edits a valid save in two places and stores it under another slot. The size and the hero count
  // stay right, so the loader accepts the file and must correct the values.
  Arbre_Test arbre;
  Capitaine cap("ROSALIND", 7, 0, 10);
  cap.Ajouter("Bjorn", 'v', 3, 12);
  Sauver(&cap.j, 0);
  std::string o = arbre.Lire(Save(0));
  // Offset 64 is the first hero's name. With 20 letters and no zero, the loaded name is cut to 19,
  // unlike the captain's name, which keeps all 20.
  o.replace(64, 20, std::string(20, 'A'));
  // Offset 48 holds the slot number, and slots go from 0 to 2.
  o[48] = 7;
  arbre.Ecrire(Save(1), o);

  Capitaine charge("X", 1, 0, 0);
  Sortie([&] { Charger_Partie(&charge.j, 1); });
  ASSERT_NE(charge.j.scEquipage.ptrSuivant, nullptr);
  EXPECT_STREQ(charge.j.scEquipage.ptrSuivant->cNom, std::string(19, 'A').c_str());
  EXPECT_EQ(charge.j.cNum_Save, 1) << "the slot the file was loaded from";
}

// Describes one way to damage a valid save: its length, its hero count, or both.
struct Cas_Abime {
  const char* nom;
  int taille;      // the file is cut or padded to this length (-1: left whole)
  int nb_heros;    // the count written at offset 60 (-2: left as saved)
};

void PrintTo(const Cas_Abime& cas, std::ostream* os) { *os << cas.nom; }

class Save_Abimee : public ::testing::TestWithParam<Cas_Abime> {};

// A save is accepted only if its length is exactly 64 + 61 times the announced count. Each damaged
// file must stop the program with code 1 and the "illisible" message.
TEST_P(Save_Abimee, ArreteLeJeuSansRienLire) {
  Arbre_Test arbre;
  Capitaine cap("ROSALIND", 7, 0, 10);
  cap.Ajouter("Bjorn", 'v', 3, 12);
  cap.Ajouter("Hana", 'j', 1, 4);
  Sauver(&cap.j, 0);
  std::string o = arbre.Lire(Save(0));
  ASSERT_EQ(o.size(), 186u);
  // The count is written before the resize, because Poser_Entier needs bytes 60 to 63 to exist and
  // a case may cut the file shorter.
  if (GetParam().nb_heros != -2) Poser_Entier(o, 60, GetParam().nb_heros);
  if (GetParam().taille >= 0) o.resize(GetParam().taille, '\0');
  arbre.Ecrire(Save(1), o);

  Capitaine charge("X", 1, 0, 0);
  // The loader ends the process, so the block runs in a child. EXPECT_EXIT matches the text on
  // stderr while the game prints on stdout, hence the dup2 that sends stdout there.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        Charger_Partie(&charge.j, 1);
      },
      ::testing::ExitedWithCode(1), " Fichier \\.\\./Vorthalunder/Ressources/files/Saves/Sauvegarde1\\.bin illisible");
}

// The whole file has 186 bytes, so 185 and 187 miss by one. A count of 3 would need 247 bytes. The
// count 0x7fffffff times 61 does not fit in 32 bits, so the size test must not wrap around.
INSTANTIATE_TEST_SUITE_P(Cas, Save_Abimee,
                         ::testing::Values(Cas_Abime{"CoupeDUnOctet", 185, -2}, Cas_Abime{"UnOctetDeTrop", 187, -2},
                                           Cas_Abime{"EnteteSeule", 60, -2}, Cas_Abime{"Vide", 0, -2},
                                           Cas_Abime{"MilleHerosAnnonces", 64, 1000},
                                           Cas_Abime{"CompteNegatif", 64, -1}, Cas_Abime{"UnHerosDeTrop", -1, 3},
                                           Cas_Abime{"CompteGeant", -1, 0x7fffffff}),
                         [](const ::testing::TestParamInfo<Cas_Abime>& info) { return std::string(info.param.nom); });

// Nothing was saved in slot 2. A missing file has its own message, "introuvable", distinct from
// the "illisible" of a damaged one.
TEST(Chargement, FichierAbsentArreteLeJeu) {
  Arbre_Test arbre;
  Capitaine charge("X", 1, 0, 0);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        Charger_Partie(&charge.j, 2);
      },
      ::testing::ExitedWithCode(1), " Fichier \\.\\./Vorthalunder/Ressources/files/Saves/Sauvegarde2\\.bin introuvable");
}

// ---- Saves that fail: the previous files stay whole and no success is claimed

struct Cas_Echec {
  const char* nom;
  const char* bloque;  // a folder standing where this temporary file goes; null: no saves folder
  std::string sortie;
  // True for the index and ID files, which Ecrire_Liste_Saves writes itself. False when the
  // obstacle concerns only the save file, or the whole folder.
  bool index_seul;     // the index writer alone fails too
};

void PrintTo(const Cas_Echec& cas, std::ostream* os) { *os << cas.nom; }

class Sauvegarde_Echouee : public ::testing::TestWithParam<Cas_Echec> {};

// Makes one good save, changes the captain in memory, then makes one of the files impossible to
// write. The second save must return 0, print only the error and leave the first save's files
// untouched.
TEST_P(Sauvegarde_Echouee, GardeLesAnciensFichiers) {
  const Cas_Echec& cas = GetParam();
  Arbre_Test arbre;
  Capitaine cap("ROSALIND", 1, 0, 100);
  cap.Ajouter("Bjorn", 'v', 3, 12);
  Sauver(&cap.j, 0);
  cap.j.iArgent = 999;
  cap.Ajouter("Hana", 'j', 1, 4);

  // Must be read before the folder is removed, since reading a summary without that folder ends
  // the program.
  Liste_Saves l = Lire_Liste_Saves();
  if (cas.bloque == nullptr)
    arbre.Supprimer("files/Saves");
  else
    arbre.Ecrire(std::string("files/Saves/") + cas.bloque + "/bloque", "");
  // Listing a folder that does not exist throws, so that case compares with nothing and only
  // checks that the folder is not created again.
  const auto avant = cas.bloque == nullptr ? std::map<std::string, std::string>() : Contenu_Saves(arbre);

  int resultat = -1;
  EXPECT_EQ(Sortie([&] { resultat = Sauvegarder_Partie(&l, &cap.j, 0); }), cas.sortie);
  EXPECT_EQ(resultat, 0);
  if (cas.bloque == nullptr) {
    EXPECT_FALSE(arbre.Existe("files/Saves"));
  } else {
    // The blocking folder is not in the map, but a temporary file left behind by the failed save
    // would be. The save file must also be unchanged when it is the index or the ID file that
    // fails.
    EXPECT_EQ(Contenu_Saves(arbre), avant);
  }
  if (cas.index_seul) {
    // Calls the index writer on its own with the same summary: same message, same result, and
    // still no file changed.
    EXPECT_EQ(Sortie([&] { resultat = Ecrire_Liste_Saves(&l, &cap.j, 0); }), cas.sortie);
    EXPECT_EQ(resultat, 0);
    EXPECT_EQ(Contenu_Saves(arbre), avant);
  }
  Liberer_Liste_Saves(&l);
}

// The expected texts are the complete output, so a success message printed after the error would
// fail the case.
INSTANTIATE_TEST_SUITE_P(
    Cas, Sauvegarde_Echouee,
    ::testing::Values(
        Cas_Echec{"SansDossier", nullptr, " Impossible de creer le Fichier de sauvegarde " + Chemin_Jeu(0) + " \n",
                  false},
        Cas_Echec{"SaveBloquee", "Sauvegarde0.bin.tmp",
                  " Impossible de creer le Fichier de sauvegarde " + Chemin_Jeu(0) + " \n", false},
        Cas_Echec{"IndexBloque", "VorthalunderBaseFichiersSauvegardes.txt.tmp",
                  "Impossible d'ouvrir le fichier VorthalunderBaseFichiersSauvegardes.txt", true},
        Cas_Echec{"IDBloque", "ID.txt.tmp", "Impossible d'ouvrir le fichier ID.txt", true}),
    [](const ::testing::TestParamInfo<Cas_Echec>& info) { return std::string(info.param.nom); });

// A real write failure in the middle of the save file: the disk refuses bytes past a limit.
TEST(Sauvegarde_Interrompue, DisquePleinEnCoursDEcriture) {
  Arbre_Test arbre;
  Capitaine cap("ROSALIND", 1, 0, 100);
  // Four heroes give the old file 308 bytes, which fits under the 500-byte limit set below, while
  // the new one with fourteen does not.
  for (int i = 0; i < 4; i++) cap.Ajouter("Bjorn", 'v', 3, 12);
  Sauver(&cap.j, 0);
  const auto avant = Contenu_Saves(arbre);
  ASSERT_EQ(avant.at("Sauvegarde0.bin").size(), 308u);
  cap.j.iArgent = 999;
  for (int i = 0; i < 10; i++) cap.Ajouter("Hana", 'j', 1, 4);  // 918 bytes to write

  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  // Text still in the buffer would be copied into the child by fork and end up in the pipe as part
  // of its output.
  fflush(stdout);
  // The limit is set in a child because a lowered hard limit stays for the life of the process and
  // would disturb the tests that follow.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(tube[1], 1);
    close(tube[0]);
    close(tube[1]);
    // By default this signal kills a process that writes past the limit. Ignored, the write fails
    // with an error that the save code can handle.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limite = {500, 500};
    setrlimit(RLIMIT_FSIZE, &limite);
    Liste_Saves l = Lire_Liste_Saves();
    const int r = Sauvegarder_Partie(&l, &cap.j, 0);
    // _exit skips the normal flushing of stdout, so the message must be pushed into the pipe
    // first. It also keeps the child from running the parent's test clean-up.
    fflush(stdout);
    // Code 0 means that the save reported its failure, which is what the test wants. Code 2 means
    // that it claimed success.
    _exit(r == 0 ? 0 : 2);
  }
  // The parent's copy of the write end must be closed, otherwise the read loop would never see the
  // end of the output.
  close(tube[1]);
  std::string sortie;
  char tampon[256];
  ssize_t n;
  while ((n = read(tube[0], tampon, sizeof tampon)) > 0) sortie.append(tampon, n);
  close(tube[0]);
  int statut = 0;
  // Waits only after the pipe is drained, so a child with much to print cannot stay blocked on a
  // full pipe.
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0) << "the save reported success";
  EXPECT_EQ(sortie, " Impossible de creer le Fichier de sauvegarde " + Chemin_Jeu(0) + " \n");
  EXPECT_EQ(Contenu_Saves(arbre), avant);
}

// ---- The index and the ID file when the summary is read

TEST(Liste_Saves_Lecture, SansDossierOuSansIndexPossibleLeJeuSArrete) {
  {
    Arbre_Test arbre;
    arbre.Supprimer("files/Saves");
    EXPECT_EXIT(
        {
          dup2(2, 1);
          Lire_Liste_Saves();
        },
        ::testing::ExitedWithCode(1), "Impossible de cr.er un nouveau fichier ID\\.\\.\\.");
  }
  {
    Arbre_Test arbre;
    // With an ID file present, reading gets past the first check and reaches the creation of the
    // index, which the folder in place of its temporary file prevents.
    arbre.Ecrire(FICHIER_ID, "4");
    arbre.Ecrire(INDEX + ".tmp/bloque", "");
    EXPECT_EXIT(
        {
          dup2(2, 1);
          Lire_Liste_Saves();
        },
        ::testing::ExitedWithCode(1), " Creation du fichier de base Sauvegarde Impossible");
  }
}

// An index text and what the summary must make of it, with slot 0 standing for the contents.
struct Cas_Index {
  const char* nom;
  std::string contenu;
  int nb;
  std::string capitaine0;  // slot 0's name ("" when not read)
  std::string heros0;      // slot 0's first hero ("" when none)
};

void PrintTo(const Cas_Index& cas, std::ostream* os) { *os << cas.nom; }

class Index_Lu : public ::testing::TestWithParam<Cas_Index> {};

// Feeds hand-written index texts to the reader. Odd contents must give a smaller count or
// shortened names, with no message and no change to the file.
TEST_P(Index_Lu, CompteEtNoms) {
  const Cas_Index& cas = GetParam();
  Arbre_Test arbre;
  // Both files exist, so nothing is created and the expected output is empty.
  arbre.Ecrire(FICHIER_ID, "3");
  arbre.Ecrire(INDEX, cas.contenu);
  Liste_Saves l;
  EXPECT_EQ(Sortie([&] { l = Lire_Liste_Saves(); }), "");
  EXPECT_EQ(l.iNb_Saves, cas.nb);
  EXPECT_EQ(l.iDernier_ID, 3);
  EXPECT_EQ(std::string(l.cNom_Capitaine[0]), cas.capitaine0);
  EXPECT_EQ(std::string(l.ptrEquipage[0] != nullptr ? l.ptrEquipage[0]->cNom : ""), cas.heros0);
  EXPECT_EQ(arbre.Lire(INDEX), cas.contenu) << "reading never rewrites the index";
  Liberer_Liste_Saves(&l);
}

// Captain ANNA with 100 in money and ID 1, then her hero Bob: civilisation j, portrait 2, level 7.
const std::string LIGNE_ANNA = "ANNA 100 1 Bob j 2 7 END_LINE_HEROE_SAVE\n";

// A missing, late or negative count reads as 0 and no line is used, while 9 is brought down to the
// three slots. A captain's name keeps 99 characters and a hero's 19. The rest of an overlong word
// must be skipped, or the fields after it would shift.
const Cas_Index tabCas_Index[] = {
        Cas_Index{"SansLigneDeCompte", LIGNE_ANNA + "FIN_FICHIER", 0, "", ""},
        Cas_Index{"FinAvantLeCompte", "FIN_FICHIER\nNombre_Fichier_Sauvegarde 1\n" + LIGNE_ANNA, 0, "", ""},
        Cas_Index{"Vide", "", 0, "", ""},
        Cas_Index{"CompteNegatif", "Nombre_Fichier_Sauvegarde -1\n" + LIGNE_ANNA + "FIN_FICHIER", 0, "", ""},
        Cas_Index{"CompteTropGrand",
                  "Nombre_Fichier_Sauvegarde 9\n" + LIGNE_ANNA + "BEA 5 2 END_LINE_HEROE_SAVE\n"
                  "CAT 6 3 END_LINE_HEROE_SAVE\nFIN_FICHIER",
                  3, "ANNA", "Bob"},
        Cas_Index{"FinsDeLigneWindows",
                  "Nombre_Fichier_Sauvegarde 1\r\nANNA 100 1 Bob j 2 7 END_LINE_HEROE_SAVE\r\nFIN_FICHIER\r\n", 1,
                  "ANNA", "Bob"},
        Cas_Index{"NomsTropLongsCoupes",
                  "Nombre_Fichier_Sauvegarde 1\n" + std::string(150, 'C') + " 1 1 " + std::string(30, 'H') +
                      " v 0 1 END_LINE_HEROE_SAVE\nFIN_FICHIER",
                  1, std::string(99, 'C'), std::string(19, 'H')}};

INSTANTIATE_TEST_SUITE_P(
    Cas, Index_Lu, ::testing::ValuesIn(tabCas_Index),
    [](const ::testing::TestParamInfo<Cas_Index>& info) { return std::string(info.param.nom); });

TEST(Liste_Saves_Ecriture, AllerRetourDeuxHerosEnSlotUn) {
  Arbre_Test arbre;
  Capitaine anna("ANNA", 1, 0, 100);
  Sauver(&anna.j, 0);

  Capitaine bob("BOBCAPT", 2, 1, 300);
  bob.Ajouter("Bob", 'j', 2, 7);
  bob.Ajouter("Kenji", 's', 4, 15);
  Liste_Saves l = Lire_Liste_Saves();
  // Only the index writer is called, so slot 1 is counted and listed although it has no save file.
  EXPECT_EQ(Ecrire_Liste_Saves(&l, &bob.j, 1), 1);
  Liberer_Liste_Saves(&l);
  // Freeing clears the crew pointers, so the same structure can be filled again below without
  // keeping freed addresses.
  EXPECT_EQ(l.ptrEquipage[0], nullptr);
  EXPECT_EQ(arbre.Lire(INDEX),
            "Nombre_Fichier_Sauvegarde 2\nANNA 100 1 END_LINE_HEROE_SAVE\n"
            "BOBCAPT 300 2 Bob j 2 7 Kenji s 4 15 END_LINE_HEROE_SAVE\n" +
                LIGNE_LIBRE + "FIN_FICHIER");
  EXPECT_EQ(arbre.Lire(FICHIER_ID), "2");

  l = Lire_Liste_Saves();
  EXPECT_EQ(l.iNb_Saves, 2);
  EXPECT_EQ(l.iDernier_ID, 2);
  EXPECT_STREQ(l.cNom_Capitaine[1], "BOBCAPT");
  EXPECT_EQ(l.iArgent[1], 300);
  EXPECT_EQ(l.iID_Actuel[1], 2);
  // The summary's crew pointer leads straight to the first hero, unlike the player's list, which
  // begins with a head node.
  const Heros* h = l.ptrEquipage[1];
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(h->cNom, "Bob");
  EXPECT_EQ(h->cCivilisation, 'j');
  EXPECT_EQ(h->iPortrait, 2);
  EXPECT_EQ(h->iNiveau, 7);
  EXPECT_EQ(h->iID_Equipage, 0) << "a summary node holds only name, civilisation, portrait and level";
  ASSERT_NE(h->ptrSuivant, nullptr);
  EXPECT_STREQ(h->ptrSuivant->cNom, "Kenji");
  EXPECT_EQ(h->ptrSuivant->ptrSuivant, nullptr);
  EXPECT_EQ(l.bFichier_Existe[0], 1);
  EXPECT_EQ(l.bFichier_Existe[1], 0) << "only the index was written";
  EXPECT_EQ(l.ptrEquipage[0], nullptr);
  EXPECT_EQ(l.ptrEquipage[2], nullptr);
  Liberer_Liste_Saves(&l);
}

}  // namespace
