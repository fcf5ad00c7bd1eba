// The debug program prints the plans of every dungeon it generates.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the program to its end; its standard output, and its exit code in *ptrCode.
std::string Executer_Programme(const std::string& commande, int* ptrCode) {
  std::string sortie;
  FILE* ptrFlux = popen(commande.c_str(), "r");
  if (ptrFlux == nullptr) {
    *ptrCode = -1;
    return sortie;
  }
  char tampon[4096];
  size_t iLus;
  while ((iLus = fread(tampon, 1, sizeof tampon, ptrFlux)) > 0) sortie.append(tampon, iLus);
  const int iEtat = pclose(ptrFlux);
  *ptrCode = WIFEXITED(iEtat) ? WEXITSTATUS(iEtat) : -1;
  return sortie;
}

size_t Compter(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) n++;
  return n;
}

struct Cas_Programme {
  const char* niveau;
  int n;
};

std::ostream& operator<<(std::ostream& flux, const Cas_Programme& c) { return flux << "niveau " << c.niveau; }

class Programme_Generation : public ::testing::TestWithParam<Cas_Programme> {};

TEST_P(Programme_Generation, AfficheLesTroisPlans) {
  int iCode = 0;
  const std::string sortie = Executer_Programme(
      std::string("'") + PROGRAMME_GENERATION_DONJON_DEBUG + "' 1234 " + GetParam().niveau, &iCode);
  EXPECT_EQ(iCode, 0);
  ASSERT_NE(sortie.find("\n Nombre de salles du donjon : "), std::string::npos) << sortie;
  // One dungeon completed: one set of plans, after the last room count.
  EXPECT_EQ(Compter(sortie, "Plan du donjon (tailles de salles) :\n"), 1u) << sortie;
  const size_t iTailles = sortie.find("Plan du donjon (tailles de salles) :\n");
  const size_t iTypes = sortie.find(
      "Plan du donjon (types de salles) :\n [0]-normale [1]-depart [2]-nid [3]-boss [4]-loot [5]-piege 1\n");
  const size_t iEnnemis = sortie.find("Plan du donjon (nombre d'ennemis par salle) :\n");
  const size_t iPieges = sortie.find("Nombres de pi\xE8ges dans le donjon : ");
  ASSERT_NE(iTypes, std::string::npos) << sortie;
  ASSERT_NE(iEnnemis, std::string::npos) << sortie;
  ASSERT_NE(iPieges, std::string::npos) << sortie;
  EXPECT_LT(sortie.rfind("Nombre de salles du donjon"), iTailles);
  EXPECT_LT(iTailles, iTypes);
  EXPECT_LT(iTypes, iEnnemis);
  EXPECT_LT(iEnnemis, iPieges);
  // The size plan has two lines per row of the square; the two others one line per row.
  EXPECT_EQ(Compter(sortie.substr(iTailles, iTypes - iTailles), "\n"), 1u + 2u * GetParam().n + 2u);
  EXPECT_EQ(Compter(sortie.substr(iEnnemis, iPieges - iEnnemis), "\n"), 1u + GetParam().n + 2u);
  const std::string ligne_pieges = sortie.substr(iPieges);
  EXPECT_EQ(ligne_pieges.back(), '\n');
  const int iNb_Pieges = atoi(ligne_pieges.c_str() + std::string("Nombres de pi\xE8ges dans le donjon : ").size());
  EXPECT_GE(iNb_Pieges, 0);
  EXPECT_LE(iNb_Pieges, 4);
}

INSTANTIATE_TEST_SUITE_P(Niveaux, Programme_Generation,
                         ::testing::Values(Cas_Programme{"0", 5}, Cas_Programme{"1", 6}, Cas_Programme{"2", 10}));

}  // namespace
