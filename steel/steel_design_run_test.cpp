// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/steel_design_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_driver.h"
#include "analysis/known_forces.h"
#include "design/design_run.h"
#include "io/project_file.h"
#include "member/verdict.h"
#include "model/geometry.h"
#include "steel/second_order.h"
#include "steel/steel_report.h"

namespace tolver {
namespace {

DesignCase Member(int option, const char* NG = "", const char* length = "6000") {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  e.SpanLength = length;
  e.NG = NG;
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, option);
  return dc;
}

void UniformLoad(DesignCase& dc, double gk, double qk1) {
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, gk, qk1, 0};
  dc.DistributedLoads[2] = {dc.MemberLength, gk, qk1, 0};
}

// The tests below hold numbers of the C1/C2 tables: the table method.
DesignChoices Steel(const char* material, double fy, double givenHeight = 0) {
  DesignChoices c;
  c.Mcr = McrMethod::Table;
  c.Material = material;
  c.SteelGrade = fy;
  c.GivenHeight = givenHeight;
  return c;
}

bool EndsEveryLineWithCrLf(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  return true;
}

TEST(SteelDesignRun, BeamRowSteppingFindsTheFirstPassingRow) {
  DesignCase dc = Member(1);
  UniformLoad(dc, 5, 10);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices choices = Steel("Valssattu palkki IPE", 235);
  choices.LateralSupportCount = 2;
  SteelDesignDetails d;
  const DesignOutcome o = DesignRun(dc, r, choices);
  const DesignOutcome chosen = RunSteelDesign(dc, r, choices, "IPE", &d);
  EXPECT_TRUE(o.ran);
  EXPECT_EQ(o.h, chosen.h);
  EXPECT_EQ(chosen.CheckVerdict, "ok");
  EXPECT_LE(chosen.GoverningUtilisation, 1);
  EXPECT_EQ(chosen.StrengthIndicator, kColourLightGreen);
  ASSERT_GT(d.row, 1);
  EXPECT_EQ(d.rowsChecked, d.row);
  // The row before fails: design it with its size given.
  const SectionTable table = LoadSectionTable("IPE");
  const double before = table.rows[static_cast<std::size_t>(d.row - 2)].size;
  SteelDesignDetails dBefore;
  const DesignOutcome previous = RunSteelDesign(dc, r, Steel("IPE", 235, before), "IPE", &dBefore);
  EXPECT_EQ(previous.h, before);
  EXPECT_EQ(dBefore.rowsChecked, 1);
  EXPECT_EQ(previous.CheckVerdict, "yli");
  EXPECT_GT(previous.GoverningUtilisation, 1);
  EXPECT_EQ(previous.StrengthIndicator, kColourLightRed);
  // The block: CR LF line ends, the section line and the closing rule.
  EXPECT_TRUE(EndsEveryLineWithCrLf(chosen.reportBlock));
  EXPECT_EQ(chosen.reportBlock.rfind("IPE " + FormatGeneral(chosen.h) + "  L= 6000  fy=235  A= ", 0), 0u);
  EXPECT_NE(chosen.reportBlock.find(" Mmit/taiv  kestävyys [kNm] "), std::string::npos);
  EXPECT_NE(chosen.reportBlock.find("Max taipuma/siirtymä"), std::string::npos);
  EXPECT_NE(chosen.reportBlock.find("\r\n************\r\n\r\n"), std::string::npos);
  EXPECT_GT(chosen.deflections.largestInst, 0);
  // Details for the caller.
  EXPECT_EQ(d.section.h, d.size);
  EXPECT_GT(d.section.A, 0);
  EXPECT_EQ(d.section.class_flange, 1);
  EXPECT_FALSE(d.second_order_warning);
}

TEST(SteelDesignRun, GivenHeightStartsAtTheFirstRowAtLeastAsHigh) {
  const SectionTable t = LoadSectionTable("HEA");
  EXPECT_EQ(FirstRowToCheck(t, 0), 1);
  EXPECT_EQ(FirstRowToCheck(t, 250), 9);    // HEA 260
  EXPECT_EQ(FirstRowToCheck(t, 260), 9);
  EXPECT_EQ(FirstRowToCheck(t, 5000), 24);  // beyond the range: the last row
}

