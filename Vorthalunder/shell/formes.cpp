/*
 * Builds and places SFML shapes and texts, tests boxes for overlap and steps a fade. The helpers
 * keep no state of their own: the caller owns each shape, and the fade's progress travels in a
 * Fondu record.
 */
#include "shell/formes.h"

#include "shell/phases.h"

void Creer_Rectangle_Texture(sfRectangleShape** ptrForme, sfTexture* ptrTexture, char bCentre) {
  const sfVector2u vuTaille = sfTexture_getSize(ptrTexture);
  const sfVector2f vfTaille = {static_cast<float>(vuTaille.x), static_cast<float>(vuTaille.y)};
  *ptrForme = sfRectangleShape_create();
  sfRectangleShape_setSize(*ptrForme, vfTaille);
  // The shape keeps only a pointer to the texture, which must therefore outlive it.
  sfRectangleShape_setTexture(*ptrForme, ptrTexture, sfTrue);
  if (bCentre) sfRectangleShape_setOrigin(*ptrForme, sfVector2f{vfTaille.x / 2.f, vfTaille.y / 2.f});
}

void Afficher_Rectangle(sfRenderWindow* ptrFenetre, sfRectangleShape* ptrForme, int x, int y) {
  sfRectangleShape_setPosition(ptrForme, sfVector2f{static_cast<float>(x), static_cast<float>(y)});
  sfRenderWindow_drawRectangleShape(ptrFenetre, ptrForme, nullptr);
}

// One shape serves for both bars, moved between the two draws. For a text 200 wide and 40 high at
// y = 500, the bars are 240 wide and centred at y = 480 and 556.
void Afficher_Barres_Surbrillance(sfRenderWindow* ptrFenetre, sfRectangleShape* ptrBarre, const sfText* ptrTexte) {
  const sfVector2f vfPosition = sfText_getPosition(ptrTexte);
  const sfFloatRect floatRect_Texte = sfText_getGlobalBounds(ptrTexte);
  const float fLargeur = floatRect_Texte.width + 40.f;
  sfRectangleShape_setSize(ptrBarre, sfVector2f{fLargeur, 7.f});
  sfRectangleShape_setOrigin(ptrBarre, sfVector2f{fLargeur / 2.f, 3.5f});
  // Not symmetric: the glyphs sit low in their bounds.
  sfRectangleShape_setPosition(ptrBarre, sfVector2f{vfPosition.x, vfPosition.y - 0.5f * floatRect_Texte.height});
  sfRenderWindow_drawRectangleShape(ptrFenetre, ptrBarre, nullptr);
  sfRectangleShape_setPosition(ptrBarre, sfVector2f{vfPosition.x, vfPosition.y + 1.4f * floatRect_Texte.height});
  sfRenderWindow_drawRectangleShape(ptrFenetre, ptrBarre, nullptr);
}

void Centrer_Origine_Texte(sfText* ptrTexte) {
  const sfFloatRect floatRect_Texte = sfText_getLocalBounds(ptrTexte);
  sfText_setOrigin(ptrTexte, sfVector2f{floatRect_Texte.width / 2.f, floatRect_Texte.height / 2.f});
}

void Centrer_Origine_Texte_Vertical(sfText* ptrTexte) {
  const sfFloatRect floatRect_Texte = sfText_getLocalBounds(ptrTexte);
  sfText_setOrigin(ptrTexte, sfVector2f{0.f, floatRect_Texte.height / 2.f});
}

// Boxes that only touch do not collide: centres at x = 10 and 20 with reaches of 5 compare 15 >
// 15, which fails. From x1 = 11 the test gives 16 > 15, and the boxes meet if the other three
// tests hold too.
int Collision_Rectangles(float x1, float y1, float x2, float y2, int ex1, int ey1, int ex2, int ey2) {
  const float fEx1 = static_cast<float>(ex1);
  const float fEy1 = static_cast<float>(ey1);
  const float fEx2 = static_cast<float>(ex2);
  const float fEy2 = static_cast<float>(ey2);
  if (static_cast<int>(x1 + fEx1) > static_cast<int>(x2 - fEx2) &&
      static_cast<int>(x1 - fEx1) < static_cast<int>(x2 + fEx2) &&
      static_cast<int>(y1 + fEy1) > static_cast<int>(y2 - fEy2) &&
      static_cast<int>(y1 - fEy1) < static_cast<int>(y2 + fEy2))
    return 1;
  return 0;
}

// The fade is left idle; the owner starts it by setting bEn_Cours.
void Init_Fondu(Fondu* ptrFondu) {
  ptrFondu->rectFondu = sfRectangleShape_create();
  sfRectangleShape_setPosition(ptrFondu->rectFondu, sfVector2f{0.f, 0.f});
  sfRectangleShape_setSize(ptrFondu->rectFondu, sfVector2f{3000.f, 3000.f});
  // The first fade of a phase starts half-way dark already; later ones start from clear.
  ptrFondu->scCouleur = sfColor_fromRGBA(1, 1, 1, 50);
  sfRectangleShape_setFillColor(ptrFondu->rectFondu, ptrFondu->scCouleur);
  ptrFondu->bNoir = 0;
  ptrFondu->bEn_Cours = 0;
  ptrFondu->bRetour_Vaisseau = 0;
  ptrFondu->bChangement_Phase = 0;
}

// bNoir holds the direction: 0 while darkening, 1 from black until clear again. Starting at alpha
// 50, 8 calls reach 250, 10 more come down to 0 and a last one resets the flags. Alpha must stay a
// multiple of 25, or the 8-bit value could wrap past 255 or below 0.
Fondu Fondu_Update(Systeme* ptrSysteme, int* ptrPhase, Fondu scFondu) {
  if (scFondu.scCouleur.a < 250 && scFondu.bNoir == 0) {
    scFondu.scCouleur.a = static_cast<sfUint8>(scFondu.scCouleur.a + 25);
    sfRectangleShape_setFillColor(scFondu.rectFondu, scFondu.scCouleur);
    return scFondu;
  }
  // Black, or on the way out: the requests run while nothing can be seen.
  scFondu.bNoir = 1;
  if (scFondu.bRetour_Vaisseau == 1) {
    ptrSysteme->iPhase_De_Jeu = PHASE_GESTION;
    // Each request is cleared as it runs, because this part is reached again on every step of the
    // way out.
    scFondu.bRetour_Vaisseau = 0;
  }
  if (scFondu.bChangement_Phase == 1) {
    *ptrPhase = 2;  // DONJON_BILAN in the dungeon: the results screen
    scFondu.bNoir = 1;
    scFondu.bEn_Cours = 1;
    scFondu.bChangement_Phase = 0;
  }
  if (scFondu.scCouleur.a > 0) {
    scFondu.scCouleur.a = static_cast<sfUint8>(scFondu.scCouleur.a - 25);
    sfRectangleShape_setFillColor(scFondu.rectFondu, scFondu.scCouleur);
    return scFondu;
  }
  scFondu.bNoir = 0;
  scFondu.bEn_Cours = 0;
  return scFondu;
}
