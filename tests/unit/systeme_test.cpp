// The letterbox that fits the 1920 x 1080 picture on any desktop, and the mouse mapping.
#include "shell/systeme.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Cas_Letterbox {
  unsigned largeur, hauteur;
  float echelle;
  int w, h;
  float gauche, haut, vl, vh;
};

std::ostream& operator<<(std::ostream& flux, const Cas_Letterbox& c) { return flux << c.largeur << "x" << c.hauteur; }

class Letterbox_Bureau : public ::testing::TestWithParam<Cas_Letterbox> {};

TEST_P(Letterbox_Bureau, EchelleVueEtViewport) {
  const Cas_Letterbox& c = GetParam();
  const Letterbox l = Calculer_Letterbox(c.largeur, c.hauteur);
  EXPECT_NEAR(l.fEchelle, c.echelle, 1e-4);
  EXPECT_EQ(l.iLargeur, c.w);
  EXPECT_EQ(l.iHauteur, c.h);
  EXPECT_NEAR(l.floatRect_Viewport.left, c.gauche, 1e-5);
  EXPECT_NEAR(l.floatRect_Viewport.top, c.haut, 1e-5);
  EXPECT_NEAR(l.floatRect_Viewport.width, c.vl, 1e-5);
  EXPECT_NEAR(l.floatRect_Viewport.height, c.vh, 1e-5);
  EXPECT_NEAR(l.fRatio_Souris, 1.f / c.echelle, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Bureaux, Letterbox_Bureau,
    ::testing::Values(Cas_Letterbox{1920, 1080, 1.f, 1920, 1080, 0.f, 0.f, 1.f, 1.f},
                      Cas_Letterbox{1920, 1200, 1.f, 1920, 1080, 0.f, 0.05f, 1.f, 0.9f},
                      Cas_Letterbox{2560, 1080, 1.f, 1920, 1080, 0.125f, 0.f, 0.75f, 1.f},
                      Cas_Letterbox{1280, 720, 2.f / 3.f, 1280, 720, 0.f, 0.f, 1.f, 1.f},
                      // rx equal to ry: the scale is rx.
                      Cas_Letterbox{3840, 2160, 2.f, 3840, 2160, 0.f, 0.f, 1.f, 1.f}));

TEST(Souris_Reference, TronqueVersZeroSansRetirerLesBandes) {
  const float ratio = Calculer_Letterbox(1280, 720).fRatio_Souris;
  EXPECT_EQ(Souris_Reference(sfVector2i{1279, 0}, ratio).x, 1918);
  EXPECT_EQ(Souris_Reference(sfVector2i{-1, 0}, ratio).x, -1);
  // At 1920 x 1200 a raw y of 600 stays 600: the 60-pixel band is not taken off.
  EXPECT_EQ(Souris_Reference(sfVector2i{100, 600}, Calculer_Letterbox(1920, 1200).fRatio_Souris).y, 600);
}

TEST(Evenements, NumerotationDeCsfml) {
  // The game's handlers compare the event words with these numbers.
  EXPECT_EQ(sfEvtClosed, 0);
  EXPECT_EQ(sfEvtKeyPressed, 5);
  EXPECT_EQ(sfEvtKeyReleased, 6);
  EXPECT_EQ(sfEvtMouseButtonPressed, 9);
  EXPECT_EQ(sfEvtMouseButtonReleased, 10);
  EXPECT_EQ(sfKeyA, 0);
  EXPECT_EQ(sfKeyZ, 25);
  EXPECT_EQ(sfKeyNum0, 26);
  EXPECT_EQ(sfKeyEscape, 36);
  EXPECT_EQ(sfKeyLShift, 38);
  EXPECT_EQ(sfKeySpace, 57);
  EXPECT_EQ(sfKeyReturn, 58);
  EXPECT_EQ(sfKeyBack, 59);
  EXPECT_EQ(sfKeyTab, 60);
  EXPECT_EQ(sfKeyLeft, 71);
  EXPECT_EQ(sfKeyDown, 74);
}

}  // namespace
