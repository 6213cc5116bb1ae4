// SPDX-License-Identifier: GPL-3.0-or-later
// The separate limits of winst, wnet,fin and wfin, the precamber, the shear
// deflection of timber and a mast column's sway limit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "design/design_run.h"
#include "io/project_file.h"
#include "member/section_deflections.h"
#include "timber/design_case_fixture.h"
#include "timber/timber_design_run.h"

namespace tolver {
namespace {

using testing::Analysed;
using testing::Member;
using testing::UniformLoad;

// A short deep LVL beam: Kerto-S 75 × 400 (E0,mean 13800, G0,mean 600), span
// 3600, gk = 5 kN/m alone, five lateral supports, service class 2 (kdef 0.8).
//   bending: 5·5·3600⁴/(384·13800·75·400³/12) = 4.19904e15/2.11968e15 = 1.981 mm
//   shear:   5·3600²·1.2/(8·600·75·400) = 77.76e6/144e6 = 0.540 mm (+27 %)
//   winst = 2.521 mm, wfin = 1.8·2.521 = 4.538 mm
// (the analysis lumps the load at the centroids of its station segments,
// which gives a few hundredths of a percent more bending).
struct LvlBeam : ::testing::Test {
  DesignCase dc = Member(3600, 1);
  AnalysisResults r;
  DesignChoices choices;
  void SetUp() override {
    UniformLoad(dc, 5);
    r = Analysed(dc);
    choices.Material = "Kerto-S";
    choices.Width = 75;
    choices.GivenHeight = 400;
    choices.LateralSupportCount = 5;
  }
  DesignOutcome Run(TimberDesignDetails* d = nullptr) {
    return RunTimberDesign(dc, r, choices, "KERTO-S", d);
  }
};

TEST_F(LvlBeam, ShearDeflectionWorkedByHand) {
  const double EI = 13800.0 * 75 * 400 * 400 * 400 / 12;
  const double GAs = RectangleShearStiffness(600, 75, 400);
  EXPECT_DOUBLE_EQ(GAs, 600.0 * 75 * 400 / 1.2);
  const double bending = LargestDeflection(r, DeflectionRun::pinst, EI);
  const double both = LargestDeflection(r, DeflectionRun::pinst, EI, GAs);
  EXPECT_NEAR(bending, 1.981, 0.01);
  EXPECT_NEAR(both - bending, 0.540, 0.001);
  const DesignOutcome o = Run();
  EXPECT_NEAR(o.instantDeflectionCheck.w, 2.521, 0.01);
  EXPECT_NEAR(o.deflectionCheck.w, 4.538, 0.02);
  EXPECT_TRUE(o.deflectionCheck.withShear);
  // The deflections shown hold the shear part too, truncated: 4.54 → 4.5.
  EXPECT_NEAR(o.deflections.largestFin, 4.5, 1e-9);
  EXPECT_NE(o.reportBlock.find("(taivutus + leikkaus)"), std::string::npos) << o.reportBlock;
}

// Each limit fails on its own while the others pass (L = 3600).
TEST_F(LvlBeam, EachLimitFailsOnItsOwn) {
  struct Case {
    const char* what;
    DeflectionChoices limits;
    const char* governing;  // the check named in the verdict
    double utilisation;
  };
  const auto limits = [](double winst, double wnet, double wfin, double wc) {
    DeflectionChoices d;
    d.winst = winst;
    d.wnetFin = wnet;
    d.wfin = wfin;
    d.precamber = wc;
    return d;
  };
  const Case cases[] = {
      // winst 2.521 against L/1500 = 2.4 mm
      {"winst", limits(1500, 0, 500, 0), "taipuma winst", 2.521 / 2.4},
      // wfin 4.538 against L/1000 = 3.6 mm
      {"wfin", limits(1000, 0, 1000, 0), "taipuma wfin", 4.538 / 3.6},
      // wnet,fin = wfin − 0 against L/1000; wfin itself not checked
      {"wnet,fin", limits(1000, 1000, 0, 0), "taipuma wnet,fin", 4.538 / 3.6},
  };
  for (const Case& c : cases) {
    choices.deflection = c.limits;
    const DesignOutcome o = Run();
    EXPECT_EQ(o.CheckVerdict, "yli") << c.what;
    EXPECT_EQ(o.GoverningCheck.finnish, c.governing) << c.what;
    EXPECT_NEAR(o.GoverningUtilisation, c.utilisation, 0.01) << c.what;
    EXPECT_EQ(o.DeflectionIndicator, kColourLightRed) << c.what;
    int failing = 0;
    for (const DeflectionCheck* d : DeflectionChecksOf(o)) failing += d->checked && !d->ok;
    EXPECT_EQ(failing, 1) << c.what;
  }
}

// EN 1995-1-1 (7.2): a precamber of 1.5 mm leaves wnet,fin = 4.538 − 1.5 =
// 3.038 mm ≤ L/1000 = 3.6 mm (0.84); with the lumped loads' 0.33 % more
// bending (1.8·1.981·0.0033 = 0.012 mm) the line shows 3.050, KA 0.85.
TEST_F(LvlBeam, PrecamberIsTakenOffTheNetDeflection) {
  choices.deflection.wnetFin = 1000;
  choices.deflection.precamber = 1.5;
  const DesignOutcome o = Run();
  ASSERT_TRUE(o.netFinalDeflectionCheck.checked);
  EXPECT_NEAR(o.netFinalDeflectionCheck.w, 3.038, 0.02);
  EXPECT_TRUE(o.netFinalDeflectionCheck.ok);
  EXPECT_NEAR(o.deflectionCheck.w, 4.538, 0.02);  // wfin itself keeps the camber out
  EXPECT_NE(o.reportBlock.find("Taipuma wnet,fin = 3.0 mm <= L/1000 = 3.6 mm  KA= 0.85   "
                               "(taivutus + leikkaus)\r\n"),
            std::string::npos)
      << o.reportBlock;
  // More camber than deflection: the beam stays 6 − 4.538 = 1.46 mm up.
  choices.deflection.precamber = 6;
  EXPECT_NEAR(Run().netFinalDeflectionCheck.w, 1.462, 0.02);
}

// The search raises the height until the strictest limit passes: wfin of
// L/1000 = 3.6 mm at h = 400 is 4.538 mm; a height h gives 1.8·(1.981·
// (400/h)³ + 0.540·400/h): 440 → 1.8·(1.488 + 0.491) = 3.562 mm ≤ 3.6.
TEST_F(LvlBeam, AFailingLimitRaisesTheHeight) {
  choices.GivenHeight = 0;
  choices.deflection.wfin = 1000;
  const DesignOutcome searched = Run();
  ASSERT_TRUE(searched.ran);
  EXPECT_GT(searched.h, 400);
  EXPECT_LE(searched.deflectionCheck.w, 3.6);
  const double h = searched.h;
  EXPECT_NEAR(searched.deflectionCheck.w, 1.8 * (1.981 * std::pow(400 / h, 3) + 0.540 * 400 / h),
              0.02);
}

// A mast column's top sway against H/N of its own (C30 100 × 200, L = 3000,
// wind 2 kN at the top: 22.5 mm bending + 0.48 mm shear = 22.98 mm, ψ2 = 0).
TEST(MastSway, HasALimitOfItsOwn) {
  DesignCase dc = Member(3000, 3);
  dc.NG = dc.SavedNG = 10;
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  dc.PointLoads[++dc.PointLoadCount] = {3000, 0, 2, 0};
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;
  choices.Width = 100;
  choices.GivenHeight = 200;
  choices.DeflectionLimit = 300;     // 10 mm: would fail
  choices.deflection.sway = 100;     // H/100 = 30 mm: 0.766
  DesignOutcome o = RunTimberDesign(dc, r, choices, "C30");
  EXPECT_TRUE(o.deflectionCheck.height);
  EXPECT_EQ(o.deflectionCheck.limit, 100);
  EXPECT_NEAR(o.deflectionCheck.utilisation, 22.98 / 30, 1e-4);
  EXPECT_EQ(o.DeflectionIndicator, kColourLightGreen);
  EXPECT_NE(o.reportBlock.find("Taipuma wfin = 23.0 mm <= H/100 = 30.0 mm  KA= 0.77   H = "
                               "mastopilarin pituus 3000 mm, yläpään vaakasiirtymä"),
            std::string::npos)
      << o.reportBlock;
  choices.deflection.sway = 150;  // H/150 = 20 mm: 1.149
  o = RunTimberDesign(dc, r, choices, "C30");
  EXPECT_NEAR(o.GoverningUtilisation, 22.98 / 20, 1e-4);
  EXPECT_EQ(o.CheckVerdict, "yli");
  choices.deflection.sway = 0;  // not checked
  o = RunTimberDesign(dc, r, choices, "C30");
  EXPECT_FALSE(o.deflectionCheck.checked);
  EXPECT_FALSE(o.instantDeflectionCheck.checked);
  EXPECT_NE(o.reportBlock.find("Taipuma: ei tarkastettu (kaikki taipumarajat 0)"),
            std::string::npos);
}

// With only the total limit, every fixture designs as when winst and wfin
// are given that same limit explicitly: the separate limits not given leave
// the one-limit results as they were.
TEST(DeflectionLimits, TheTotalLimitAloneGivesTheOneLimitResults) {
  for (const auto& entry : std::filesystem::directory_iterator(TOLVER_FIXTURES_DIR)) {
    DesignCase dc = NewDesignCase();
    ASSERT_TRUE(ReadProjectFile(entry.path().string(), dc).ok) << entry.path();
    const AnalysisResults r = Analysed(dc);
    DesignChoices choices;
    // The steel fixtures keep no material: their own families.
    const std::string name = entry.path().filename().string();
    choices.Material = !dc.MaterialSelection.empty() ? dc.MaterialSelection
                       : name.rfind("ipe", 0) == 0   ? "IPE"
                                                     : "HEM";
    choices.Width = dc.SectionB;
    choices.GivenHeight = 0;
    choices.DeflectionLimit = 250;
    DesignCase first = dc, second = dc;
    const DesignOutcome alone = DesignRun(first, r, choices);
    choices.deflection.winst = choices.deflection.wfin = 250;
    const DesignOutcome given = DesignRun(second, r, choices);
    EXPECT_TRUE(alone.ran) << entry.path();
    EXPECT_EQ(alone.h, given.h) << entry.path();
    EXPECT_EQ(alone.GoverningUtilisation, given.GoverningUtilisation) << entry.path();
    EXPECT_EQ(alone.CheckVerdict, given.CheckVerdict) << entry.path();
    EXPECT_EQ(alone.reportBlock, given.reportBlock) << entry.path();
    EXPECT_EQ(alone.deflectionCheck.limit, 250) << entry.path();
  }
}

}  // namespace
}  // namespace tolver
