// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/steel_fire_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_driver.h"
#include "model/geometry.h"
#include "steel/steel_design_run.h"

namespace tolver {
namespace {

// The heating of EN 1993-1-2 4.2.5, integrated here independently of the
// code under test: 1 s steps, the gas temperature of EN 1991-1-2 (3.4),
// ca of (3.2a)-(3.2d), ρa = 7850 kg/m3.
double Gas(double seconds) { return 20 + 345 * std::log10(8 * seconds / 60 + 1); }

double Ca(double t) {
  if (t < 600) return 425 + 0.773 * t - 1.69e-3 * t * t + 2.22e-6 * t * t * t;
  if (t < 735) return 666 + 13002 / (738 - t);
  if (t < 900) return 545 + 17820 / (t - 731);
  return 650;
}

// (4.25) with αc = 25, εm = 0.7, εf = 1.
double Unprotected(double kshAmV, double seconds) {
  double theta = 20;
  for (double t = 0; t < seconds; t += 1) {
    const double g = Gas(t);
    const double h = 25 * (g - theta) + 0.7 * 5.67e-8 * (std::pow(g + 273, 4) - std::pow(theta + 273, 4));
    theta += kshAmV / (Ca(theta) * 7850) * h;
  }
  return theta;
}

// (4.27), dp in mm.
double Protected(double ApV, double lambdaP, double cp, double rhoP, double dpMm, double seconds) {
  const double dp = dpMm / 1000;
  double theta = 20;
  for (double t = 0; t < seconds; t += 1) {
    const double g0 = Gas(t), g1 = Gas(t + 1), c = Ca(theta);
    const double phi = cp * rhoP * dp * ApV / (c * 7850);
    const double d = lambdaP * ApV * (g0 - theta) / (dp * c * 7850 * (1 + phi / 3)) - (std::exp(phi / 10) - 1) * (g1 - g0);
    theta += d > 0 ? d : 0;
  }
  return theta;
}

DesignCase Member(const char* NG, const char* length) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  e.SpanLength = length;
  e.NG = NG;
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  return dc;
}

// A 6 m simply supported beam under gk only (kN/m).
DesignCase Beam(double gk) {
  DesignCase dc = Member("", "6000");
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, gk, 0, 0};
  dc.DistributedLoads[2] = {dc.MemberLength, gk, 0, 0};
  return dc;
}

DesignChoices Steel(const char* material, double givenHeight, int minutes) {
  DesignChoices c;
  c.Mcr = McrMethod::Table;
  c.Material = material;
  c.SteelGrade = 235;
  c.GivenHeight = givenHeight;
  c.fire.requiredMinutes = minutes;
  return c;
}

SteelProtectionChoice Board(double dp) { return {SteelProtectionKind::Board, 0.174, 1700, 800, dp}; }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// IPE 300 S235, L = 6 m, gk = 3 kN/m, R30, three sides under a slab (the
// beam's default), unprotected. In fire G at 1.0: Mfi = 3·6²/8 = 13.5 kNm,
// Vfi = 9 kN. A = 2·150·10.7 + 7.1·278.6 + 0.86·15² = 5381.56 mm²;
// Am = 3·150 + 2·300 − 2·7.1 + (2π − 8)·15 = 1010.05 mm: Am/V = 187.69 1/m;
// box 2·300 + 150 = 750 mm: 139.36 1/m, ksh = 0.9·139.36/187.69 = 0.6683.
// The loop above gives θa(30 min) = 797.8 °C; ky = 0.23 − 0.12·0.978 =
// 0.1126; κ1 = 0.7: Mfi,Rd = 0.1126·628e3·235/0.7 = 23.74 kNm, u = 0.57.
// μ0 = 0.7·13.5/147.58 = 0.0640: θa,cr = 39.19·ln(1/(0.9674·0.0640^3.833) − 1)
// + 482 = 896.1 °C.
TEST(SteelFireRun, UnprotectedIpeBeamR30) {
  DesignCase dc = Beam(3);
  AnalysisResults r;
  RunAnalysis(dc, r);
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, Steel("Valssattu palkki IPE", 300, 30), "IPE", &d);
  ASSERT_TRUE(o.fire.checked);
  ASSERT_TRUE(d.fireContext && d.fire);
  EXPECT_NEAR(d.fireContext->effects.My, 13.5, 1e-4);  // single-precision tables
  EXPECT_NEAR(d.fireContext->effects.V, 9.0, 1e-4);
  EXPECT_TRUE(d.fireContext->heldBySlab);
  const FireOutcome& f = o.fire;
  EXPECT_TRUE(f.steel);
  EXPECT_EQ(f.exposedSides, 3);
  EXPECT_NEAR(f.sectionFactor, 187.69, 0.01);
  const double theta = Unprotected(0.6683 * 187.69, 1800);
  EXPECT_NEAR(theta, 797.8, 0.5);
  EXPECT_NEAR(f.steelTemperature, theta, 1.5);
  EXPECT_NEAR(f.utilisation, 0.57, 0.011);
  EXPECT_NEAR(f.criticalTemperature, 896.1, 0.5);
  EXPECT_DOUBLE_EQ(f.protectionMm, 0);
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(o.CheckVerdict, "ok");
  EXPECT_TRUE(Has(f.line, "Palo R30 (3 sivua): Am/V = 188 1/m, θa = 798 °C, θcr = 896 °C, ηfi = ")) << f.line;
  EXPECT_TRUE(Has(f.line, ", suojausta ei tarvita  KA= 0.57  ok\r\n")) << f.line;
  EXPECT_TRUE(Has(o.reportBlock, f.line));
  EXPECT_TRUE(Has(o.reportBlock, "Palotilanteen yhdistelmä (EN 1990 6.11b): "));
}

