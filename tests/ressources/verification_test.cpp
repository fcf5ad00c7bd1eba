// The resource check: runs on the repository's resource tree, and once on a broken copy to
// show it names what is missing.
#include "verification.h"

#include "arbre_test.h"
#include "x_virtuel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// ADD_FAILURE does not stop the test, so one run lists all the problems; an empty list passes.
void Signaler(const Problemes& problemes) {
  for (const std::string& p : problemes) ADD_FAILURE() << p;
}

class Ressources : public ::testing::Test {
 protected:
  X_Virtuel x{640, 480};
  // gtest builds a new fixture for each test, so files deleted or rewritten by one test are back
  // for the next.
  Arbre_Test arbre;
};

TEST_F(Ressources, CheminsEcritsDansLeCode) { Signaler(Verifier_Litteraux(VORTHALUNDER_SOURCES_JEU)); }
TEST_F(Ressources, FichiersDeDescription) { Signaler(Verifier_Descriptions()); }
TEST_F(Ressources, MarcheDesHeros) { Signaler(Verifier_Marche_Heros()); }
TEST_F(Ressources, Sons) { Signaler(Verifier_Sons()); }
TEST_F(Ressources, FichiersEtImages) { Signaler(Verifier_Fichiers_Et_Images()); }

bool Contient(const Problemes& problemes, const std::string& morceau) {
  for (const std::string& p : problemes)
    if (p.find(morceau) != std::string::npos) return true;
  return false;
}

TEST_F(Ressources, UneCopieAbimeeEstSignalee) {
  // Has to come before the deletion: until then images is a link, and removing a file through it
  // would delete the repository's own picture.
  arbre.Detacher("images");
  arbre.Supprimer("images/donjon_hero/samurai/3/Samurai_front_move_4.png");
  std::string chargement = arbre.Lire("images/Chargement/Chargement.txt");
  // Lire gives an empty string for a file it cannot open, and cutting that would not show that the
  // missing section is noticed.
  ASSERT_FALSE(chargement.empty());
  // The wheel loses its animation: a file that stops after its pictures.
  arbre.Ecrire("images/Chargement/Chargement.txt", chargement.substr(0, chargement.find("ANIM")));
  // No Detacher needed here: files/ is already a copy.
  arbre.Supprimer("files/Conseils_En.txt");

  const Problemes marche = Verifier_Marche_Heros();
  EXPECT_TRUE(Contient(marche, "samurai/3/Samurai_front_move_4.png")) << ::testing::PrintToString(marche);
  const Problemes descriptions = Verifier_Descriptions();
  EXPECT_TRUE(Contient(descriptions, "images/Chargement/Chargement.txt: no ANIM section"))
      << ::testing::PrintToString(descriptions);
  EXPECT_TRUE(Contient(Verifier_Fichiers_Et_Images(), "files/Conseils_En.txt"));
}

}  // namespace
