// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/bracing_forces.h"

#include <gtest/gtest.h>

namespace tolver {
namespace {

TimberMemberInput Supports(double L, int n) {
  TimberMemberInput in;
  in.L = L;
  in.lateralSupports = n;
  in.a = L / (n + 1);
  return in;
}

TEST(BracingForces, SeveralHalfWavesReduceTheForce) {
  // C24 200 × 200, L = 10000, n = 6: a = 1428.6; Nb = N = 100 kN (M = 0).
  // C = (2 + 2·cos(3.14/7))·100000/1428.6 = 266.15 N/mm;
  // Iz = 200·200³/12 = 1.3333e8: ℓw = Int(3.14·(7400·Iz·a/C)^0.25) = 4763
  // ≥ 2a and ≤ L/2 = 5000: several half-waves, r = a/(ℓw − a) = 0.42843,
  // F = r·Nb/50 = 0.85686 kN (EN 1995-1-1 9.2.5.3).
  const TimberDesignValues v = PrepareTimberDesignValues("C24", 2, DurationClass::MediumTerm, 1);
  const ClassBracing b = ClassBracingForces(v, {200, 200}, Supports(10000, 6), 0, 100, 0);
  EXPECT_FALSE(b.singleWave);
  EXPECT_EQ(b.halfWave, 4763);
  EXPECT_NEAR(b.C, 266.149459, 1e-6);
  EXPECT_NEAR(b.F, 0.856861, 1e-6);
}

TEST(BracingForces, OneHalfWaveOfAGlulamMember) {
  // GL30c 140 × 360, L = 6000, n = 1: a = 3000, ℓw ≥ 2a = L > L/2.
  // Nb = 30 kN: kl = min(1, √(15/6)) = 1; q = 30/50/6 = 0.1 kN/m; F = 0.3 kN;
  // C = (2 + 2·cos(1.57))·30000/3000 = 20.016 → 20.
  const TimberDesignValues v = PrepareTimberDesignValues("GL30c", 2, DurationClass::MediumTerm, 1);
  const ClassBracing b = ClassBracingForces(v, {140, 360}, Supports(6000, 1), 0, 30, 0);
  EXPECT_TRUE(b.singleWave);
  EXPECT_NEAR(b.F, 0.3, 1e-12);
  EXPECT_EQ(b.C, 20);
  // A long member: kl = √(15/20) = 0.866; F = 0.866·30/50/20·10 = 0.2598 kN.
  const ClassBracing longer = ClassBracingForces(v, {140, 360}, Supports(20000, 1), 0, 30, 0);
  EXPECT_NEAR(longer.F, 0.259808, 1e-6);
}

TEST(BracingForces, BracedForceTakesTheUnroundedKcrit) {
  // GL30c 115 × 315, lef = 6630, M = 12.15 kNm, N = 0: σm,crit = 0.71·115²·10800/(6630·315)
  // = 48.557; λrel,m = √(30/48.557) = 0.78602; kcrit = 1.56 − 0.75·0.78602 = 0.970485;
  // Nb = (1 − 0.970485)·12.15/0.315 = 1.13845 kN (1.15714 with kcrit rounded to 0.97).
  const TimberDesignValues v = PrepareTimberDesignValues("GL30c", 2, DurationClass::MediumTerm, 1);
  const ClassBracing b = ClassBracingForces(v, {115, 315}, Supports(6000, 1), 12.15e6, 0, 6630);
  EXPECT_NEAR(b.kcrit, 0.970485, 1e-6);
  EXPECT_NEAR(b.Nb, 1.138445, 1e-5);
}

TEST(BracingForces, TextOfTheLargestForceWithTheWaveOfTheLastClass) {
  const TimberDesignValues v = PrepareTimberDesignValues("C24", 2, DurationClass::MediumTerm, 1);
  SectionCheck check;
  check.section = {200, 200};
  check.classes[0].active = true;  // N 100 kN: several half-waves, F 0.857 kN, C 266.1
  check.classes[0].comb.at623.N = 100;
  const BracingResult several = BracingForces(check, v, Supports(10000, 6));
  EXPECT_EQ(several.text,
            "Max nurj/kiep tukivoimat (kN) /jousijäykk (N/mm) = 0.857 / 266  Moniaalto!");
  // A later class with N 10 kN: C = 26.6 gives ℓw ≈ 8470 > L/2, one half-wave,
  // F = 10/50/10·1428.6/1000 = 0.0286 kN. The largest force stays; the wave
  // verdict is that of the class computed last.
  check.classes[4].active = true;
  check.classes[4].comb.at623.N = 10;
  const BracingResult r = BracingForces(check, v, Supports(10000, 6));
  EXPECT_NEAR(r.classes[4].F, 0.0285714, 1e-7);
  EXPECT_EQ(r.text, "Max nurj/kiep tukivoimat (kN) /jousijäykk (N/mm) = 0.857 / 266  1-aalto");
}

TEST(BracingForces, NoSupportsNoText) {
  const TimberDesignValues v = PrepareTimberDesignValues("C24", 2, DurationClass::MediumTerm, 1);
  SectionCheck check;
  check.section = {50, 150};
  check.classes[0].active = true;
  const BracingResult r = BracingForces(check, v, Supports(3000, 0));
  EXPECT_TRUE(r.text.empty());
  EXPECT_FALSE(r.classes[0].computed);
}

TEST(BracingForces, TensionNeedsNoBracing) {
  const TimberDesignValues v = PrepareTimberDesignValues("C24", 2, DurationClass::MediumTerm, 1);
  const ClassBracing b = ClassBracingForces(v, {50, 150}, Supports(3000, 1), 0, -20, 0);
  EXPECT_EQ(b.Nb, 0);
  EXPECT_EQ(b.F, 0);
  EXPECT_TRUE(b.singleWave);
}

}  // namespace
}  // namespace tolver