TEST(SteelDesignRun, ColumnBlockAndUtilisations) {
  DesignCase dc = Member(1, "300", "4000");
  UniformLoad(dc, 0, 2);
  AnalysisResults r;
  RunAnalysis(dc, r);
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, Steel("HEB", 355, 160), "HEB", &d);
  EXPECT_EQ(o.h, 160);
  EXPECT_GT(d.utilisations.N, 0);
  EXPECT_GT(d.utilisations.bucklingZ, d.utilisations.bucklingY);
  EXPECT_GT(d.utilisations.eq62, 0);
  EXPECT_TRUE(d.hasGraph);
  EXPECT_EQ(d.graph.curves.size(), 5u);
  const std::string& b = o.reportBlock;
  EXPECT_NE(b.find("Alla mitoitusarvot / kestävyydet [kN] [kNm] ja käyttöasteet (KA)"
                   "                        SUURIN KÄYTTÖASTE= "), std::string::npos);
  EXPECT_NE(b.find("Erillistarkastelut ilman nurjahdusta\r\n"), std::string::npos);
  EXPECT_NE(b.find("Nurjahdus:   NEd / Nb,z,Rd   "), std::string::npos);
  EXPECT_NE(b.find("NEd / (cy·NRk) + kyy · My,Ed / (cLT·MyRk)       "), std::string::npos);
  EXPECT_NE(b.find(std::string(kEq62Label)), std::string::npos);
  EXPECT_NE(b.find("\r\n" + std::string(62, '-') + "\r\n\r\n"), std::string::npos);
  EXPECT_TRUE(EndsEveryLineWithCrLf(b));
  const double g = SteelGoverningUtilisation(d.utilisations, true);
  EXPECT_DOUBLE_EQ(o.GoverningUtilisation, g);
  EXPECT_EQ(o.CheckVerdict, g > 1 ? "yli" : "ok");
}

// A utilisation that is NaN governs the row, whichever check it comes from and
// wherever the others stand; the verdict of a NaN row is "yli".
TEST(SteelDesignRun, ANaNUtilisationGovernsTheRow) {
  double SteelUtilisations::*const beamChecks[] = {&SteelUtilisations::V, &SteelUtilisations::Vb,
                                                   &SteelUtilisations::M, &SteelUtilisations::MNV,
                                                   &SteelUtilisations::ltb};
  double SteelUtilisations::*const columnChecks[] = {
      &SteelUtilisations::N, &SteelUtilisations::bucklingY, &SteelUtilisations::bucklingZ,
      &SteelUtilisations::eq61, &SteelUtilisations::eq62};
  const SteelUtilisations fine{.N = 0.5, .V = 0.6, .M = 0.7, .MNV = 0.4, .Vb = 0.05,
                               .bucklingY = 0.3, .bucklingZ = 0.2, .ltb = 0.1, .eq61 = 0.8,
                               .eq62 = 0.9};
  for (const auto field : beamChecks) {
    SteelUtilisations u = fine;
    u.*field = std::nan("");
    EXPECT_TRUE(std::isnan(SteelGoverningUtilisation(u, false)));
    EXPECT_TRUE(std::isnan(SteelGoverningUtilisation(u, true)));
    EXPECT_EQ(VerdictOf(SteelGoverningUtilisation(u, false)), "yli");
  }
  for (const auto field : columnChecks) {
    SteelUtilisations u = fine;
    u.*field = std::nan("");
    EXPECT_TRUE(std::isnan(SteelGoverningUtilisation(u, true)));
    EXPECT_DOUBLE_EQ(SteelGoverningUtilisation(u, false), 0.7);  // a beam has no N checks
  }
  EXPECT_DOUBLE_EQ(SteelGoverningUtilisation(fine, true), 0.9);
}

TEST(SteelDesignRun, TiedMastShowsTheSecondOrderMessage) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  e.SpanLength = "6000";
  e.NG = "400";
  e.MastColumnsInRow = "2";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 3);  // a mast in a row of two: tied mast
  ASSERT_EQ(dc.SupportType, 5);
  UniformLoad(dc, 0, 1);
  AnalysisResults r;
  RunAnalysis(dc, r);
  // IPE 200 (Ix 1940): alpha_cr = 3*210000*1940e4*2/(2*1.15*400e3*36e6) about 0.7-1.5: a > 1.5
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, Steel("IPE", 235, 200), "IPE", &d);
  EXPECT_TRUE(d.second_order_warning);
  ASSERT_FALSE(o.messages.empty());
  EXPECT_EQ(o.messages.back().text, kSecondOrderWarning);
  EXPECT_EQ(o.messages.back().kind, MessageKind::Warning);
}

