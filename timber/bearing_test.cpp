// SPDX-License-Identifier: GPL-3.0-or-later
// Compression perpendicular to the grain at the supports (EN 1995-1-1 6.1.5).
#include "timber/bearing.h"

#include <gtest/gtest.h>

#include "model/consequence_class.h"
#include "timber/design_case_fixture.h"
#include "timber/timber_design_run.h"

namespace tolver {
namespace {

using testing::Analysed;
using testing::Member;
using testing::UniformLoad;

constexpr int kKP = static_cast<int>(DurationClass::MediumTerm);

// 6.1.5(4): the raised values need l1 ≥ 2h; glulam also l ≤ 400 mm; LVL keeps 1.0.
TEST(Bearing, FactorByMaterialAndArrangement) {
  struct Case {
    TimberKind kind;
    double l, l1, h, kc90;
  };
  const Case cases[] = {
      {TimberKind::Sawn, 100, 4700, 250, 1.5},   {TimberKind::Sawn, 100, 499, 250, 1.0},
      {TimberKind::Sawn, 100, 500, 250, 1.5},    {TimberKind::Glulam, 100, 5900, 495, 1.75},
      {TimberKind::Glulam, 400, 5900, 495, 1.75}, {TimberKind::Glulam, 401, 5900, 495, 1.0},
      {TimberKind::Glulam, 100, 900, 495, 1.0},  {TimberKind::Lvl, 100, 5900, 300, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BearingFactor(c.kind, c.l, c.l1, c.h), c.kc90) << c.l << " " << c.l1 << " " << c.h;
}

// 6.1.5(3) at a member end: l + min(30, l, l1/2), inwards only.
TEST(Bearing, EffectiveLengthAtAnEnd) {
  EXPECT_EQ(EndBearingLength(100, 5900), 130);
  EXPECT_EQ(EndBearingLength(20, 5900), 40);  // not more than l
  EXPECT_EQ(EndBearingLength(100, 40), 120);  // not more than l1/2
}

// Glulam GL30c 115 × 495 on a 6000 mm span, five lateral supports, service
// class 2, gk = 3 and qk1 = 8 kN/m (category A, medium-term), on 100 mm at
// each end. KP: R = (1.15·3 + 1.5·8)·6/2 = 46.35 kN; PY: 1.35·3·3 = 12.15 kN.
// kc,90 = 1.75 (glulam, l = 100 ≤ 400, l1 = 5900 ≥ 2h = 990);
// fc,90,d = 0.8·2.5/1.25 = 1.6 (KP), Int(100·0.6·1.6/0.8)/100 = 1.2 (PY);
// lef = 100 + min(30, 100, 2950) = 130, Aef = 115·130 = 14950 mm²:
// KP 1.75·1.6·14950 = 41.86 kN, 46.35/41.86 = 1.107; PY 12.15/31.40 = 0.39.
// Bending 69.5 kNm / (19.57·4.696e6) = 0.76 and wfin 17.1 mm < 20 mm pass:
// the bearing alone makes the beam "yli". On 150 mm: lef = 180, Aef = 20700,
// 1.75·1.6·20700 = 57.96 kN, 46.35/57.96 = 0.80.
struct GlulamBearing : ::testing::Test {
  DesignCase dc = Member(6000, 1);
  AnalysisResults r;
  DesignChoices choices;
  void SetUp() override {
    SetCategory(dc, SlotId::Qk1, "Luokka A:asuintilat");
    UniformLoad(dc, 3, 8);
    r = Analysed(dc);
    choices.Material = "Liimapuu GL30c";
    choices.Width = 115;
    choices.GivenHeight = 495;
    choices.LateralSupportCount = 5;
  }
};

TEST_F(GlulamBearing, EndSupportOn100mmHandWorked) {
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "GL30c", &d);
  const BearingCheck& b = d.check.bearing;
  ASSERT_TRUE(b.checked);
  EXPECT_EQ(b.supportLength, 100);  // not given: a beam's default
  EXPECT_EQ(b.kc90, 1.75);
  EXPECT_EQ(b.lef, 130);
  EXPECT_EQ(b.Aef, 14950);
  EXPECT_EQ(b.governingClass, kKP);
  EXPECT_DOUBLE_EQ(b.fc90d, 1.6);
  EXPECT_NEAR(b.Fd, 46.35, 0.005);
  EXPECT_NEAR(b.resistance, 41.86, 0.005);
  EXPECT_NEAR(b.utilisation, 46.35 / 41.86, 0.001);
  EXPECT_LT(d.check.strengthUtilisation, 0.8);
  EXPECT_TRUE(d.check.wfin.ok);
  EXPECT_NEAR(o.GoverningUtilisation, b.utilisation, 1e-12);
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(o.StrengthIndicator, kColourLightRed);
  EXPECT_NE(o.reportBlock.find("\r\nTukipaine: Fd / (kc,90·fc,90,d·Aef)  KP: 46.35 / "
                               "(1.75·1.6·14950) = 46.35 / 41.86 kN   l= 100  lef= 130 mm  KA= 1.11\r\n"),
            std::string::npos)
      << o.reportBlock;
}

// A point load standing on a support goes straight into it, with its group's
// factor: Gk = 10 kN at x = 0 adds 1.15·10 = 11.5 kN to the KP reaction
// (6.10b governs: 1.15·(9 + 10) + 1.5·24 = 57.85 > 1.35·19), Qk1 = 5 kN at
// x = L adds 1.5·5 = 7.5 kN to the end support, which then governs. The
// start support reads the shear of station 1, L/10000 = 0.6 mm in: 15.45
// N/mm · 0.6 mm = 9 N less.
TEST_F(GlulamBearing, PointLoadOnASupportEntersItsReaction) {
  struct Case {
    PointLoad load;
    int end;
    double Fd;
  };
  const Case cases[] = {{{0, 10, 0, 0}, 1, 46.35 + 11.5}, {{6000, 0, 5, 0}, 2, 46.35 + 7.5}};
  for (const Case& c : cases) {
    DesignCase loaded = dc;
    loaded.PointLoads[++loaded.PointLoadCount] = c.load;
    const AnalysisResults lr = Analysed(loaded);
    TimberDesignDetails d;
    const DesignOutcome o = RunTimberDesign(loaded, lr, choices, "GL30c", &d);
    EXPECT_EQ(d.check.bearing.end, c.end) << c.load.X;
    EXPECT_NEAR(d.check.bearing.Fd, c.Fd, 0.01) << c.load.X;
    EXPECT_NEAR(d.check.bearing.utilisation, c.Fd / 41.86, 0.001) << c.load.X;
    EXPECT_TRUE(o.messages.empty()) << c.load.X;
  }
}

TEST_F(GlulamBearing, LongerBearingPasses) {
  choices.SupportLength = 150;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "GL30c", &d);
  EXPECT_EQ(d.check.bearing.lef, 180);
  EXPECT_NEAR(d.check.bearing.utilisation, 46.35 / 57.96, 0.001);
  EXPECT_EQ(o.CheckVerdict, "ok");
}

// The search does not step for the bearing: no height cures it.
TEST_F(GlulamBearing, SearchStopsOnStrengthAndDeflection) {
  choices.GivenHeight = 0;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "GL30c", &d);
  ASSERT_TRUE(d.search.found);
  EXPECT_EQ(d.search.steps.back().verdict, "ok");
  EXPECT_EQ(o.h, d.search.h);
  EXPECT_GT(d.check.bearing.utilisation, 1);
  EXPECT_EQ(o.CheckVerdict, "yli");
}

