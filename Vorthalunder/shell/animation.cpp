/*
 * Loads sets of pictures with named runs of frames, then works out from a timer which frame to
 * draw. One of the two loaders fills the set, a run is chosen by name, and a draw call each frame
 * moves the timer on and shows the picture. The timer and the run's index come in by pointer, so
 * several figures can share one set. Both draw functions use the same frame computation and bounds
 * check.
 */
#include "shell/animation.h"

#include "plateforme/chemin.h"
#include "plateforme/ressources.h"
#include "shell/formes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A count beyond this is a broken file, not a set of pictures.
const int NB_MAX_SECTION = 100000;

// Tokens of a description file are at most 254 characters; a longer one is read in pieces.
const int TAILLE_MOT = 255;

// The shapes only point to their textures without owning them, so each slot needs both destroys.
// Every slot below iNb_Sprites is read, so the loaders must keep that count within the arrays.
void Liberer_Images(Sprites* ptrSprites) {
  for (int i = 0; i < ptrSprites->iNb_Sprites; i++) {
    if (ptrSprites->ptrFormes[i] != nullptr) sfRectangleShape_destroy(ptrSprites->ptrFormes[i]);
    if (ptrSprites->ptrTextures[i] != nullptr) sfTexture_destroy(ptrSprites->ptrTextures[i]);
  }
  free(ptrSprites->ptrFormes);
  free(ptrSprites->ptrTextures);
  ptrSprites->ptrFormes = nullptr;
  ptrSprites->ptrTextures = nullptr;
  ptrSprites->iNb_Sprites = 0;
}

void Liberer_Anims(Sprites* ptrSprites) {
  free(ptrSprites->ptrAnims);
  ptrSprites->ptrAnims = nullptr;
  ptrSprites->iNb_Anims = 0;
}

// One frame: its texture and its centred shape.
void Ajouter_Image(Sprites* ptrSprites, int i, const char* cChemin) {
  ptrSprites->ptrTextures[i] = Charger_Texture(cChemin);
  Creer_Rectangle_Texture(&ptrSprites->ptrFormes[i], ptrSprites->ptrTextures[i], 1);
}

// Returns 0 for a missing, negative or too large count. A word such as ANIM standing in place of
// the number stays unread, and Charger_Animation takes it next as a section name.
int Lire_Nombre(FILE* ptrFichier, int* ptrNombre) {
  if (fscanf(ptrFichier, "%d", ptrNombre) != 1) return 0;
  return *ptrNombre >= 0 && *ptrNombre <= NB_MAX_SECTION;
}

void Lire_Section_Sprites(FILE* ptrFichier, Sprites* ptrSprites) {
  int n = 0;
  if (!Lire_Nombre(ptrFichier, &n)) return;
  ptrSprites->ptrTextures = static_cast<sfTexture**>(calloc(n > 0 ? n : 1, sizeof(sfTexture*)));
  ptrSprites->ptrFormes = static_cast<sfRectangleShape**>(calloc(n > 0 ? n : 1, sizeof(sfRectangleShape*)));
  char cChemin[TAILLE_MOT];
  for (int i = 0; i < n; i++) {
    if (fscanf(ptrFichier, "%254s", cChemin) != 1) break;
    Ajouter_Image(ptrSprites, i, cChemin);
    // The count rises with each stored picture, so a list that stops after 4 of 6 paths leaves a
    // set of 4 frames.
    ptrSprites->iNb_Sprites = i + 1;
  }
}

void Lire_Section_Anims(FILE* ptrFichier, Sprites* ptrSprites) {
  int m = 0;
  if (!Lire_Nombre(ptrFichier, &m)) return;
  ptrSprites->ptrAnims = static_cast<Anim*>(calloc(m > 0 ? m : 1, sizeof(Anim)));
  char cNom[TAILLE_MOT];
  for (int i = 0; i < m; i++) {
    Anim* ptrAnim = &ptrSprites->ptrAnims[i];
    if (fscanf(ptrFichier, "%254s", cNom) != 1) break;
    if (fscanf(ptrFichier, "%d %d %f", &ptrAnim->iDebut, &ptrAnim->iFin, &ptrAnim->fDuree_Image) != 3) {
      // Some of the numbers may have been stored already; the slot is wiped and stays out of the
      // count.
      memset(ptrAnim, 0, sizeof *ptrAnim);
      break;
    }
    // The whole token is taken even when too long, so that the numbers after it stay in step.
    const size_t iLongueur = strnlen(cNom, sizeof ptrAnim->cNom - 1);
    // At most 31 characters are kept, so Choisir_Anim finds a longer name only by its first 31.
    memcpy(ptrAnim->cNom, cNom, iLongueur);
    ptrAnim->cNom[iLongueur] = '\0';
    ptrSprites->iNb_Anims = i + 1;
  }
}

