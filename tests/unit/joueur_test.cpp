// The four consumables and the items file that gives their values and prices.
#include "shell/joueur.h"

#include "arbre_test.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

namespace {

struct Valeur {
  float valeur;
  int prix;
};

// The index into attendu is the node's cType, which is also its position in the list: Potion_Vie
// is 0, Potion_Stamina 1, Bombe 2 and Fleche 3.
struct Cas_Objets {
  const char* contenu;
  Valeur attendu[4];
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Cas_Objets; a failing case then shows its file text.
std::ostream& operator<<(std::ostream& flux, const Cas_Objets& c) { return flux << '"' << c.contenu << '"'; }

class Fichier_Objets : public ::testing::TestWithParam<Cas_Objets> {};

TEST_P(Fichier_Objets, RempliParNom) {
  Arbre_Test arbre;
  arbre.Ecrire("files/Objets.txt", GetParam().contenu);
  Expedition scExpedition;
  // The list pointer must be null before the first call, because Init_Inventaire frees the list it
  // finds there.
  memset(&scExpedition, 0, sizeof scExpedition);
  Init_Inventaire(&scExpedition);
  int i = 0;
  for (Objet_Inventaire* o = scExpedition.ptrInventaire; o != nullptr; o = o->ptrSuivant, i++) {
    // Being fatal, this stops the loop before attendu is read past its end if the list is too long
    // or circular.
    ASSERT_LT(i, 4);
    EXPECT_EQ(o->cType, i);
    EXPECT_EQ(o->iQuantite, 0);
    EXPECT_FLOAT_EQ(o->fValeur, GetParam().attendu[i].valeur) << "node " << i;
    EXPECT_EQ(o->iPrix, GetParam().attendu[i].prix) << "node " << i;
  }
  // Catches a list that is too short, which the loop alone would accept.
  EXPECT_EQ(i, 4);
  Liberer_Inventaire(&scExpedition);
  EXPECT_EQ(scExpedition.ptrInventaire, nullptr);
}

// Entries are matched by name, in whatever order the file has them. A repeated name keeps its last
// values (10 5, then 40 8, gives 40 8), unknown words are skipped, and reading stops at
// FIN_FICHIER, so the late Bombe 9 9 leaves node 2 at zero.
INSTANTIATE_TEST_SUITE_P(
    Contenus, Fichier_Objets,
    ::testing::Values(
        Cas_Objets{"Bombe 3 30 Potion_Vie 50 20 FIN_FICHIER", {{50, 20}, {0, 0}, {3, 30}, {0, 0}}},
        Cas_Objets{"Bombe 3 30\nPotion_Vie 50 20\n", {{50, 20}, {0, 0}, {3, 30}, {0, 0}}},
        Cas_Objets{"Potion_Vie 10 5 Potion_Vie 40 8 FIN_FICHIER", {{40, 8}, {0, 0}, {0, 0}, {0, 0}}},
        Cas_Objets{"# prix du magasin\nx y Fleche 1.5 7 FIN_FICHIER Bombe 9 9",
                   {{0, 0}, {0, 0}, {0, 0}, {1.5f, 7}}},
        Cas_Objets{"Potion_Stamina 30 20\r\nFIN_FICHIER\r\n", {{0, 0}, {30, 20}, {0, 0}, {0, 0}}}));

TEST(Fichier_Objets, AbsentLaisseToutAZero) {
  Arbre_Test arbre;
  arbre.Supprimer("files/Objets.txt");
  Expedition scExpedition;
  memset(&scExpedition, 0, sizeof scExpedition);
  testing::internal::CaptureStdout();
  Init_Inventaire(&scExpedition);
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " Impossible d'ouvrir le fichier ../Vorthalunder/Ressources/files/Objet.txt \n\n");
  for (Objet_Inventaire* o = scExpedition.ptrInventaire; o != nullptr; o = o->ptrSuivant) {
    EXPECT_EQ(o->fValeur, 0.f);
    EXPECT_EQ(o->iPrix, 0);
  }
  // Building again replaces the list (the old nodes are freed: the sanitizer run checks).
  Init_Inventaire(&scExpedition);
  Liberer_Inventaire(&scExpedition);
}

TEST(Fichier_Objets, LeFichierDuJeuDonneUnPrixAChaqueObjet) {
  Arbre_Test arbre;
  Expedition scExpedition;
  memset(&scExpedition, 0, sizeof scExpedition);
  Init_Inventaire(&scExpedition);
  for (Objet_Inventaire* o = scExpedition.ptrInventaire; o != nullptr; o = o->ptrSuivant) {
    // An object whose name is not found keeps price 0, so this also fails when an entry is missing
    // or misspelled.
    EXPECT_GT(o->iPrix, 0);
    EXPECT_LE(o->iPrix, 100) << "a new captain has 100 crystals";
  }
  Liberer_Inventaire(&scExpedition);
}

}  // namespace