// A column stands on a sill of its material, checked only with a support
// length a (how far the sill continues past each face of the column): lef =
// h + 2·min(30, a, h), kc,90 of a sill on continuous support (6.1.5(4)).
// NG = 10 kN: Nd = 1.35·10 = 13.5 kN at the foot (PY).
// C24: fc,90,d,PY = Int(100·0.6·(0.8·2.5/1.3)/0.8)/100 = 1.15, kc,90 = 1.25;
//   63 × 150, a = 100: Aef = 63·(150 + 60) = 13230, 1.25·1.15·13.23 = 19.02 kN;
//   a = 15: Aef = 63·(150 + 30) = 11340, 1.25·1.15·11.34 = 16.30 kN.
// GL30c: fc,90,d,PY = Int(100·0.6·1.6/0.8)/100 = 1.2, kc,90 = 1.5;
//   115 × 180, a = 100: Aef = 115·240 = 27600, 1.5·1.2·27.6 = 49.68 kN.
TEST(ColumnBearing, SillUnderTheFootWhenALengthIsGiven) {
  DesignCase dc = Member(4500, 1);
  dc.NG = dc.SavedNG = 10;
  const AnalysisResults r = Analysed(dc);
  ASSERT_EQ(dc.MemberKind, "Pilari");
  struct Case {
    const char* material;  // the design window's text; the code decides
    const char* code;
    double b, h, a;
    double kc90, fc90d, Aef, spread;
  };
  const Case cases[] = {
      {"", "C24", 63, 150, 100, 1.25, 1.15, 13230, 60},
      {"", "C24", 63, 150, 15, 1.25, 1.15, 11340, 30},
      {"Liimapuu GL30c", "GL30c", 115, 180, 100, 1.5, 1.2, 27600, 60},
  };
  for (const Case& c : cases) {
    DesignChoices choices;
    choices.Material = c.material;
    choices.Width = c.b;
    choices.GivenHeight = c.h;
    choices.LateralSupportCount = 1;
    TimberDesignDetails d;
    DesignOutcome o = RunTimberDesign(dc, r, choices, c.code, &d);
    EXPECT_FALSE(d.check.bearing.checked) << c.code;
    choices.SupportLength = c.a;
    o = RunTimberDesign(dc, r, choices, c.code, &d);
    const BearingCheck& b = d.check.bearing;
    ASSERT_TRUE(b.checked) << c.code;
    EXPECT_EQ(b.kc90, c.kc90) << c.code;
    EXPECT_EQ(b.Aef, c.Aef) << c.code << " " << c.a;
    EXPECT_EQ(b.spread, c.spread) << c.code << " " << c.a;
    EXPECT_EQ(b.end, 1);
    EXPECT_DOUBLE_EQ(b.fc90d, c.fc90d) << c.code;
    EXPECT_NEAR(b.Fd, 13.5, 1e-4);
    EXPECT_NEAR(b.utilisation, 13.5 / (c.kc90 * c.fc90d * c.Aef / 1000), 1e-4) << c.code;
  }
}