// The frame k of the current animation at the timer's value, or 0 (with a message) when the
// set or the animation cannot give one. k is taken from the total time, so the animation loops.
int Image_Courante(const Sprites* ptrSprites, float fTimer, int iActuelle, const Anim** ptrAnim, int* ptrK) {
  if (ptrSprites->ptrAnims == nullptr || iActuelle < 0 || iActuelle >= ptrSprites->iNb_Anims) return 0;
  const Anim* ptrA = &ptrSprites->ptrAnims[iActuelle];
  // The negated test refuses a NaN duration as well as zero and negative ones.
  if (ptrA->iFin < ptrA->iDebut || !(ptrA->fDuree_Image > 0.f)) return 0;
  // Both ends belong to the run: 6 to 11 is 6 frames. The difference of two ints can exceed an
  // int, hence long long.
  const long long iNb_Images = static_cast<long long>(ptrA->iFin) - ptrA->iDebut + 1;
  const float fImages = fTimer / ptrA->fDuree_Image;
  if (std::isnan(fImages)) return 0;
  int k;
  // Below this bound the cast to int stays in range. With 6 frames of 0.1 s and a timer at 0.75,
  // 7.5 is cut to 7 and 7 % 6 gives frame 1. A negative timer can give a negative k, which
  // Forme_Existante refuses.
  if (std::fabs(fImages) < 2147483520.f) {
    k = static_cast<int>(static_cast<int>(fImages) % iNb_Images);
  } else {
    // Far beyond an int: such a float is a whole number already.
    if (std::isinf(fImages)) return 0;
    k = static_cast<int>(std::fmod(static_cast<double>(fImages), static_cast<double>(iNb_Images)));
  }
  *ptrAnim = ptrA;
  *ptrK = k;
  return 1;
}

// k counts from the start of the run. The run table is not checked against the pictures when it is
// read, so a run reaching past the loaded frames ends here as null.
sfRectangleShape* Forme_Existante(const Sprites* ptrSprites, const Anim* ptrAnim, int k) {
  if (ptrAnim->iDebut >= 0 && k >= 0 && ptrAnim->iDebut + k < ptrSprites->iNb_Sprites && ptrSprites->ptrFormes)
    return ptrSprites->ptrFormes[ptrAnim->iDebut + k];
  return nullptr;
}

sfVector2f Position_Entiere(float x, float y) {
  return sfVector2f{static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y))};
}

}  // namespace

// The record must be initialised before the call: a missing file or section leaves its fields as
// they were. The first section of each kind overwrites the pointers without freeing them, so a set
// already loaded must go through Detruire_Animation first.
void Charger_Animation(Sprites* ptrSprites, const char* cChemin) {
  FILE* ptrFichier = Ouvrir_Fichier(cChemin, "r");
  if (ptrFichier == nullptr) {
    printf("Erreur d'acces au fichier %s\n", cChemin);
    return;
  }
  // What this file has already given: a second section replaces the first.
  char bImages_Lues = 0;
  char bAnims_Lues = 0;
  char cMot[TAILLE_MOT];
  while (fscanf(ptrFichier, "%254s", cMot) == 1) {
    if (strcmp(cMot, "SPRITES") == 0) {
      if (bImages_Lues) Liberer_Images(ptrSprites);
      ptrSprites->ptrTextures = nullptr;
      ptrSprites->ptrFormes = nullptr;
      ptrSprites->iNb_Sprites = 0;
      Lire_Section_Sprites(ptrFichier, ptrSprites);
      bImages_Lues = 1;
    } else if (strcmp(cMot, "ANIM") == 0) {
      if (bAnims_Lues) Liberer_Anims(ptrSprites);
      ptrSprites->ptrAnims = nullptr;
      ptrSprites->iNb_Anims = 0;
      Lire_Section_Anims(ptrFichier, ptrSprites);
      bAnims_Lues = 1;
    }
  }
  fclose(ptrFichier);
}

