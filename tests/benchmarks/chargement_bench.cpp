// Time to build (and free) each sound bank from the game's own files, and the cost of the
// loading screen's hand-off around a load: the dungeon bank and the hand-off are on the way
// into every expedition.
//
// Run from the build folder (the game's resources are at "../Vorthalunder/Ressources/"), on
// a display for the hand-off:  DISPLAY=:N ./tests/benchmarks/chargement_bench
#include "shell/chargement.h"
#include "shell/sons.h"

#include "plateforme/chemin.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

const char* const RESSOURCE_TEMOIN = "../Vorthalunder/Ressources/fonts/vikingsquad.ttf";

// Started from elsewhere: the build folder holds tests/benchmarks/, where this program is.
void Aller_Au_Dossier_Du_Jeu() {
  if (Fichier_Lisible(RESSOURCE_TEMOIN)) return;
  char cProgramme[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", cProgramme, sizeof cProgramme - 1);
  if (n <= 0) return;
  cProgramme[n] = '\0';
  std::string dossier(cProgramme);
  for (int i = 0; i < 3; i++) dossier = dossier.substr(0, dossier.rfind('/'));
  if (chdir(dossier.c_str()) != 0) return;
}

Systeme Contexte(int iLangue) {
  Systeme scSysteme;
  memset(&scSysteme, 0, sizeof scSysteme);
  scSysteme.iLangue = iLangue;
  scSysteme.iVolume_Son = 50;
  scSysteme.iVolume_Musique = 50;
  scSysteme.fDeltaTime = 1.f / 45.f;
  scSysteme.scMode_Video.width = 1920;
  scSysteme.scMode_Video.height = 1080;
  return scSysteme;
}

const char CIVILISATIONS[3] = {'v', 'j', 's'};

void BM_Init_Donjon_Sound(benchmark::State& state) {
  Systeme scSysteme = Contexte(0);
  Joueur scJoueur;
  memset(&scJoueur, 0, sizeof scJoueur);
  scJoueur.scExpedition.scHeros.cCivilisation = CIVILISATIONS[state.range(0)];
  scJoueur.scExpedition.iBiome = static_cast<int>(state.range(1));
  for (auto _ : state) {
    Donjon_Sound scSons;
    Init_Donjon_Sound(&scSysteme, &scSons, &scJoueur);
    state.PauseTiming();
    Detruire_Donjon_Sound(&scSons);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Init_Donjon_Sound)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"civ", "biome"})->Unit(benchmark::kMillisecond);

void BM_Detruire_Donjon_Sound(benchmark::State& state) {
  Systeme scSysteme = Contexte(0);
  Joueur scJoueur;
  memset(&scJoueur, 0, sizeof scJoueur);
  scJoueur.scExpedition.scHeros.cCivilisation = 'v';
  for (auto _ : state) {
    state.PauseTiming();
    Donjon_Sound scSons;
    Init_Donjon_Sound(&scSysteme, &scSons, &scJoueur);
    state.ResumeTiming();
    Detruire_Donjon_Sound(&scSons);
  }
}
BENCHMARK(BM_Detruire_Donjon_Sound)->Unit(benchmark::kMillisecond);

void BM_Init_Vaisseau_Sound(benchmark::State& state) {
  Systeme scSysteme = Contexte(0);
  for (auto _ : state) {
    Vaisseau_Sound scSons;
    Init_Vaisseau_Sound(&scSysteme, &scSons);
    state.PauseTiming();
    Detruire_Vaisseau_Sound(&scSons);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Init_Vaisseau_Sound)->Unit(benchmark::kMillisecond);

void BM_Init_Menu_Sound(benchmark::State& state) {
  Systeme scSysteme = Contexte(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Menu_Sound scSons;
    Init_Menu_Sound(&scSysteme, &scSons);
    state.PauseTiming();
    Detruire_Menu_Sound(&scSons);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Init_Menu_Sound)->Arg(0)->Arg(1)->ArgName("langue")->Unit(benchmark::kMillisecond);

// The hand-off on a real window: with an empty load (what the loading screen itself costs:
// the wheel's pictures, its font, the thread, giving the window away and back), and around
// the dungeon bank (what entering an expedition costs on top of the load).
sfRenderWindow* ptrFenetre_Bench = nullptr;

sfRenderWindow* Fenetre() {
  if (ptrFenetre_Bench == nullptr && getenv("DISPLAY") != nullptr) {
    ptrFenetre_Bench = sfRenderWindow_create(sfVideoMode{1920, 1080, 32}, "Vorthalunder", sfNone, nullptr);
    sfRenderWindow_setFramerateLimit(ptrFenetre_Bench, 45);
  }
  return ptrFenetre_Bench;
}

void Rien(void*) {}

struct Chargement_Donjon {
  Systeme* ptrSysteme;
  Joueur* ptrJoueur;
  Donjon_Sound* ptrSons;
};

void Charger_Donjon_Sound(void* ptrDonnees) {
  Chargement_Donjon* c = static_cast<Chargement_Donjon*>(ptrDonnees);
  Init_Donjon_Sound(c->ptrSysteme, c->ptrSons, c->ptrJoueur);
}

void BM_Charger_Sous_Ecran_Chargement(benchmark::State& state) {
  Systeme scSysteme = Contexte(1);
  scSysteme.ptrFenetre = Fenetre();
  if (scSysteme.ptrFenetre == nullptr) {
    state.SkipWithError("no display (set DISPLAY)");
    return;
  }
  Joueur scJoueur;
  memset(&scJoueur, 0, sizeof scJoueur);
  scJoueur.scExpedition.scHeros.cCivilisation = 'j';
  Donjon_Sound scSons;
  Chargement_Donjon scDonnees{&scSysteme, &scJoueur, &scSons};
  const bool bAvec_Sons = state.range(0) == 1;
  for (auto _ : state) {
    Ecran_Chargement Chargement;
    Charger_Sous_Ecran_Chargement(&scSysteme, &Chargement, bAvec_Sons ? Charger_Donjon_Sound : Rien, &scDonnees);
    if (bAvec_Sons) {
      state.PauseTiming();
      Detruire_Donjon_Sound(&scSons);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Charger_Sous_Ecran_Chargement)->Arg(0)->Arg(1)->ArgName("banque_donjon")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  Aller_Au_Dossier_Du_Jeu();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (ptrFenetre_Bench != nullptr) sfRenderWindow_destroy(ptrFenetre_Bench);
  return 0;
}
