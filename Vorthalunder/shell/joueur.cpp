/*
 * Builds, fills and frees the linked lists behind an expedition's consumables and a crew.
 * Inventory nodes come from calloc and are chained in type order, then the file's values are
 * matched to them by name.
 */
#include "shell/joueur.h"

#include "plateforme/chemin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const char* const tabNoms_Objets[4] = {"Potion_Vie", "Potion_Stamina", "Bombe", "Fleche"};
}

void Liberer_Inventaire(Expedition* ptrExpedition) {
  Objet_Inventaire* ptrObjet = ptrExpedition->ptrInventaire;
  while (ptrObjet != nullptr) {
    Objet_Inventaire* ptrSuivant = ptrObjet->ptrSuivant;
    free(ptrObjet);
    ptrObjet = ptrSuivant;
  }
  ptrExpedition->ptrInventaire = nullptr;
}

void Init_Inventaire(Expedition* ptrExpedition) {
  // The pointer must be null or a valid list on entry, since the old nodes are freed first.
  Liberer_Inventaire(ptrExpedition);
  Objet_Inventaire* ptrDernier = nullptr;
  for (char cType = 0; cType < 4; cType++) {
    // Zeroed memory gives the null end of the list, and zero values and prices if the file cannot
    // be read.
    Objet_Inventaire* ptrObjet = static_cast<Objet_Inventaire*>(calloc(1, sizeof(Objet_Inventaire)));
    ptrObjet->cType = cType;
    if (ptrDernier == nullptr)
      ptrExpedition->ptrInventaire = ptrObjet;
    else
      ptrDernier->ptrSuivant = ptrObjet;
    ptrDernier = ptrObjet;
  }
  Lire_Objets(ptrExpedition->ptrInventaire);
}

void Lire_Objets(Objet_Inventaire* ptrInventaire) {
  FILE* ptrFichier = Ouvrir_Fichier("../Vorthalunder/Ressources/files/Objets.txt", "r");
  if (ptrFichier == nullptr) {
    printf(" Impossible d'ouvrir le fichier ../Vorthalunder/Ressources/files/Objet.txt \n\n");
    return;
  }
  char cMot[255];
  while (fscanf(ptrFichier, "%254s", cMot) == 1 && strcmp(cMot, "FIN_FICHIER") != 0) {
    for (Objet_Inventaire* ptrObjet = ptrInventaire; ptrObjet != nullptr; ptrObjet = ptrObjet->ptrSuivant) {
      if (ptrObjet->cType < 0 || ptrObjet->cType > 3 || strcmp(cMot, tabNoms_Objets[(int)ptrObjet->cType]) != 0)
        continue;
      float fValeur = 0.f;
      int iPrix = 0;
      // Both numbers must be read before either is stored, so a damaged entry leaves the node
      // unchanged.
      if (fscanf(ptrFichier, "%f %d", &fValeur, &iPrix) == 2) {
        ptrObjet->fValeur = fValeur;
        ptrObjet->iPrix = iPrix;
      }
      break;
    }
  }
  fclose(ptrFichier);
}

void Liberer_Liste_Heros(Heros* ptrTete) {
  // The head is part of its owner's record, not a separate allocation, so freeing starts after it.
  Heros* ptrHeros = ptrTete->ptrSuivant;
  while (ptrHeros != nullptr) {
    Heros* ptrSuivant = ptrHeros->ptrSuivant;
    free(ptrHeros);
    ptrHeros = ptrSuivant;
  }
  ptrTete->ptrSuivant = nullptr;
}
