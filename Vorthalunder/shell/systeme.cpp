/*
 * Opens the game window at the desktop's size and fits the 1920 x 1080 picture inside it.
 * Init_Systeme asks Calculer_Letterbox for the scale and viewport, builds the view from them, then
 * loads the icon, fonts, preferences and cursor into the Systeme. The scale itself is not stored
 * there: only its inverse stays, as fRatio_Souris, the kind of factor Souris_Reference multiplies
 * raw mouse positions by.
 */
#include "shell/systeme.h"

#include "plateforme/ressources.h"
#include "shell/preferences.h"

#ifdef VORTHALUNDER_DEBUG
static const sfUint32 STYLE_FENETRE = sfResize | sfClose;
#else
// With no border or title bar, the drawing area can match the whole desktop mode.
static const sfUint32 STYLE_FENETRE = sfNone;
#endif

// Both sizes must be non-zero, since they are divisors. A 3840 x 2400 desktop gives ratios 2 and
// 2.22, so the scale is 2, the picture 3840 x 2160, the viewport height 0.9 and its top 0.05.
Letterbox Calculer_Letterbox(unsigned int iLargeur_Bureau, unsigned int iHauteur_Bureau) {
  Letterbox scLetterbox;
  const float fBureau_L = static_cast<float>(iLargeur_Bureau);
  const float fBureau_H = static_cast<float>(iHauteur_Bureau);
  const float rx = fBureau_L / 1920.f;
  const float ry = fBureau_H / 1080.f;
  // The smaller ratio lets both dimensions fit; the larger one would push the picture off the
  // other axis.
  scLetterbox.fEchelle = rx <= ry ? rx : ry;
  scLetterbox.iLargeur = static_cast<int>(1920.f * scLetterbox.fEchelle);
  scLetterbox.iHauteur = static_cast<int>(1080.f * scLetterbox.fEchelle);
  const float fW = static_cast<float>(scLetterbox.iLargeur);
  const float fH = static_cast<float>(scLetterbox.iHauteur);
  scLetterbox.floatRect_Viewport.width = fW / fBureau_L;
  scLetterbox.floatRect_Viewport.height = fH / fBureau_H;
  scLetterbox.floatRect_Viewport.left = (fBureau_L - fW) * 0.5f / fBureau_L;
  scLetterbox.floatRect_Viewport.top = (fBureau_H - fH) * 0.5f / fBureau_H;
  scLetterbox.fRatio_Souris = 1.f / scLetterbox.fEchelle;
  return scLetterbox;
}

sfVector2i Souris_Reference(sfVector2i viBrut, float fRatio_Souris) {
  sfVector2i viReference;
  viReference.x = static_cast<int>(static_cast<float>(viBrut.x) * fRatio_Souris);
  viReference.y = static_cast<int>(static_cast<float>(viBrut.y) * fRatio_Souris);
  return viReference;
}

void Init_Systeme(Systeme* ptrSysteme) {
  ptrSysteme->scMode_Video = sfVideoMode_getDesktopMode();
  ptrSysteme->ptrHorloge = sfClock_create();

  const unsigned int dW = ptrSysteme->scMode_Video.width;
  const unsigned int dH = ptrSysteme->scMode_Video.height;
  const Letterbox scLetterbox = Calculer_Letterbox(dW, dH);

  ptrSysteme->ptrFenetre = sfRenderWindow_create(ptrSysteme->scMode_Video, "Vorthalunder", STYLE_FENETRE, nullptr);
  // The window covers the desktop: some X servers would centre it on a smaller output.
  sfRenderWindow_setPosition(ptrSysteme->ptrFenetre, sfVector2i{0, 0});

  sfFloatRect floatRect_Vue = {0.f, 0.f, static_cast<float>(scLetterbox.iLargeur),
                               static_cast<float>(scLetterbox.iHauteur)};
  ptrSysteme->ptrVue = sfView_createFromRect(floatRect_Vue);
  ptrSysteme->floatRect_Viewport = scLetterbox.floatRect_Viewport;
  sfView_setViewport(ptrSysteme->ptrVue, ptrSysteme->floatRect_Viewport);
  sfView_setCenter(ptrSysteme->ptrVue, sfVector2f{960.f, 540.f});
  // Zooming multiplies the view's size: at scale 2, 3840 x 2160 times 0.5 is 1920 x 1080, so
  // drawing uses reference pixels.
  sfView_zoom(ptrSysteme->ptrVue, 1.f / scLetterbox.fEchelle);
  sfRenderWindow_setView(ptrSysteme->ptrFenetre, ptrSysteme->ptrVue);

  ptrSysteme->fRatio_Souris = scLetterbox.fRatio_Souris;
  // From here the mode holds the reference size, no longer the desktop's. This must follow the
  // window's creation, which needs the real size.
  ptrSysteme->scMode_Video.width = 1920;
  ptrSysteme->scMode_Video.height = 1080;

  sfRenderWindow_setFramerateLimit(ptrSysteme->ptrFenetre, 45);
  sfRenderWindow_setKeyRepeatEnabled(ptrSysteme->ptrFenetre, sfFalse);

  ptrSysteme->ptrIcone = Charger_Image("../Vorthalunder/Ressources/images/Logo/icone.png");
  const sfVector2u vuIcone = sfImage_getSize(ptrSysteme->ptrIcone);
  sfRenderWindow_setIcon(ptrSysteme->ptrFenetre, vuIcone.x, vuIcone.y, sfImage_getPixelsPtr(ptrSysteme->ptrIcone));

  sfRenderWindow_setVerticalSyncEnabled(ptrSysteme->ptrFenetre, sfTrue);
  ptrSysteme->iPhase_De_Jeu = 0;
  ptrSysteme->ptrVue_Camera = sfView_create();

  ptrSysteme->ptrPolice_Titre = Charger_Police("../Vorthalunder/Ressources/fonts/vikingsquad.ttf");
  ptrSysteme->ptrPolice_Texte = Charger_Police("../Vorthalunder/Ressources/fonts/Esphimere.otf");

  Charger_Preferences(ptrSysteme);

  // The shape keeps only a pointer to this texture, which has no field of its own: whoever frees
  // the shape must first get the texture back from it.
  sfTexture* ptrTexture_Curseur = Charger_Texture("../Vorthalunder/Ressources/images/curseur/curseur3.png");
  const sfVector2u vuCurseur = sfTexture_getSize(ptrTexture_Curseur);
  ptrSysteme->rectCurseur = sfRectangleShape_create();
  sfRectangleShape_setSize(ptrSysteme->rectCurseur,
                           sfVector2f{static_cast<float>(vuCurseur.x), static_cast<float>(vuCurseur.y)});
  sfRectangleShape_setTexture(ptrSysteme->rectCurseur, ptrTexture_Curseur, sfTrue);

  sfRenderWindow_setMouseCursorVisible(ptrSysteme->ptrFenetre, sfFalse);
}