// HEA 200 S235 column, L = 4 m pinned, NG = 400 kN, R60, four sides, a board
// λp = 0.174 W/mK, cp = 1700 J/kgK, ρp = 800 kg/m³ whose thickness is searched.
// A = 5383.64 mm², box Ap = 2·(190 + 200) = 780 mm: Ap/V = 144.88 1/m.
// Unprotected (Am/V = 211.0, ksh = 0.618) it reaches 940 °C and fails.
// λz = (4000/49.82)/π·√(235/210000) = 0.855; at θ: λθ = λz·√(ky/kE), α = 0.65,
// χ = 1/(φ + √(φ² − λθ²)), Nb,fi,Rd = χ·A·ky·235:
//   10 mm: θa = 669.1 °C, 159.5 kN;  15 mm: 540.8 °C, 378.3 kN < 400;
//   20 mm: 434.8 °C, ky = 0.9234, kE = 0.6652, χ = 0.4524, 528.5 kN: u = 0.76.
// θa,cr where Nb,fi,Rd = 400 kN: 530.1 °C.
TEST(SteelFireRun, ProtectedHeaColumnR60BoardSearched) {
  DesignCase dc = Member("400", "4000");
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices c = Steel("Valssattu palkki HEA", 200, 60);
  c.fire.protection = Board(0);
  SteelDesignDetails d;
  const DesignOutcome o = RunSteelDesign(dc, r, c, "HEA", &d);
  const FireOutcome& f = o.fire;
  ASSERT_TRUE(f.checked);
  EXPECT_EQ(f.exposedSides, 4);
  EXPECT_NEAR(d.fireContext->effects.N, 400, 1e-3);
  EXPECT_NEAR(Unprotected(0.6179 * 211.03, 3600), 939.8, 0.5);
  EXPECT_DOUBLE_EQ(f.protectionMm, 20);
  EXPECT_NEAR(f.sectionFactor, 144.88, 0.01);
  const double theta = Protected(144.88, 0.174, 1700, 800, 20, 3600);
  EXPECT_NEAR(theta, 434.8, 0.5);
  EXPECT_NEAR(f.steelTemperature, theta, 1.5);
  EXPECT_GT(Protected(144.88, 0.174, 1700, 800, 15, 3600), 540);
  EXPECT_NEAR(f.utilisation, 0.76, 0.011);
  EXPECT_NEAR(f.criticalTemperature, 530.1, 1.0);
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(o.CheckVerdict, "ok");
  EXPECT_EQ(f.protectionText, "suojaus levy 20 mm");
  EXPECT_TRUE(Has(f.line, "Palo R60 (4 sivua): Ap/V = 145 1/m, θa = 435 °C, θcr = ")) << f.line;
  EXPECT_TRUE(Has(f.line, ", suojaus levy 20 mm  KA= 0.76  ok\r\n")) << f.line;
}

