// SPDX-License-Identifier: GPL-3.0-or-later
// Timber beams designed through the whole run: analysis of real loads, the
// given height or the search, the final pass and the report.
#include <gtest/gtest.h>

#include "design/design_run.h"
#include "timber/design_case_fixture.h"
#include "timber/timber_design_run.h"

namespace tolver {
namespace {

using testing::Analysed;
using testing::Member;
using testing::UniformLoad;

constexpr int kPY = static_cast<int>(DurationClass::Permanent);

// Pinned beam, L = 6000, gk = 2 kN/m: the permanent class only.
// Md = 1.35·2·6000²/8 = 12.15 kNm at midspan; Vd = 1.35·2·6000/2 = 8.1 kN.
struct GlulamBeam : ::testing::Test {
  DesignCase dc = Member(6000, 1);
  AnalysisResults r;
  DesignChoices choices;
  void SetUp() override {
    UniformLoad(dc, 2);
    r = Analysed(dc);
    choices.Material = "Liimapuu GL30c";
    choices.Width = 115;
    choices.GivenHeight = 315;
    // wfin = 1.8·5·2·6000⁴/(384·13000·115·315³/12) = 1.8·8.67 = 15.6 mm, well
    // within L/100 = 60 mm: the strength checks govern these tests.
    choices.DeflectionLimit = 100;
  }
};

TEST_F(GlulamBeam, GivenHeightHandWorked) {
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "GL30c", &d);
  ASSERT_TRUE(o.ran);
  EXPECT_TRUE(d.search.steps.empty());
  EXPECT_EQ(o.h, 315);
  // kh = (600/315)^0.1 = 1.06656; fm,d = 0.8·30/1.25 = 19.2; fm,d,h = 20.478;
  // PY: Int(100·0.6·20.478/0.8)/100 = 15.35. fv,d = 2.24 → PY 1.68. kcr 1.
  const ClassCheck& c = d.check.classes[kPY];
  EXPECT_NEAR(d.check.kh, 1.066557, 1e-6);
  EXPECT_DOUBLE_EQ(c.res.fmd, 15.35);
  EXPECT_DOUBLE_EQ(c.res.fvd, 1.68);
  // Wy = 115·315²/6 = 1901812.5 mm³: MRd = 15.35·1.9018 = 29.1928 kNm.
  EXPECT_NEAR(c.res.MRd, 29.192822, 1e-6);
  // VRd = 1.0·1.68·2·115·315/3 = 40.572 kN (EN 1995-1-1 6.1.7).
  EXPECT_NEAR(c.res.VRd, 40.572, 1e-9);
  // σm,d = Int(100·6·12.15e6/(115·315²))/100 = Int(638.86)/100; τ = Int(33.54)/100.
  EXPECT_DOUBLE_EQ(c.res.sigma, 6.38);
  EXPECT_DOUBLE_EQ(c.res.tau, 0.33);
  // Parabola: α ≈ 2/3 > 0.65 → ψ = 1; side "U", no supports (a = L):
  // lef = 6000 + 2·315 = 6630; σm,crit = 0.71·115²·10800/(6630·315) = 48.557;
  // λrel,m = √(30/48.557) = 0.7860; kcrit = 1.56 − 0.75·0.7860 = 0.9705;
  // uLT = 6.3886/(0.9705·15.35) = 0.4289 → 0.43.
  EXPECT_EQ(c.ltb.psi, 1.0);
  EXPECT_EQ(c.ltb.side, 'U');
  EXPECT_DOUBLE_EQ(c.ltb.lef, 6630);
  EXPECT_DOUBLE_EQ(c.ltb.kcrit, 0.97);
  EXPECT_DOUBLE_EQ(c.ltb.uLT, 0.43);
  // KA = Larger(12.15/29.193 = 0.416, 8.1/40.572 = 0.200, 0.43).
  EXPECT_DOUBLE_EQ(o.GoverningUtilisation, 0.43);
  EXPECT_EQ(o.CheckVerdict, "ok");
  EXPECT_EQ(o.StrengthIndicator, kColourLightGreen);
  // EI = 13000·115·315³/12.
  EXPECT_NEAR(o.deflections.EI, 13000.0 * 115 * 315 * 315 * 315 / 12, 1);
  EXPECT_EQ(dc.SectionH, 315);
  EXPECT_FLOAT_EQ(dc.Kcr, 1.0f);
  EXPECT_EQ(d.kcrListText, "kcr=1.00");
}

// LVL deeper than 300 mm: EN 1995-1-1 3.4(3) kh = (300/h)^s with s = 0.12.
// KERTO-S 75 x 600, the same loads: kh = 0.5^0.12 = 0.92019; fm,d = 0.8·44/1.2 = 29.333,
// fm,d,h = 26.992; PY: Int(100·0.6·26.992/0.8)/100 = 20.24 (22.00 at kh = 1);
// Wy = 75·600²/6 = 4.5e6 mm³: MRd = 20.24·4.5 = 91.08 kNm (99.00 at kh = 1).
TEST_F(GlulamBeam, DeepLvlTakesTheSizeFactorBelowOne) {
  choices.Material = "Kerto-S";
  choices.Width = 75;
  choices.GivenHeight = 600;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "KERTO-S", &d);
  ASSERT_TRUE(o.ran);
  EXPECT_NEAR(d.check.kh, 0.920188, 1e-6);
  const ClassCheck& c = d.check.classes[kPY];
  EXPECT_DOUBLE_EQ(c.res.fmd, 20.24);
  EXPECT_NEAR(c.res.MRd, 91.08, 1e-9);
  EXPECT_NE(o.reportBlock.find("kh=0.92"), std::string::npos) << o.reportBlock;
}