TEST(SteelDesignRun, TubeDimensionsAndWallLimit) {
  DesignCase dc = Member(1);
  UniformLoad(dc, 1, 1);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices ppu = Steel("PPU", 355);
  ppu.Width = 168.3;
  ppu.Thickness = 0;
  DesignOutcome o = RunSteelDesign(dc, r, ppu, "PPU");
  EXPECT_FALSE(o.ran);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, "Anna putken ulkohalkaisija ja seinämävahvuus(t)");
  EXPECT_TRUE(o.reportBlock.empty());
  DesignChoices spu = Steel("SPU", 355, 0);
  spu.Width = 100;
  spu.Thickness = 5;
  o = RunSteelDesign(dc, r, spu, "SPU");
  EXPECT_FALSE(o.ran);
  EXPECT_EQ(o.messages[0].text, " Anna putkipalkin ulkomitat ja seinämävahvuus(t)");
  // t = 60 with B = 100: t becomes 50 (R = 0 above 13 mm).
  spu.GivenHeight = 200;
  spu.Thickness = 60;
  o = RunSteelDesign(dc, r, spu, "SPU");
  EXPECT_TRUE(o.ran);
  EXPECT_EQ(o.t, 50);
  // 100 x 20 x 6: R = 12, 2R = 24 > 20 leaves no section: a clear failure.
  spu.GivenHeight = 100;
  spu.Width = 20;
  spu.Thickness = 6;
  o = RunSteelDesign(dc, r, spu, "SPU");
  EXPECT_TRUE(o.ran);
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(o.StrengthIndicator, kColourLightRed);
  EXPECT_NE(o.reportBlock.find(kInvalidTubeMessage), std::string::npos);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kInvalidTubeMessage);
}

TEST(SteelDesignRun, HollowSectionBeams) {
  DesignCase dc = Member(1);
  UniformLoad(dc, 1, 1);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices spu = Steel("SPU", 355, 200);
  spu.Width = 100;
  spu.Thickness = 5;
  SteelDesignDetails d;
  DesignOutcome o = RunSteelDesign(dc, r, spu, "SPU", &d);
  EXPECT_EQ(o.reportBlock.rfind("SPU  HxBxs 200x100x5  (PL=1/1) G= 22.26", 0), 0u);
  EXPECT_GT(d.utilisations.ltb, 0);
  EXPECT_EQ(o.CheckVerdict, "ok");
  DesignChoices ppu = Steel("PPU", 235);
  ppu.Width = 168.3;
  ppu.Thickness = 5;
  o = RunSteelDesign(dc, r, ppu, "PPU", &d);
  EXPECT_EQ(o.reportBlock.rfind("PPU  Dxs 168.3x5  L= 6000  (PL=1) G= 20.13  I(cm4)=855", 0), 0u);
  EXPECT_EQ(d.utilisations.ltb, 0);
  EXPECT_TRUE(d.hollowSectionMarker);
  EXPECT_TRUE(EndsEveryLineWithCrLf(o.reportBlock));
}

// A project file of tests/fixtures, analysed with the given support type (the
// fixtures store a pinned-pinned fixity: start and end not fixed -> type 1).
void AnalyseFixture(const std::string& name, int supportType, DesignCase& dc, AnalysisResults& r) {
  dc = NewDesignCase();
  const FileResult read = ReadProjectFile(std::string(TOLVER_FIXTURES_DIR) + "/" + name, dc);
  ASSERT_TRUE(read.ok) << read.error;
  ChooseSupportType(dc, SupportOptionOf(supportType));
  RunAnalysis(dc, r);
}

// hem140_beam, --support 1 --material HEM --grade S235. L = 2000, g = 70, q = 110
// kN/m (category B, CC2): qd = 1.15*70 + 1.5*110 = 245.5 kN/m, M = 245.5*2^2/8 =
// 122.75 kNm. HEM 140 with Wpl,y = 493.8 cm3: Mpl = 116.04 kNm, 122.75/116.04 =
// 1.058 -> 1.06 "yli" (with the old 548 cm3: 128.78 kNm, "ok"). HEM 160 (Wpl
// 674): 158.39 kNm, 0.775 -> the search stops there.
TEST(SteelDesignRun, Hem140BeamFailsWithThePublishedModulus) {
  DesignCase dc;
  AnalysisResults r;
  AnalyseFixture("hem140_beam.TVR", 1, dc, r);
  DesignChoices choices = Steel("HEM", 235);
  choices.LateralSupportCount = dc.LateralSupportCount;
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, choices, "HEM", &d);
  EXPECT_EQ(o.h, 160);
  EXPECT_EQ(o.CheckVerdict, "ok");
  choices.GivenHeight = 140;
  SteelDesignDetails d140;
  const DesignOutcome hem140 = RunSteelDesign(dc, r, choices, "HEM", &d140);
  EXPECT_EQ(hem140.h, 140);
  EXPECT_DOUBLE_EQ(d140.utilisations.M, 1.06);
  EXPECT_EQ(hem140.CheckVerdict, "yli");
  EXPECT_NE(hem140.reportBlock.find(" Mmit/taiv  kestävyys [kNm] 122.750  116.043 "), std::string::npos)
      << hem140.reportBlock;
}