// The same column with 15 mm given, or without any product: it fails in fire,
// and with it the member, though it passes cold.
TEST(SteelFireRun, FailingFireCheckFailsTheVerdict) {
  DesignCase dc = Member("400", "4000");
  AnalysisResults r;
  RunAnalysis(dc, r);
  struct Case { SteelProtectionChoice p; const char* words; };
  const Case cases[] = {{Board(15), "suurinkaan suojapaksuus ei riitä (levy 15 mm)"},
                        {SteelProtectionChoice{}, "palosuojaus tarvitaan"}};
  for (const Case& k : cases) {
    DesignChoices c = Steel("Valssattu palkki HEA", 200, 60);
    c.fire.protection = k.p;
    const DesignOutcome o = RunSteelDesign(dc, r, c, "HEA");
    EXPECT_FALSE(o.fire.ok);
    EXPECT_GT(o.fire.utilisation, 1);
    EXPECT_EQ(o.CheckVerdict, "yli");
    EXPECT_EQ(o.GoverningCheck.finnish, "palo R60: normaalivoima palossa");
    EXPECT_EQ(o.fire.protectionText, k.words);
    EXPECT_TRUE(Has(o.fire.line, "  yli\r\n")) << o.fire.line;
    EXPECT_DOUBLE_EQ(o.fire.protectionMm, 0);
    c.fire.requiredMinutes = 0;
    EXPECT_EQ(RunSteelDesign(dc, r, c, "HEA").CheckVerdict, "ok");
  }
}

// With R the search goes on to the first row that passes unprotected in fire too.
TEST(SteelFireRun, SectionSearchMeetsR) {
  DesignCase dc = Beam(3);
  AnalysisResults r;
  RunAnalysis(dc, r);
  SteelDesignDetails cold, hot;
  const DesignOutcome without = RunSteelDesign(dc, r, Steel("IPE", 0, 0), "IPE", &cold);
  const DesignOutcome with = RunSteelDesign(dc, r, Steel("IPE", 0, 30), "IPE", &hot);
  EXPECT_EQ(without.CheckVerdict, "ok");
  EXPECT_EQ(with.CheckVerdict, "ok");
  EXPECT_TRUE(with.fire.ok);
  EXPECT_GT(hot.row, cold.row);
  // The row before fails in fire.
  const SectionTable table = LoadSectionTable("IPE");
  const SteelFireRun before = SteelFireCheck(*hot.fireContext, FireSectionOf(ReadSectionRow(table, hot.row - 1), 235),
                                             235, hot.fire->input.member);
  EXPECT_FALSE(before.result.ok);
}

// Protection data no check can use refuse the run, naming the value.
TEST(SteelFireRun, UnusableProtectionIsRefused) {
  DesignCase dc = Beam(3);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices c = Steel("IPE", 300, 30);
  c.fire.protection = {SteelProtectionKind::Spray, 0, 1700, 800, 0};
  const DesignOutcome o = RunSteelDesign(dc, r, c, "IPE");
  EXPECT_FALSE(o.ran);
  ASSERT_FALSE(o.messages.empty());
  EXPECT_EQ(o.messages.back().text,
            "Palotarkastelun valinnat eivät kelpaa. Palosuojauksen lämmönjohtavuus λp on positiivinen luku "
            "enintään 5 W/mK.");
  EXPECT_NE(o.CheckVerdict, "ok");
}

TEST(SteelFireRun, ProductSearchRange) {
  const FireProtectionProduct board = ProductOf(Board(0));
  EXPECT_EQ(board.kind, FireProtectionKind::Board);
  EXPECT_DOUBLE_EQ(board.dMin, 10);
  EXPECT_DOUBLE_EQ(board.dMax, 100);
  EXPECT_DOUBLE_EQ(board.dStep, 5);
  const FireProtectionProduct coat = ProductOf({SteelProtectionKind::Intumescent, 0.1, 1000, 1000, 0});
  EXPECT_EQ(EncasementOf(coat.kind), FireEncasement::Contour);
  EXPECT_DOUBLE_EQ(coat.dMin, 0.5);
  EXPECT_DOUBLE_EQ(coat.dStep, 0.5);
  const FireProtectionProduct fixed = ProductOf(Board(12.5));
  EXPECT_DOUBLE_EQ(fixed.dMin, 12.5);
  EXPECT_DOUBLE_EQ(fixed.dMax, 12.5);
}

}  // namespace
}  // namespace tolver
