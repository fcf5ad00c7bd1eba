/*
 * Builds a throwaway resource tree in a temporary folder and moves the process into it, so that
 * relative resource paths lead to the copy. The constructor links the large folders and copies
 * files/, and the destructor returns to the former working directory and deletes the tree. The
 * file methods take paths relative to Ressources/, and a linked folder has to go through Detacher
 * before a test changes anything inside it.
 */
#include "arbre_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

std::string Ressources_Depot() { return VORTHALUNDER_RESSOURCES_SOURCE; }

namespace {
// Looks at the file name and its direct parent only: Saves/ID.txt is left out, while an ID.txt in
// another folder is copied.
bool Ecrit_Par_Le_Jeu(const fs::path& relatif) {
  const std::string nom = relatif.filename().string();
  const std::string dossier = relatif.parent_path().filename().string();
  if (relatif.extension() == ".tmp") return true;
  if (nom == "preferences_systeme.txt") return true;
  if (dossier == "Saves")
    return relatif.extension() == ".bin" || nom == "ID.txt" || nom == "VorthalunderBaseFichiersSauvegardes.txt";
  return false;
}
}  // namespace

Arbre_Test::Arbre_Test() {
  // mkdtemp writes the final name over the X's, hence a modifiable string rather than a constant.
  std::string modele = (fs::temp_directory_path() / "vorthalunder-test-XXXXXX").string();
  if (mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
  m_racine = modele;
  const fs::path source = Ressources_Depot();
  const fs::path cible = Ressources();
  fs::create_directories(cible);
  fs::create_directories(Execution());
  for (const auto& entree : fs::directory_iterator(source)) {
    const std::string nom = entree.path().filename().string();
    if (nom == "files") continue;
    if (fs::is_symlink(entree.path()))
      fs::create_symlink(fs::read_symlink(entree.path()), cible / nom);
    else
      fs::create_directory_symlink(entree.path(), cible / nom);
  }
  for (const auto& entree : fs::recursive_directory_iterator(source / "files")) {
    const fs::path relatif = fs::relative(entree.path(), source / "files");
    if (entree.is_directory()) {
      fs::create_directories(cible / "files" / relatif);
    } else if (!Ecrit_Par_Le_Jeu(relatif)) {
      fs::create_directories((cible / "files" / relatif).parent_path());
      fs::copy_file(entree.path(), cible / "files" / relatif);
    }
  }
  // The saves themselves are filtered out, but their folder exists even when the repository has
  // none.
  fs::create_directories(cible / "files" / "Saves");
  m_ancien_dossier = fs::current_path().string();
  fs::current_path(Execution());
}

Arbre_Test::~Arbre_Test() {
  std::error_code erreur;
  // Leaves the tree before deleting it. The error_code forms keep a failure from throwing out of
  // the destructor, and remove_all deletes links without following them.
  fs::current_path(m_ancien_dossier, erreur);
  fs::remove_all(m_racine, erreur);
}

std::string Arbre_Test::Lire(const std::string& relatif) const {
  std::ifstream flux(Chemin(relatif), std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

void Arbre_Test::Ecrire(const std::string& relatif, const std::string& contenu) const {
  fs::create_directories(fs::path(Chemin(relatif)).parent_path());
  std::ofstream flux(Chemin(relatif), std::ios::binary | std::ios::trunc);
  flux << contenu;
}

bool Arbre_Test::Existe(const std::string& relatif) const { return fs::exists(Chemin(relatif)); }

void Arbre_Test::Supprimer(const std::string& relatif) const {
  std::error_code erreur;
  // A missing path is no error. A path that goes through a linked folder reaches the repository,
  // so call Detacher on that folder first.
  fs::remove_all(Chemin(relatif), erreur);
}

void Arbre_Test::Detacher(const std::string& dossier) const {
  const fs::path lien = Chemin(dossier);
  if (!fs::is_symlink(lien)) return;
  const fs::path source = fs::path(Ressources_Depot()) / dossier;
  // The link must go first: with it still in place, the copy would be written into the repository
  // folder it points to.
  fs::remove(lien);
  fs::copy(source, lien, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}
