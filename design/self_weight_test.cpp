// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/self_weight.h"

#include <gtest/gtest.h>

#include "analysis/analysis_driver.h"
#include "design/design_run.h"
#include "model/consequence_class.h"
#include "model/geometry.h"

namespace tolver {
namespace {

// A pinned beam of the length under gk and qk1 (category A) in kN/m.
DesignCase Beam(const char* length, double gk, double qk1) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  e.SpanLength = length;
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, gk, qk1, 0};
  dc.DistributedLoads[2] = {dc.MemberLength, gk, qk1, 0};
  SetCategory(dc, SlotId::Qk1, "Luokka A:asuintilat");
  return dc;
}

DesignChoices Choice(const char* material, double width, double height, bool selfWeight) {
  DesignChoices c;
  c.Material = material;
  c.Width = width;
  c.GivenHeight = height;
  c.SteelGrade = 235;
  c.SelfWeight = selfWeight;
  return c;
}

struct DesignedRun {
  DesignOutcome o;
  DesignDetails d;
  AnalysisResults given;
};

DesignedRun Designed(DesignCase dc, const DesignChoices& c) {
  DesignedRun run;
  RunAnalysis(dc, run.given);
  run.o = DesignRun(dc, run.given, c, &run.d);
  return run;
}

double MaxMoment(const DesignedRun& run) { return run.d.Used(run.given).runMaxima.M / 1e6; }  // kNm

// C24 50 x 200: 420 kg/m³ · 0.05 · 0.2 m² = 4.2 kg/m, g = 4.2·9.81/1000 =
// 0.041202 kN/m. Over 4 m with gk 1, qk1 2: Md = (1.15·(1 + g) + 1.5·2)·4²/8
// = 8.394765 kNm with it, 8.3 kNm without.
TEST(SelfWeight, SawnTimberBeamWithAndWithout) {
  const DesignCase dc = Beam("4000", 1, 2);
  const DesignedRun with = Designed(dc, Choice("Sahatavarapalkki C24", 50, 200, true));
  const DesignedRun without = Designed(dc, Choice("Sahatavarapalkki C24", 50, 200, false));
  ASSERT_TRUE(with.o.ran);
  ASSERT_TRUE(without.o.ran);
  EXPECT_TRUE(with.d.selfWeight.included);
  EXPECT_NEAR(with.d.selfWeight.kNm, 0.041202, 1e-9);
  EXPECT_EQ(with.d.selfWeight.rhoMean, 420);
  EXPECT_NEAR(MaxMoment(with), 8.394765, 1e-5);
  EXPECT_NEAR(MaxMoment(without), 8.3, 1e-5);
  EXPECT_FALSE(without.d.selfWeight.included);
  EXPECT_EQ(without.d.analysis, nullptr);
  // The checks used it: the bending utilisation of the medium-term class
  // grows with Md.
  const auto bending = [](const DesignedRun& run) {
    return UtilisationsOf(run.d.timberDetails.check.classes[static_cast<int>(DurationClass::MediumTerm)]).bending;
  };
  EXPECT_NEAR(bending(with) / bending(without), 8.394765 / 8.3, 1e-6);
}

// IPE 300: 42.2 kg/m, g = 0.413982 kN/m. Over 6 m with gk 2, qk1 3:
// Md = (1.15·2.413982 + 4.5)·36/8 = 32.742357 kNm; without 30.6 kNm.
TEST(SelfWeight, RolledBeamWithAndWithout) {
  const DesignCase dc = Beam("6000", 2, 3);
  const DesignedRun with = Designed(dc, Choice("Valssattu palkki IPE", 0, 300, true));
  const DesignedRun without = Designed(dc, Choice("Valssattu palkki IPE", 0, 300, false));
  ASSERT_TRUE(with.o.ran);
  ASSERT_EQ(with.o.h, 300);
  EXPECT_NEAR(with.d.selfWeight.massPerMetre, 42.2, 1e-4);
  EXPECT_NEAR(with.d.selfWeight.kNm, 0.413982, 1e-5);
  EXPECT_NEAR(MaxMoment(with), 32.742357, 1e-4);
  EXPECT_NEAR(MaxMoment(without), 30.6, 1e-5);
  EXPECT_GT(with.o.GoverningUtilisation, without.o.GoverningUtilisation);
}

// The search ends on a height that carries its own weight: the analysis it
// designed with holds the weight of the section found.
TEST(SelfWeight, SearchFollowsTheSection) {
  const DesignCase dc = Beam("4000", 1, 1.5);
  DesignChoices c = Choice("Sahatavarapalkki C24", 50, 0, true);
  c.LateralSupportCount = 3;
  const DesignedRun with = Designed(dc, c);
  c.SelfWeight = false;
  const DesignedRun without = Designed(dc, c);
  ASSERT_TRUE(with.o.ran);
  const double g = 420 * 0.05 * with.o.h / 1000 * 9.81 / 1000;
  EXPECT_NEAR(with.d.selfWeight.kNm, g, 1e-12);
  ASSERT_NE(with.d.analysis, nullptr);
  EXPECT_NEAR(with.d.analysis->selfWeight, g, 1e-12);
  EXPECT_GE(with.o.h, without.o.h);
  EXPECT_EQ(with.o.CheckVerdict, "ok");
  EXPECT_EQ(without.o.CheckVerdict, "ok");
}

// Known forces carry no loads to add to.
TEST(SelfWeight, NotWithKnownForces) {
  DesignCase dc = Beam("4000", 1, 2);
  dc.Known.Mode = true;
  dc.Known.Mdy = 5;
  dc.Known.Duration = "Keskipitkä";
  const DesignedRun run = Designed(dc, Choice("Sahatavarapalkki C24", 50, 200, true));
  EXPECT_FALSE(run.d.selfWeight.included);
  EXPECT_EQ(run.d.analysis, nullptr);
}

}  // namespace
}  // namespace tolver