TEST_F(GlulamBeam, ReportBlockLineByLine) {
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "GL30c");
  const std::string expected =
      "GL30c 115 x 315 jako 1000  CC2  RC2  KFI=1  Käyttöluokka 2    kh=1.07  kcr=1         "
      // The headline names the governing check as the verdict line does.
      "KÄYTTÖASTE  0.43 (kiepahdus)\r\n"
      "\r\n"
      "PY: Md/MRd [kNm] 12.150  29.193   42 %   jänn/mit.arvo [N/mm2]    6.38 / 15.35   Kiep 0.43\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "-------------------------------------- Leikkaus -----------------------------------------\r\n"
      "PY: Vd/VRd   [kN] 8.100  40.572   20 %   jänn/mit.arvo [N/mm2]    0.33 / 1.68\r\n"
      "\r\n\r\n"
      // winst = 5·2·6000⁴/(384·EI) = 8.67 mm (8.70 from the lumped station
      // loads) in bending and 2·6000²·1.2/(8·650·115·315) = 0.46 mm in shear,
      // 9.16 mm; wfin = 1.8·winst = 16.49; L/100 = 60 mm.
      "Taipuma wfin = 16.5 mm <= L/100 = 60.0 mm  KA= 0.27   L = jänneväli 6000 mm   "
      "(taivutus + leikkaus)\r\n"
      "Taipuma winst = 9.2 mm <= L/100 = 60.0 mm  KA= 0.15   (taivutus + leikkaus)\r\n"
      // PY: R = 1.35·2·6000/2 = 8.1 kN; glulam, l = 100 ≤ 400 and l1 = 5900 ≥ 2h:
      // kc,90 = 1.75; fc,90,d,PY = Int(100·0.6·(0.8·2.5/1.25)/0.8)/100 = 1.2;
      // lef = 100 + 30, Aef = 115·130 = 14950: 1.75·1.2·14950 = 31.39 kN.
      "Tukipaine: Fd / (kc,90·fc,90,d·Aef)  PY: 8.10 / (1.75·1.2·14950) = 8.10 / 31.39 kN   "
      "l= 100  lef= 130 mm  KA= 0.26\r\n"
      "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
      "\r\n**************************************************************************************\r\n"
      "\r\n";
  EXPECT_EQ(o.reportBlock, expected);
}

TEST_F(GlulamBeam, EnglishModeWritesEveryLineInEnglish) {
  dc.OutputLanguage = "englanti";
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "GL30c");
  const std::string expected =
      "GL30c 115 x 315 spacing 1000  CC2  RC2  KFI=1  Service class 2    kh=1.07  kcr=1         "
      "UTILISATION  0.43 (lateral-torsional buckling)\r\n"
      "\r\n"
      "PE: Md/MRd [kNm] 12.150  29.193   42 %   stress/design strength [N/mm2]    6.38 / 15.35   LTB "
      "0.43\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "--------------------------------------- Shear -------------------------------------------\r\n"
      "PE: Vd/VRd   [kN] 8.100  40.572   20 %   stress/design strength [N/mm2]    0.33 / 1.68\r\n"
      "\r\n\r\n"
      "Deflection wfin = 16.5 mm <= L/100 = 60.0 mm  UR= 0.27   L = span 6000 mm   "
      "(bending + shear)\r\n"
      "Deflection winst = 9.2 mm <= L/100 = 60.0 mm  UR= 0.15   (bending + shear)\r\n"
      "Bearing: Fd / (kc,90·fc,90,d·Aef)  PE: 8.10 / (1.75·1.2·14950) = 8.10 / 31.39 kN   "
      "l= 100  lef= 130 mm  UR= 0.26\r\n"
      "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
      "\r\n**************************************************************************************\r\n"
      "\r\n";
  EXPECT_EQ(o.reportBlock, expected);
}

TEST_F(GlulamBeam, ServiceClass3UsesKdef2AndItsDeflectionRun) {
  const DesignOutcome sc2 = RunTimberDesign(dc, r, choices, "GL30c");
  choices.ServiceClass = 3;
  TimberDesignDetails d;
  const DesignOutcome sc3 = RunTimberDesign(dc, r, choices, "GL30c", &d);
  EXPECT_EQ(d.values.kdef, 2.0);
  // kmod,lead = 0.65: fm,d = 0.65·30/1.25 = 15.6, ·kh = 16.638;
  // PY: Int(100·0.5·16.638/0.65)/100 = Int(1279.87)/100 = 12.79.
  EXPECT_DOUBLE_EQ(d.check.classes[kPY].res.fmd, 12.79);
  // Permanent load: wfin = (1 + kdef)·winst: 3.0 against 1.8 in service class 2.
  EXPECT_NEAR(sc3.deflections.wfinMax[7] / sc2.deflections.wfinMax[7], 3.0 / 1.8, 0.01);
  // winst = 8.70 mm in bending (5·2·6000⁴/(384·EI) from the lumped station
  // loads) and 2·6000²·1.2/(8·650·115·315) = 0.46 mm in shear, 9.16 mm shown
  // truncated to 9.1
  EXPECT_NEAR(sc3.deflections.largestInst, 9.1, 1e-9);
}