// ipe400_column, --material IPE --grade S355 --height 400 --lateral-supports 2:
// NG = 800 kN, wind 20 kN/m over L = 5000 (CC2). The governing M+N+V point is
// mid-span with N = 1.15*800 = 920 kN and M = 1.5*20*5^2/8 = 93.75 kNm.
// IPE 400 S355, eps = 0.8136: c = 400 - 27 - 42 = 331, c/tw = 38.49 (class 4 in
// compression, 1 in bending). alpha = 0.5 (1 + 920000/(355*8.6*331)) = 0.955:
// class 2 needs c/tw <= 456 eps/(13 alpha - 1) = 32.5 -> no; psi = 2*920000/
// (8447.06*355) - 1 = -0.386: 42 eps/(0.67 + 0.33 psi) = 63.0 >= 38.49 -> class 3.
// MN,Rd = Wel (fy - N/A) = 1160e3 (355 - 920000/8447.06) = 285.46 kNm and
// u = 93.75/285.46 = 0.328 (the plastic 390.53 kNm gave 0.24).
TEST(SteelDesignRun, Ipe400ColumnWebIsClass3UnderItsAxialForce) {
  DesignCase dc;
  AnalysisResults r;
  AnalyseFixture("ipe400_column.TVR", 1, dc, r);
  DesignChoices choices = Steel("IPE", 355, 400);
  choices.LateralSupportCount = 2;
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, choices, "IPE", &d);
  EXPECT_EQ(o.h, 400);
  EXPECT_NEAR(d.utilisations.MNV, 93.75 / 285.46, 1e-3);
  EXPECT_NE(o.reportBlock.find("ilman nurjahdusta  My,Rd = 285.46    KA= 0.33\r\n"), std::string::npos)
      << o.reportBlock;
}

// HEA 1000 S355 beam, L = 6000, g = 200, q = 300 kN/m: qd = 1.15*200 + 1.5*300 = 680
// kN/m, V = 2040 kN at the supports. Shear buckling (hw/tw 56.2 > 48.8): Vb,Rd =
// 3255.7 kN, 2040/3255.7 = 0.627 -> 0.63; the shear check alone: 2040/3783 = 0.54.
TEST(SteelDesignRun, SlenderWebBeamReportsShearBuckling) {
  DesignCase dc = Member(1);
  UniformLoad(dc, 200, 300);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices choices = Steel("HEA", 355, 1000);
  choices.LateralSupportCount = 5;
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, choices, "HEA", &d);
  EXPECT_NEAR(d.utilisations.Vb, 0.63, 0.011);
  EXPECT_NEAR(d.utilisations.V, 0.54, 0.011);
  EXPECT_GE(o.GoverningUtilisation, d.utilisations.Vb);
  EXPECT_NE(o.reportBlock.find("\r\nLeikkauslommahdus: hw/tw = 56.24 > 72ε/η = 48.82  Vb,Rd= 3256 kN    KA= 0."),
            std::string::npos)
      << o.reportBlock;
  // A stocky web has no such line.
  const DesignOutcome ipe = RunSteelDesign(dc, r, Steel("IPE", 355, 600), "IPE", &d);
  EXPECT_EQ(d.utilisations.Vb, 0);
  EXPECT_EQ(ipe.reportBlock.find("Leikkauslommahdus"), std::string::npos);
}

TEST(SteelDesignRun, WithoutAnAnalysisEndsInOrder) {
  DesignCase dc = Member(1);
  AnalysisResults empty;
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, empty, Steel("HEA", 235), "HEA", &d);
  EXPECT_TRUE(o.ran);
  EXPECT_EQ(d.row, 1);
  EXPECT_EQ(o.CheckVerdict, "ok");
}

}  // namespace
}  // namespace tolver

