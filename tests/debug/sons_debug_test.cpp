// The debug program's ship bank: the whoosh stands in for every crew voice.
#include "shell/sons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(SonsDebug, LeWooshDansChaqueVoixDuVaisseau) {
  const std::string WOOSH = "../Vorthalunder/Ressources/Sound/Vaisseau/Woosh.wav";
  Fichier_Son t[NB_FICHIERS_SONS_MAX];
  const int n = Fichiers_Vaisseau_Sound(t);
  ASSERT_EQ(n, 11);
  EXPECT_STREQ(t[0].cChemin, "../Vorthalunder/Ressources/Sound/Vaisseau/Quembriline.ogg");
  EXPECT_TRUE(t[0].bMusique);
  for (int i = 1; i < n; i++) {
    EXPECT_EQ(t[i].cChemin, WOOSH) << "slot " << t[i].iEmplacement;
    EXPECT_EQ(t[i].iEmplacement, i - 1);
    EXPECT_FALSE(t[i].bMusique);
  }
}

}  // namespace
