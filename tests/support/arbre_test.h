// A fresh resource tree for one test: <tmp>/Vorthalunder/Ressources with the pictures,
// sounds and fonts linked from the repository and the files/ folder copied (without the
// saves and preferences a player may have written), and the working directory set to
// <tmp>/run so that "../Vorthalunder/Ressources/" points there. Removed afterwards.
#pragma once
#include <string>

class Arbre_Test {
 public:
  Arbre_Test();
  ~Arbre_Test();
  Arbre_Test(const Arbre_Test&) = delete;
  Arbre_Test& operator=(const Arbre_Test&) = delete;

  const std::string& Racine() const { return m_racine; }         // <tmp>
  std::string Ressources() const { return m_racine + "/Vorthalunder/Ressources"; }
  std::string Execution() const { return m_racine + "/run"; }
  std::string Chemin(const std::string& relatif) const { return Ressources() + "/" + relatif; }

  // Files under Ressources/, read and written whole (binary).
  std::string Lire(const std::string& relatif) const;
  void Ecrire(const std::string& relatif, const std::string& contenu) const;
  bool Existe(const std::string& relatif) const;
  void Supprimer(const std::string& relatif) const;

  // Replaces a linked folder (for example "images") by a real copy that the test may change.
  void Detacher(const std::string& dossier) const;

 private:
  std::string m_racine;
  std::string m_ancien_dossier;
};

// Where the repository's resource tree is.
std::string Ressources_Depot();