namespace tolver {
namespace {

// Without lateral supports the checks give what they gave before the supports
// restrained lateral-torsional buckling: the utilisations and lines below were
// recorded from the program at that point (commit b636b84); the IPE 300 row is
// the beam worked by hand in ltb_segments_test.cpp.
struct UnchangedCase {
  const char* name;
  int option;
  const char* NG;
  const char* length;
  double g, q;
  PointLoad point;
  const char* code;
  double fy, h, width, t;
  double governing, ltb, eq61, eq62;
  const char* ltbLine;
  const char* eq61Line;
  const char* eq62Line;
};

std::string LineStarting(const std::string& block, const std::string& start) {
  const std::size_t at = block.find("\r\n" + start);
  if (at == std::string::npos) return "";
  const std::size_t begin = at + 2;
  return block.substr(begin, block.find("\r\n", begin) - begin);
}

TEST(SteelDesignRun, NoLateralSupportsGiveTheEarlierResults) {
  // chi, chi_LT and the k-factors enter unrounded: chi_LT = 0.3046, 0.8493, 0.3482, 0.7645,
  // 0.8971 (were 0.30, 0.85, 0.35, 0.76, 0.90) give Mb,Rd = 67.9, 85.8, 59.9, 96.1, 237 kNm
  // by chi_LT·Wpl·fy with Wpl 628, 429.5, 484, 354, 745 cm3.
  const UnchangedCase cases[] = {
      {"ipe300", 1, "", "6000", 5, 10, {}, "IPE", 355, 300, 0, 0, 1.38, 1.38, 0, 0,
       "Kiepahdus: C1=1.13  C2=0.46  Lcr=6000  Mcr= 78.6  MEd= 93.4  Mb,Rd=67.9  KA=1.38", "", ""},
      {"hea200 fixed-pinned", 2, "", "6000", 3, 6, {2000, 10, 15, 0}, "HEA", 235, 200, 0, 0, 1.1,
       1.1, 0, 0, "Kiepahdus: C1=2.6  C2=0.98  Lcr=6000  Mcr= 208  MEd= 94  Mb,Rd=85.8  KA=1.1", "",
       ""},
      {"ipe270 fixed-fixed", 4, "", "7000", 4, 8, {}, "IPE", 355, 270, 0, 0, 1.14, 1.14, 0, 0,
       "Kiepahdus: C1=2.6  C2=1.6  Lcr=7000  Mcr= 70.6  MEd= 68  Mb,Rd=59.9  KA=1.14", "", ""},
      {"heb160 column", 1, "300", "4000", 0, 2, {}, "HEB", 355, 160, 0, 0, 0.53495925066518379, 0.07,
       0.31680335514785257, 0.53495925066518379,
       "Kiepahdus: C1=1.13  C2=0.46  Lcr=4000  Mcr= 173  MEd= 6.7  Mb,Rd=96  KA=0.07",
       "NEd / (cy·NRk) + kyy · My,Ed / (cLT·MyRk)       345 / (0.74 · 1926) + 1.08 · 6.72 / (0.76 · 126) = 0.32",
       "NEd / (cz·NRk) + kzy · My,Ed / (cLT·MyRk)       405 / (0.39 · 1926) + 0.93 · 0 / (1 · 126) = 0.53"},
      {"hea240 mast", 3, "200", "5000", 0, 3, {}, "HEA", 355, 240, 0, 0, 0.62024188787838797, 0.31,
       0.62024188787838797, 0.39785816197930857,
       "Kiepahdus: C1=2.5  C2=0.25  Lcr=5000  Mcr= 784  MEd= 72.5  Mb,Rd=237  KA=0.31",
       "NEd / (cy·NRk) + kyy · My,Ed / (cLT·MyRk)       230 / (0.3 · 2728) + 1.1 · 72.5 / (0.9 · 264) = 0.62",
       "NEd / (cz·NRk) + kzy · My,Ed / (cLT·MyRk)       230 / (0.49 · 2728) + 0.95 · 56.2 / (0.9 · 264) = 0.40"},
      // Curve d (alpha_LT 0.76): lambda_LT = sqrt(64.39/582) = 0.3326, chi_LT = 0.8994,
      // Mb,Rd = 0.8994*64.39 = 57.9 kNm, 11.9/57.9 = 0.21 (with 0.49: chi 0.93, 59.9, 0.2).
      {"spu beam", 1, "", "6000", 1, 1, {}, "SPU", 355, 200, 100, 5, 0.21, 0.21, 0, 0,
       "Kiepahdus: C1=1.13  C2=0.46  Lcr=6000  Mcr= 582  MEd= 11.9  Mb,Rd=57.9  KA=0.21", "", ""},
  };
  for (const UnchangedCase& c : cases) {
    SCOPED_TRACE(c.name);
    DesignCase dc = Member(c.option, c.NG, c.length);
    UniformLoad(dc, c.g, c.q);
    if (c.point.X > 0) {
      dc.PointLoadCount = 1;
      dc.PointLoads[1] = c.point;
    }
    AnalysisResults r;
    RunAnalysis(dc, r);
    DesignChoices choices = Steel(c.code, c.fy, c.h);
    choices.Width = c.width;
    choices.Thickness = c.t;
    // The deflection limit came later: at L/100 the largest deflections (the
    // mast's top 14.4 mm, the tube 11.0 mm) stay below the recorded values.
    choices.DeflectionLimit = 100;
    SteelDesignDetails d;
    const DesignOutcome o = RunSteelDesign(dc, r, choices, c.code, &d);
    EXPECT_DOUBLE_EQ(o.GoverningUtilisation, c.governing);
    EXPECT_DOUBLE_EQ(d.utilisations.ltb, c.ltb);
    EXPECT_DOUBLE_EQ(d.utilisations.eq61, c.eq61);
    EXPECT_DOUBLE_EQ(d.utilisations.eq62, c.eq62);
    EXPECT_EQ(LineStarting(o.reportBlock, "Kiepahdus:"), c.ltbLine);
    EXPECT_EQ(LineStarting(o.reportBlock, "NEd / (cy"), c.eq61Line);
    EXPECT_EQ(LineStarting(o.reportBlock, "NEd / (cz"), c.eq62Line);
    EXPECT_EQ(d.ltbSegment.count, 1);
    EXPECT_FALSE(d.ltbSegment.supportsAct);
    EXPECT_EQ(d.ltbSegment.length, ParseNumber(c.length));
  }
}

// The HEB 160 S355 column of the cases above (L = 4000, NG = 300 kN, wind 2 kN/m,
// pinned ends) with two lateral supports: the wind pattern's moments sag, so the
// supports restrain lateral-torsional buckling. Segment 2/3 [1333, 2667]: Ma = Mb
// = qd 1.333 2.667/2 with M0 = qd 1.333^2/8: psi = 1, mu = 0.125 -> C1 = 1.01 -> 1.01,
// C2 = 0.05; Iz 889.2, It 31.24, Iw 47943, zg 80: Ncr = 10.35e6 N, S = 7836.5 mm2,
// Mcr = 885 kNm, lambda = 0.377 (Wpl 354, alpha 0.21), chi = 0.959 -> 0.96. (6.61)
// pairs the segment's moment with that chi_LT (0.76 over the whole span before).
TEST(SteelDesignRun, ColumnSegmentsEnterTheMemberChecks) {
  DesignCase dc = Member(1, "300", "4000");
  UniformLoad(dc, 0, 2);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices choices = Steel("HEB", 355, 160);
  choices.LateralSupportCount = 2;
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, choices, "HEB", &d);
  EXPECT_EQ(LineStarting(o.reportBlock, "Kiepahdus:")
                .rfind("Kiepahdus: segmentti 2/3  Lcr= 1333  C1=1.01  C2=0.05  Mcr= 885  MEd= 6.7", 0),
            0u)
      << o.reportBlock;
  EXPECT_NE(LineStarting(o.reportBlock, "NEd / (cy").find(" · 6.72 / (0.96 · 126) = "), std::string::npos)
      << o.reportBlock;
  EXPECT_LT(d.utilisations.eq61, 0.31804639170718685);  // no supports: 0.318
}

// The IPE 300 S355 beam of ltb_segments_test.cpp (qd = 20.75 kN/m, MEd =
// 93.375 kNm). Without supports IPE 300 fails on lateral-torsional buckling
// (KA 1.4) and the search stops at IPE 360. With five supports (segments of
// 1000 mm) IPE 300 passes (segment 3/6: C1 = 1.05, KA 0.43) and the search
// stops at IPE 220: Mpl = 286*355 = 101.53 kNm, 93.375/101.53 = 0.92; segment
// 3/6 [2000, 3000]: psi = 4/4.5 = 0.889, mu = 0.125/4.5 = 0.028: C1 = 1.05,
// C2 = 0.01; Iz 205, It 9.07, Iw 22672: Ncr = 4244558 N, S = 12790.4 mm2, Mcr =
// 499.2 kNm, lambda = 0.451, chi = 0.939 -> 0.94, Mb,Rd = 95.44 kNm, u = 0.978
// -> 0.98. IPE 200 fails (Mpl 78.1: 1.2; Mb,Rd 72.63: 1.29).
TEST(SteelDesignRun, LateralSupportsLetTheSearchStopAtASmallerRow) {
  DesignCase dc = Member(1);
  UniformLoad(dc, 5, 10);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices choices = Steel("IPE", 355);
  // IPE 220 deflects 5·15·6000⁴/(384·210000·2772e4) = 43.5 mm under the
  // characteristic load: L/100 = 60 mm keeps the deflection out of this search.
  choices.DeflectionLimit = 100;
  const DesignOutcome none = RunSteelDesign(dc, r, choices, "IPE");
  EXPECT_EQ(none.h, 360);
  choices.LateralSupportCount = 5;
  SteelDesignDetails d;
  const DesignOutcome five = RunSteelDesign(dc, r, choices, "IPE", &d);
  EXPECT_EQ(five.h, 220);
  EXPECT_EQ(five.CheckVerdict, "ok");
  EXPECT_DOUBLE_EQ(d.utilisations.ltb, 0.98);
  EXPECT_DOUBLE_EQ(d.utilisations.M, 0.92);
  EXPECT_EQ(d.ltbSegment.index, 3);
  EXPECT_EQ(d.ltbSegment.count, 6);
  EXPECT_TRUE(d.ltbSegment.supportsAct);
  EXPECT_NEAR(d.ltbSegment.length, 1000, 1e-9);
  EXPECT_NEAR(d.ltbSegment.C1, 1.05, 1e-6);
  EXPECT_NEAR(d.ltbSegment.psi, 4 / 4.5, 1e-4);
  EXPECT_NEAR(d.ltbSegment.Mcr, 499.16, 0.05);
  // The calculator of the information window gets the governing segment.
  EXPECT_NEAR(d.calculator.Lc, 1000, 1e-9);
  EXPECT_NEAR(d.calculator.C1, 1.05, 1e-6);
  EXPECT_NE(five.reportBlock.find("\r\nKiepahdus: segmentti 3/6  Lcr= 1000  C1=1.05  C2=0.01  Mcr= 499"),
            std::string::npos)
      << five.reportBlock;
  // IPE 300 now passes; IPE 200 still fails.
  choices.GivenHeight = 300;
  EXPECT_EQ(RunSteelDesign(dc, r, choices, "IPE", &d).CheckVerdict, "ok");
  EXPECT_DOUBLE_EQ(d.utilisations.ltb, 0.43);
  choices.GivenHeight = 200;
  EXPECT_EQ(RunSteelDesign(dc, r, choices, "IPE", &d).CheckVerdict, "yli");
  EXPECT_DOUBLE_EQ(d.utilisations.ltb, 1.29);
}

}  // namespace
}  // namespace tolver