void Charger_Animation_Marche_Heros(Sprites* ptrSprites) {
  static const char* const tabChemins[3] = {
      "../Vorthalunder/Ressources/images/donjon_hero/viking/%d/Viking_front_move_%d.png",
      "../Vorthalunder/Ressources/images/donjon_hero/samurai/%d/Samurai_front_move_%d.png",
      "../Vorthalunder/Ressources/images/donjon_hero/sarrasin/%d/Sarrasine_front_move_%d.png",
  };
  static const char* const tabNoms[3] = {"VIKING_MARCHE_BAS_%d", "SAMURAI_MARCHE_BAS_%d", "SARRASIN_MARCHE_BAS_%d"};

  ptrSprites->iNb_Sprites = 90;
  ptrSprites->ptrTextures = static_cast<sfTexture**>(calloc(90, sizeof(sfTexture*)));
  ptrSprites->ptrFormes = static_cast<sfRectangleShape**>(calloc(90, sizeof(sfRectangleShape*)));
  char cChemin[256];
  for (int i = 0; i < 90; i++) {
    // Three groups of 30 pictures, each 5 skins of 6 images. For i = 47 the group is 1, the skin
    // 17 / 6 = 2 and the image 6.
    const int iSkin = (i % 30) / 6;
    const int iImage = i % 6 + 1;
    snprintf(cChemin, sizeof cChemin, tabChemins[i / 30], iSkin, iImage);
    Ajouter_Image(ptrSprites, i, cChemin);
  }

  ptrSprites->iNb_Anims = 15;
  ptrSprites->ptrAnims = static_cast<Anim*>(calloc(15, sizeof(Anim)));
  for (int j = 0; j < 15; j++) {
    Anim* ptrAnim = &ptrSprites->ptrAnims[j];
    // Must follow the picture order above: j = 7 covers frames 42 to 47 and is named
    // SAMURAI_MARCHE_BAS_2.
    ptrAnim->iDebut = 6 * j;
    ptrAnim->iFin = 6 * j + 5;
    ptrAnim->fDuree_Image = 0.1f;
    snprintf(ptrAnim->cNom, sizeof ptrAnim->cNom, tabNoms[j / 5], j % 5);
  }
}

// The match is exact and the first one wins. An unknown name changes neither the timer nor the
// index, so the previous run goes on.
void Choisir_Anim(const char* cNom, Sprites scSprites, float* ptrTimer, int* ptrActuelle) {
  for (int i = 0; i < scSprites.iNb_Anims; i++) {
    if (strcmp(cNom, scSprites.ptrAnims[i].cNom) != 0) continue;
    // Callers select every frame: the timer restarts only on a real change.
    if (i != *ptrActuelle) *ptrTimer = 0.f;
    *ptrActuelle = i;
    return;
  }
}

// While paused the frame is still drawn, only the timer stands still. A return of 0 can mean the
// first frame or a failure.
int Afficher_Anim(Systeme* ptrSysteme, Sprites scSprites, float x, float y, float* ptrTimer, int* ptrActuelle,
                  char bPause) {
  if (!bPause) *ptrTimer += ptrSysteme->fDeltaTime;
  const Anim* ptrAnim = nullptr;
  int k = 0;
  if (!Image_Courante(&scSprites, *ptrTimer, *ptrActuelle, &ptrAnim, &k)) {
    printf("Erreur animation\n");
    return 0;
  }
  sfRectangleShape* ptrForme = Forme_Existante(&scSprites, ptrAnim, k);
  if (ptrForme == nullptr) {
    printf("Erreur animation\n");
    return k;
  }
  sfRectangleShape_setPosition(ptrForme, Position_Entiere(x, y));
  sfRenderWindow_drawRectangleShape(ptrSysteme->ptrFenetre, ptrForme, nullptr);
  return k;
}

int Afficher_Anim_Rotation(Systeme* ptrSysteme, Sprites* ptrSprites, float x, float y, float* ptrTimer,
                           int* ptrActuelle, float fAngle, sfColor scCouleur) {
  *ptrTimer += ptrSysteme->fDeltaTime;
  const Anim* ptrAnim = nullptr;
  int k = 0;
  if (!Image_Courante(ptrSprites, *ptrTimer, *ptrActuelle, &ptrAnim, &k)) {
    printf("Erreur animation\n");
    return 0;
  }
  sfRectangleShape* ptrForme = Forme_Existante(ptrSprites, ptrAnim, k);
  if (ptrForme == nullptr) {
    printf("Erreur animation\n");
    return k;
  }
  // The angle and the colour stay on this frame's shape.
  sfRectangleShape_setRotation(ptrForme, fAngle);
  // Afficher_Anim sets only the position, so a set drawn by both functions keeps the last angle
  // and colour given here.
  sfRectangleShape_setFillColor(ptrForme, scCouleur);
  sfRectangleShape_setPosition(ptrForme, Position_Entiere(x, y));
  sfRenderWindow_drawRectangleShape(ptrSysteme->ptrFenetre, ptrForme, nullptr);
  return k;
}

void Detruire_Animation(Sprites* ptrSprites) {
  Liberer_Images(ptrSprites);
  Liberer_Anims(ptrSprites);
}