// The search of a sawn C24 beam 50 wide, L = 3000, gk = 1 kN/m:
// Md = 1.35·1·3000²/8 = 1.51875 kNm, permanent class only.
TEST(SawnBeamSearch, StopsAtTheFirstPassingHeight) {
  DesignCase dc = Member(3000, 1);
  UniformLoad(dc, 1);
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;  // "Sahatavarapalkki C24", width 50, height "?"
  // wfin = 1.8·5·1·3000⁴/(384·11000·50·h³/12): 12.3 mm at 150 and 21.2 mm at
  // 125, within L/100 = 30 mm: the strength checks govern the search here.
  choices.DeflectionLimit = 100;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_EQ(o.h, 150);
  ASSERT_GE(d.search.steps.size(), 2u);
  const SearchStep& last = d.search.steps.back();
  const SearchStep& before = d.search.steps[d.search.steps.size() - 2];
  // h = 150, kh = 1: fm,d,PY = 11.07; lef = 3000 + 300 = 3300,
  // σm,crit = 0.78·50²·7400/(3300·150) = 29.15, λrel,m = 0.9074, kcrit = 0.8795;
  // σm,d = 1.51875e6/187500 = 8.1: uLT = 8.1/(0.8795·11.07) = 0.832 → 0.83.
  EXPECT_EQ(last.h, 150);
  EXPECT_EQ(last.verdict, "ok");
  EXPECT_DOUBLE_EQ(last.utilisation, 0.83);
  // h = 125: kh = 1.2^0.2 = 1.0371, fm,d,PY = Int(100·0.6·15.3177/0.8)/100 = 11.48;
  // lef = 3250, σm,crit = 35.52, λrel,m = 0.8220, kcrit = 0.9435;
  // σm,d = 11.664: uLT = 11.664/(0.9435·11.48) = 1.077 → 1.08.
  EXPECT_EQ(before.h, 125);
  EXPECT_EQ(before.verdict, "yli");
  EXPECT_DOUBLE_EQ(before.utilisation, 1.08);
  // The final pass repeats the checks at 150 with the same result.
  EXPECT_DOUBLE_EQ(o.GoverningUtilisation, 0.83);
  EXPECT_EQ(d.search.steps.front().h, 19);
}

TEST(SawnBeamSearch, NoPassingHeightEndsAt300CheckedByTheFinalPass) {
  DesignCase dc = Member(6000, 1);
  UniformLoad(dc, 20);
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_FALSE(d.search.found);
  EXPECT_EQ(d.search.steps.back().h, 275);
  EXPECT_EQ(o.h, 300);
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(o.StrengthIndicator, kColourLightRed);
  EXPECT_GT(o.GoverningUtilisation, 1);
}

TEST(TimberRun, KertoQWithoutHeightIsRefused) {
  DesignCase dc = Member(3000, 1);
  UniformLoad(dc, 1);
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;
  choices.Material = "Kerto-Q 27-69";
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "KERTO-Q");
  EXPECT_FALSE(o.ran);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kKertoQHeightMessage);
  EXPECT_TRUE(IsRefused(o.messages));
  EXPECT_TRUE(o.reportBlock.empty());
  choices.GivenHeight = 200;
  EXPECT_TRUE(RunTimberDesign(dc, r, choices, "KERTO-Q").ran);
}

TEST(TimberRun, DesignRunDispatchesLegacyCodeAndSettlesKcr) {
  DesignCase dc = Member(3000, 1);
  UniformLoad(dc, 1);
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;
  choices.Material = "T24";
  choices.GivenHeight = 150;
  choices.ServiceClass = 1;
  choices.KcrChoice = 1.0f;
  const DesignOutcome o = DesignRun(dc, r, choices);
  EXPECT_EQ(o.SectionCode, "C24");
  EXPECT_TRUE(o.ran);
  EXPECT_FLOAT_EQ(dc.Kcr, 0.67f);  // sawn timber in service class 1
  EXPECT_EQ(o.reportBlock.rfind("C24 50 x 150 jako 1000", 0), 0u);
}

TEST(TimberRun, NoActiveClassGivesZeroAndOk) {
  DesignCase dc = Member(3000, 1);
  const AnalysisResults r;  // nothing analysed
  DesignChoices choices;
  choices.GivenHeight = 100;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24");
  EXPECT_EQ(o.GoverningUtilisation, 0);
  EXPECT_EQ(o.CheckVerdict, "ok");
}

}  // namespace
}  // namespace tolver
