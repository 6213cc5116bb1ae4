// SPDX-License-Identifier: GPL-3.0-or-later
// The deflection limit L/N in the verdict and the height search of timber.
#include <gtest/gtest.h>

#include "io/project_file.h"
#include "model/consequence_class.h"
#include "model/geometry.h"
#include "timber/design_case_fixture.h"
#include "timber/timber_design_run.h"

namespace tolver {
namespace {

using testing::Analysed;
using testing::Member;
using testing::UniformLoad;

// tests/fixtures/c24_joist_4800.TVR: a residential floor joist C24 50 × 250,
// span 4800, joists at 600 mm, gk = 0.64 and qk1 = 2.0 kN/m² (category A:
// ψ2 = 0.3, medium-term), five lateral supports, service class 2 (kdef 0.8).
// Per joist g = 0.384, q = 1.2 kN/m. EI = 11000·50·250³/12 = 7.1615e11 N·mm²,
// 5L⁴/(384EI) = 9.6517 mm per kN/m in bending; in shear (G0,mean = 690,
// κ = 1.2) q·L²·κ/(8·G·b·h) = 4800²·1.2/(8·690·50·250) = 0.4007 mm per kN/m:
//   winst = (9.6517 + 0.4007)·(0.384 + 1.2) = 15.92 mm,
//   wfin  = 10.0524·(0.384·(1 + 0.8) + 1.2·(1 + 0.8·0.3)) = 10.0524·2.1792 = 21.91 mm
// (EN 1995-1-1 2.3.2.2; the station loads of the analysis, lumped at the
// centroids of their segments, give 0.33 % more bending: 21.10 + 0.87 = 21.97).
// L/300 = 16.0 mm: wfin KA = 21.97/16 = 1.373. The strength checks give 0.84
// (Md = (1.15·0.384 + 1.5·1.2)·4.8²/8 = 6.456 kNm, MRd = 14.76·520833 = 7.688
// kNm), so before the deflection joined the verdict the joist was "ok".
struct Joist : ::testing::Test {
  DesignCase dc = NewDesignCase();
  AnalysisResults r;
  DesignChoices choices;
  void SetUp() override {
    const FileResult read =
        ReadProjectFile(std::string(TOLVER_FIXTURES_DIR) + "/c24_joist_4800.TVR", dc);
    ASSERT_TRUE(read.ok) << read.error;
    ChooseSupportType(dc, 1);
    r = Analysed(dc);
    choices.Material = dc.MaterialSelection;
    choices.Width = dc.SectionB;
    choices.GivenHeight = dc.SectionH;
    choices.LateralSupportCount = dc.LateralSupportCount;
  }
};

TEST_F(Joist, FailsOnTheFinalDeflection) {
  ASSERT_EQ(choices.GivenHeight, 250);
  ASSERT_EQ(choices.LateralSupportCount, 5);
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_NEAR(d.check.strengthUtilisation, 0.84, 0.005);
  const DeflectionCheck& wfin = o.deflectionCheck;
  EXPECT_EQ(wfin.limit, 300);
  EXPECT_EQ(wfin.lengthKind, DeflectionLength::BeamSpan);
  EXPECT_EQ(wfin.allowed, 16.0);
  EXPECT_NEAR(wfin.w, 21.97, 0.01);
  EXPECT_NEAR(wfin.utilisation, 21.97 / 16, 0.001);
  EXPECT_TRUE(wfin.withShear);
  EXPECT_FALSE(wfin.ok);
  // 15.34 in bending as the analysis lumps the loads, 0.4007·1.584 = 0.63 in shear.
  EXPECT_NEAR(o.instantDeflectionCheck.w, 15.975, 0.01);
  EXPECT_TRUE(o.instantDeflectionCheck.ok);
  EXPECT_DOUBLE_EQ(o.GoverningUtilisation, wfin.utilisation);
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(o.StrengthIndicator, kColourLightRed);
  EXPECT_EQ(o.DeflectionIndicator, kColourLightRed);
  EXPECT_NE(o.reportBlock.find("\r\nTaipuma wfin = 22.0 mm > L/300 = 16.0 mm  KA= 1.37   "
                               "L = jänneväli 4800 mm   (taivutus + leikkaus)\r\nTaipuma winst = "
                               "16.0 mm <= L/300 = 16.0 mm  KA= 1.00   (taivutus + leikkaus)\r\n"),
            std::string::npos)
      << o.reportBlock;
  EXPECT_EQ(o.reportBlock.rfind("C24 50 x 250 jako 600 ", 0), 0u);
  // The deflection governs: the headline says so, as the verdict line does.
  EXPECT_NE(o.reportBlock.find("KÄYTTÖASTE  1.37 (taipuma wfin)\r\n"), std::string::npos);
}

// The search goes on until the deflection passes: 225 fails bending (σ =
// 6.456e6/421875 = 15.30 > 14.76), 250 the deflection, and so does 275: its
// bending part 21.10·(250/275)³ = 15.85 and shear part 0.87·250/275 = 0.79
// give 16.64 > 16.0. At 300: 21.10·(250/300)³ + 0.87·250/300 = 12.21 + 0.73 =
// 12.94 mm, KA 0.81.
TEST_F(Joist, SearchStepsToTheHeightWhoseDeflectionPasses) {
  choices.GivenHeight = 0;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_EQ(o.h, 300);
  const auto at = [&d](double h) {
    for (const SearchStep& s : d.search.steps)
      if (s.h == h) return s;
    return SearchStep{};
  };
  EXPECT_EQ(at(250).verdict, "yli");
  EXPECT_NEAR(at(250).utilisation, 21.97 / 16, 0.002);
  EXPECT_EQ(at(275).verdict, "yli");
  EXPECT_NEAR(at(275).utilisation, 16.64 / 16, 0.002);
  EXPECT_NEAR(o.deflectionCheck.w, 12.94, 0.01);
  EXPECT_NEAR(o.GoverningUtilisation, 12.94 / 16, 0.002);
  EXPECT_EQ(o.CheckVerdict, "ok");
  EXPECT_EQ(o.DeflectionIndicator, kColourLightGreen);
}

// The limit is the user's: at L/200 = 24 mm the 250 joist passes.
TEST_F(Joist, LaxerLimitLetsTheSearchStopEarlier) {
  choices.GivenHeight = 0;
  choices.DeflectionLimit = 200;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24");
  EXPECT_EQ(o.h, 250);
  EXPECT_NEAR(o.GoverningUtilisation, 0.915, 0.001);  // 21.97/24
  EXPECT_NE(o.reportBlock.find("Taipuma wfin = 22.0 mm <= L/200 = 24.0 mm  KA= 0.92"),
            std::string::npos);
}

// The sawn beam of the search test (C24 50 wide, L = 3000, gk = 1 kN/m):
// wfin = 1.8·(5·1·3000⁴/(384·11000·50·h³/12) + 1·3000²·1.2/(8·690·50·h)) =
// 1.8·(6.818 + 0.2609) = 12.74 mm at 150 (KA 1.274 against L/300 = 10 mm) and
// 1.8·(6.818·(150/175)³ + 0.2609·150/175) = 7.73 + 0.40 = 8.13 mm at 175,
// where the search stops.
TEST(DeflectionSearch, SawnBeamStepsPastItsStrengthHeight) {
  DesignCase dc = Member(3000, 1);
  UniformLoad(dc, 1);
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_EQ(o.h, 175);
  const SearchStep& at150 = d.search.steps[d.search.steps.size() - 2];
  EXPECT_EQ(at150.h, 150);
  EXPECT_NEAR(at150.utilisation, 1.274, 0.01);
  EXPECT_NEAR(o.deflectionCheck.w, 8.13, 0.05);
}

// A mast column's limit is on its top's sway over its length: C30 100 × 200,
// L = 3000, wind Qk1 = 2 kN at the top: P·L³/(3EI) = 2000·3000³/(3·12000·
// 100·200³/12) = 22.5 mm in bending and P·L·κ/(G·b·h) = 2000·3000·1.2/(750·
// 100·200) = 0.48 mm in shear, 22.98 mm (ψ2 = 0: no creep) against 3000/300 =
// 10 mm.
TEST(DeflectionSearch, MastColumnTopSwayAgainstItsLength) {
  DesignCase dc = Member(3000, 3);
  dc.NG = dc.SavedNG = 10;
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  dc.PointLoads[++dc.PointLoadCount] = {3000, 0, 2, 0};
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;
  choices.Width = 100;
  choices.GivenHeight = 200;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C30");
  EXPECT_EQ(o.deflectionCheck.lengthKind, DeflectionLength::MastColumn);
  EXPECT_EQ(o.deflectionCheck.length, 3000);
  EXPECT_NEAR(o.deflectionCheck.w, 22.98, 1e-4);
  EXPECT_NEAR(o.GoverningUtilisation, 2.298, 1e-4);
  EXPECT_NE(o.reportBlock.find("Taipuma wfin = 23.0 mm > L/300 = 10.0 mm  KA= 2.30   "
                               "L = mastopilarin pituus 3000 mm, yläpään vaakasiirtymä   "
                               "(taivutus + leikkaus)\r\n"),
            std::string::npos)
      << o.reportBlock;
}

}  // namespace
}  // namespace tolver
