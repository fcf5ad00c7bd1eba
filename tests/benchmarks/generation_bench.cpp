// Time to generate a complete dungeon (every call of Generation_Donjon until one returns 1,
// as the dungeon phase does behind its loading screen), per planet level, with and without
// the boss, the nest and the treasure.
#include "dungeon/generation.h"

#include <benchmark/benchmark.h>

#include "sortie.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void BM_Generation_Donjon(benchmark::State& state) {
  static Salle_Donjon tabSalles_Donjon[TAILLE_GRILLE_DONJON][TAILLE_GRILLE_DONJON];
  Expedition scExpedition;
  memset(&scExpedition, 0, sizeof scExpedition);
  scExpedition.iNiveau_Planete = static_cast<int>(state.range(0));
  scExpedition.bBoss = scExpedition.bNid = scExpedition.bTresor = static_cast<char>(state.range(1));
  HeroDonjon scHeroDonjon;
  memset(&scHeroDonjon, 0, sizeof scHeroDonjon);
  srand(1);
  long iAppels = 0;
  {
    Sortie_Muette muette;
    for (auto _ : state) {
      memset(tabSalles_Donjon, 0, sizeof tabSalles_Donjon);
      int bFini = 0;
      while (!bFini) {
        bFini = Generation_Donjon(tabSalles_Donjon, &scExpedition, &scHeroDonjon, 1.0f / 45.0f);
        iAppels++;
      }
      benchmark::DoNotOptimize(tabSalles_Donjon);
    }
  }
  state.counters["appels"] = benchmark::Counter(static_cast<double>(iAppels), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_Generation_Donjon)->ArgNames({"niveau", "traits"})->ArgsProduct({{0, 1, 2}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
