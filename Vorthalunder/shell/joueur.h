// The captain's whole game: the player record, its crew nodes and the consumables.
#pragma once

enum Civilisation : char {
  CIV_VIKING = 'v',
  CIV_SAMOURAI = 'j',
  CIV_SARRASIN = 's',
};

struct Heros {
  int iPortrait;
  char cNom[20];
  int iID_Equipage;
  char cCivilisation;
  int iNiveau;
  int iVie;
  int iStamina;
  int iExperience;
  int iDegats;
  int iVitesse;
  int iNiveau_Aimant;
  int iForce_Aimant;
  float fRayon_Aimant;
  Heros* ptrSuivant;
};

enum Type_Objet : char {
  OBJET_POTION_VIE = 0,
  OBJET_POTION_STAMINA = 1,
  OBJET_BOMBE = 2,
  OBJET_FLECHE = 3,
};

struct Objet_Inventaire {
  char cType;
  int iQuantite;
  float fValeur;
  int iPrix;
  Objet_Inventaire* ptrSuivant;
};

struct Expedition {
  Heros scHeros;
  Objet_Inventaire* ptrInventaire;
  int iBiome;
  int iNiveau_Planete;
  char bBoss;
  char bNid;
  char bTresor;
  int iNb_Salles_Piege;
};

struct Salle_Visitee;

struct Joueur {
  char cNom[24];
  int iArgent;
  int iNb_Heros;
  Heros scEquipage;
  Heros scVolontaires;
  int iValeur_Libre;
  Expedition scExpedition;
  int iID;
  char cNum_Save;
  int iRetour_Annonce;
  int iTutoriel_Termine;
  char cObjectif;
  char cType_Gain;
  char bObjectif_Reussi;
  char cTexte_Mission[253];
  int iCompteur_Objectif;
  int iCible_Objectif;
  int iValeur_Gain;
  Salle_Visitee* ptrSalles_Visitees;
};

// Builds a fresh list of the four consumables (counts 0, in type order), releasing any
// previous list, and reads their values and prices from the consumables file.
void Init_Inventaire(Expedition* ptrExpedition);

// Reads "files/Objets.txt" into an existing four-node list.
void Lire_Objets(Objet_Inventaire* ptrInventaire);

void Liberer_Inventaire(Expedition* ptrExpedition);

// Frees every node after the sentinel head and empties the list.
void Liberer_Liste_Heros(Heros* ptrTete);