namespace tolver {
namespace {

// The IPE 300 S355 beam above with five lateral supports (strength passes from
// IPE 220 up) against L/300 = 20 mm. The characteristic deflection (run
// "pinst": g + q = 15 kN/m) 5·15·6000⁴/(384·210000·Iy): IPE 270 (Iy 5790 cm⁴)
// 20.82 mm, KA 1.04: the row fails; IPE 300 (8360 cm⁴) 14.42 mm, KA 0.72
// (the lumped station loads give 0.33 % more).
TEST(SteelDesignRun, DeflectionStepsTheRowSearchOn) {
  DesignCase dc = Member(1);
  UniformLoad(dc, 5, 10);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices choices = Steel("IPE", 355);
  choices.LateralSupportCount = 5;
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, choices, "IPE", &d);
  EXPECT_EQ(o.h, 300);
  EXPECT_EQ(o.CheckVerdict, "ok");
  EXPECT_EQ(o.DeflectionIndicator, kColourLightGreen);
  EXPECT_NEAR(o.deflectionCheck.w, 14.42, 0.06);
  EXPECT_EQ(o.deflectionCheck.allowed, 20);
  EXPECT_NEAR(o.GoverningUtilisation, 14.42 / 20, 0.003);  // the deflection governs
  // Checked against L/300: the line does not ask the reader to judge it.
  EXPECT_NE(o.reportBlock.find("\r\nTaipuma w (ominaisyhdistelmä) = 14.5 mm "
                               "<= L/300 = 20.0 mm  KA= 0.72   L = jänneväli 6000 mm   (taivutus)\r\n"),
            std::string::npos)
      << o.reportBlock;
  EXPECT_EQ(o.reportBlock.find("TARKISTA"), std::string::npos) << o.reportBlock;
  choices.GivenHeight = 270;
  const DesignOutcome at270 = RunSteelDesign(dc, r, choices, "IPE");
  EXPECT_NEAR(at270.deflectionCheck.w, 20.82, 0.08);
  EXPECT_NEAR(at270.GoverningUtilisation, 20.82 / 20, 0.005);
  EXPECT_EQ(at270.CheckVerdict, "yli");
  EXPECT_EQ(at270.StrengthIndicator, kColourLightRed);
  EXPECT_EQ(at270.DeflectionIndicator, kColourLightRed);
  EXPECT_NE(at270.reportBlock.find("Taipuma w (ominaisyhdistelmä) = 20.9 mm > L/300 = 20.0 mm  KA= 1.04"),
            std::string::npos)
      << at270.reportBlock;
  dc.OutputLanguage = "englanti";
  EXPECT_NE(RunSteelDesign(dc, r, choices, "IPE")
                .reportBlock.find("\r\nDeflection w (characteristic combination) = 20.9 mm > L/300 = "
                                  "20.0 mm  UR= 1.04   L = span 6000 mm   (bending)\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tolver

namespace tolver {
namespace {

// Design forces given directly have no deflections: an analysis made before
// leaves its envelopes, which must not enter the verdict of the given forces.
TEST(SteelDesignRun, KnownForcesCheckNoDeflection) {
  DesignCase dc = Member(1, "100");
  UniformLoad(dc, 0, 40);  // analysed: the HEA 100 top sways far beyond L/300
  AnalysisResults r;
  RunAnalysis(dc, r);
  const DesignChoices choices = Steel("HEA", 355, 100);
  ASSERT_FALSE(RunSteelDesign(dc, r, choices, "HEA").deflectionCheck.ok);
  KnownForcesEntries e;
  e.Ndx = "50";
  e.Mdy = "1";
  e.Vdy = "1";
  ConfirmKnownForces(dc, r, e);
  const DesignOutcome o = RunSteelDesign(dc, r, choices, "HEA");
  EXPECT_FALSE(o.deflectionCheck.checked);
  EXPECT_EQ(o.DeflectionIndicator, kIndicatorHidden);
  EXPECT_NE(o.reportBlock.find("\r\nTaipuma: ei tarkastettu (mitoitusvoimat annettu, ei taipumia)\r\n"),
            std::string::npos)
      << o.reportBlock;
}

// The same beam's variable load alone: 10 of the 15 kN/m, 14.42·10/15 = 9.61
// mm on IPE 300 (9.64 with the lumped station loads). Against L/400 = 15 mm
// it passes (0.64); against L/700 = 8.57 mm it fails (1.125) and the search
// steps to IPE 330 (11770 cm⁴): 9.64·8360/11770 = 6.85 mm, 0.80.
TEST(SteelDesignRun, VariableLoadsDeflectionHasALimitOfItsOwn) {
  DesignCase dc = Member(1);
  UniformLoad(dc, 5, 10);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices choices = Steel("IPE", 355);
  choices.LateralSupportCount = 5;
  choices.GivenHeight = 300;
  choices.deflection.variable = 400;
  const DesignOutcome lax = RunSteelDesign(dc, r, choices, "IPE");
  ASSERT_TRUE(lax.variableDeflectionCheck.checked);
  EXPECT_NEAR(lax.variableDeflectionCheck.w, 9.64, 0.01);
  EXPECT_EQ(lax.variableDeflectionCheck.allowed, 15);
  EXPECT_FALSE(lax.variableDeflectionCheck.withShear);
  EXPECT_TRUE(lax.variableDeflectionCheck.ok);
  EXPECT_NEAR(lax.GoverningUtilisation, 14.47 / 20, 0.003);  // the characteristic one governs
  EXPECT_NE(lax.reportBlock.find("L = jänneväli 6000 mm   (taivutus)\r\nTaipuma wQ (muuttuvat "
                                 "kuormat) = 9.6 mm <= L/400 = 15.0 mm  KA= 0.64   (taivutus)\r\n"),
            std::string::npos)
      << lax.reportBlock;
  choices.deflection.variable = 700;
  const DesignOutcome strict = RunSteelDesign(dc, r, choices, "IPE");
  EXPECT_NEAR(strict.variableDeflectionCheck.utilisation, 9.64 / (6000.0 / 700), 0.002);
  EXPECT_EQ(strict.CheckVerdict, "yli");
  EXPECT_EQ(strict.DeflectionIndicator, kColourLightRed);
  EXPECT_EQ(strict.GoverningCheck.finnish, "taipuma");
  choices.GivenHeight = 0;
  const DesignOutcome searched = RunSteelDesign(dc, r, choices, "IPE");
  EXPECT_EQ(searched.h, 330);
  EXPECT_NEAR(searched.variableDeflectionCheck.w, 6.85, 0.01);
  EXPECT_EQ(searched.CheckVerdict, "ok");
  // A beam takes no sway limit: its characteristic check stays.
  choices.GivenHeight = 300;
  choices.DeflectionLimit = 300;
  choices.deflection.variable = 400;
  choices.deflection.sway = 0;  // a beam: no effect
  EXPECT_TRUE(RunSteelDesign(dc, r, choices, "IPE").deflectionCheck.checked);
}

}  // namespace
}  // namespace tolver
