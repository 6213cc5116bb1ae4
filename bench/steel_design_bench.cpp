// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "analysis/analysis_driver.h"
#include "bench/heavy_case.h"
#include "design/design_run.h"
#include "member/section_codes.h"
#include "steel/steel_design_run.h"

namespace tolver {
namespace {

// The heaviest analysis (58 stations) with transverse loads large enough that
// no HEM row passes: the run checks all 24 rows, and in S355 the webs of
// HEM 800 (compression class 3, plastic check) and HEM 900, 1000 (class 4,
// elastic check) are integrated for every one of the 1544 combinations.
DesignCase HeavySteelCase() {
  DesignCase dc = HeavyCase();
  for (int i = 1; i <= dc.PointLoadCount; ++i) {
    PointLoad& p = dc.PointLoads[i];
    p.Gk *= 400;
    p.Qk1 *= 400;
    p.Qk2 *= 400;
  }
  return dc;
}

void BM_SteelDesignRunHemAllRows(benchmark::State& state) {
  DesignCase dc = HeavySteelCase();
  AnalysisResults results;
  RunAnalysis(dc, results);
  DesignChoices choices;
  choices.Material = "Valssattu palkki HEM";
  choices.SteelGrade = 355;
  SteelDesignDetails details;
  RunSteelDesign(dc, results, choices, "HEM", &details);
  if (results.layout.n != kMaxStations || details.rowsChecked != 24) {
    state.SkipWithError("the case does not make 58 stations or does not check all 24 rows");
    return;
  }
  for (auto _ : state) {
    DesignOutcome o = DesignRun(dc, results, choices);
    benchmark::DoNotOptimize(o.GoverningUtilisation);
  }
  state.counters["stations"] = results.layout.n;
  state.counters["rows"] = details.rowsChecked;
  state.counters["eigen_solves"] = details.rolled ? details.rolled->ltb.eigenSolves : 0;
}
BENCHMARK(BM_SteelDesignRunHemAllRows)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same runs with the fire check (argument: R in minutes, 0 none) and a
// board whose thickness is searched: the HEM case checks the fire of its
// last row only (no row passes cold), the HEA search (the heavy case's own
// loads) checks each row that passes cold until one passes in fire.
DesignChoices FireChoicesFor(const char* material, int minutes) {
  DesignChoices choices;
  choices.Material = material;
  choices.SteelGrade = 355;
  choices.fire.requiredMinutes = minutes;
  if (minutes > 0) choices.fire.protection = {SteelProtectionKind::Board, 0.174, 1700, 800, 0};
  return choices;
}

void RunWithFire(benchmark::State& state, const DesignCase& given, const char* material) {
  DesignCase dc = given;
  AnalysisResults results;
  RunAnalysis(dc, results);
  const DesignChoices choices = FireChoicesFor(material, static_cast<int>(state.range(0)));
  SteelDesignDetails details;
  const DesignOutcome first = RunSteelDesign(dc, results, choices, SectionCodeOf(material), &details);
  for (auto _ : state) {
    DesignOutcome o = DesignRun(dc, results, choices);
    benchmark::DoNotOptimize(o.GoverningUtilisation);
  }
  state.counters["rows"] = details.rowsChecked;
  state.counters["protection_mm"] = first.fire.protectionMm;
}

void BM_SteelDesignRunHemFire(benchmark::State& state) {
  RunWithFire(state, HeavySteelCase(), "Valssattu palkki HEM");
}
BENCHMARK(BM_SteelDesignRunHemFire)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SteelDesignRunHeaSearchFire(benchmark::State& state) {
  RunWithFire(state, HeavyCase(), "Valssattu palkki HEA");
}
BENCHMARK(BM_SteelDesignRunHeaSearchFire)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tolver

BENCHMARK_MAIN();