// The sill in the results: 13.50 / 19.02 = 0.71.
TEST(ColumnBearing, SillLineInTheResults) {
  DesignCase dc = Member(4500, 1);
  dc.NG = dc.SavedNG = 10;
  const AnalysisResults r = Analysed(dc);
  DesignChoices choices;
  choices.Width = 63;
  choices.GivenHeight = 150;
  choices.LateralSupportCount = 1;
  TimberDesignDetails d;
  DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_NE(o.reportBlock.find("\r\nTukipaine: ei tarkastettu (tukipinnan pituutta ei annettu)\r\n"),
            std::string::npos);
  choices.SupportLength = 100;
  o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_NE(o.reportBlock.find("\r\nTukipaine: Fd / (kc,90·fc,90,d·Aef)  PY: 13.50 / (1.25·1.15·13230) = "
                               "13.50 / 19.02 kN   kynnys pilarin alla, Aef = b·(h + 60)  KA= 0.71\r\n"),
            std::string::npos)
      << o.reportBlock;
  EXPECT_EQ(BearingLine(d.check.bearing, true),
            "Bearing: Fd / (kc,90·fc,90,d·Aef)  PE: 13.50 / (1.25·1.15·13230) = 13.50 / 19.02 kN   "
            "sill under the column, Aef = b·(h + 60)  UR= 0.71");
}

// 6.1.5(3) under a column: 30 mm each side, not more than a or h.
TEST(ColumnBearing, SillSpread) {
  EXPECT_EQ(SillBearingLength(150, 100), 210);
  EXPECT_EQ(SillBearingLength(150, 10), 170);
  EXPECT_EQ(SillBearingLength(20, 100), 60);
  EXPECT_EQ(SillBearingFactor(TimberKind::Sawn), 1.25);
  EXPECT_EQ(SillBearingFactor(TimberKind::Glulam), 1.5);
  EXPECT_EQ(SillBearingFactor(TimberKind::Lvl), 1.0);
}

// The class of the bearing line in the report's language: KP in Finnish,
// MT in English. 21.21 kN on 1.75·1.6·11700 mm² = 32.76 kN.
TEST(BearingLine, ClassPrefixInTheOutputLanguage) {
  BearingCheck c;
  c.checked = true;
  c.supportLength = 100;
  c.lef = 130;
  c.Aef = 11700;
  c.kc90 = 1.75;
  c.governingClass = kKP;
  c.Fd = 21.21;
  c.fc90d = 1.6;
  c.resistance = 32.76;
  c.utilisation = 21.21 / 32.76;
  const std::string fi = BearingLine(c, false), en = BearingLine(c, true);
  EXPECT_NE(fi.find("(kc,90·fc,90,d·Aef)  KP: 21.21 / (1.75·1.6·11700)"), std::string::npos) << fi;
  EXPECT_NE(en.find("(kc,90·fc,90,d·Aef)  MT: 21.21 / (1.75·1.6·11700)"), std::string::npos) << en;
  EXPECT_EQ(en.find("KP"), std::string::npos) << en;
  EXPECT_NE(en.find("UR= 0.65"), std::string::npos) << en;
}

}  // namespace
}  // namespace tolver
