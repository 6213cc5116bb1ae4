// SPDX-License-Identifier: GPL-3.0-or-later
// The fire check of timber members through the whole design run, worked by
// hand from EN 1995-1-2 and EN 1990 (6.11b).
#include "timber/fire_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/consequence_class.h"
#include "timber/design_case_fixture.h"
#include "timber/timber_design_run.h"

namespace tolver {
namespace {

using testing::Analysed;
using testing::Member;
using testing::UniformLoad;

constexpr int kFi = static_cast<int>(kFireClass);

FireChoices Fire(int minutes, BoardType board = BoardType::None, double hp = 0) {
  FireChoices c;
  c.requiredMinutes = minutes;
  c.board = board;
  c.boardThickness = hp;
  return c;
}

// A pinned beam with gk and qk1 (category A: ψ1 0.5, ψ2 0.3) in kN/m.
struct Beam {
  DesignCase dc;
  AnalysisResults r;
  DesignChoices choices;
  Beam(double L, double gk, double qk1, const char* material, double b, double h) {
    dc = Member(L, 1);
    SetCategory(dc, SlotId::Qk1, "Luokka A:asuintilat");
    UniformLoad(dc, gk, qk1);
    r = Analysed(dc);
    choices.Material = material;
    choices.Width = b;
    choices.GivenHeight = h;
    choices.DeflectionLimit = 100;
  }
  DesignOutcome Run(const std::string& code) { return RunTimberDesign(dc, r, choices, code); }
  // The fire context of the run, prepared as the run prepares it.
  void Prepare(TimberFireContext& f, const std::string& code) {
    const TimberMemberInput in = MemberInputOf(dc, r);
    TimberCheckContext ctx = CheckContextOf(in);
    const KcrResolution kcr = ResolveKcr(choices.KcrChoice, code, choices.ServiceClass);
    const TimberDesignValues v =
        PrepareTimberDesignValues(code, choices.ServiceClass, choices.LeadingDurationClass, kcr.kcr);
    PrepareTimberFire(f, choices.fire, r, v, ctx);
  }
};

// GL30c 215 × 450, L = 6000, gk 2, qk1 3 kN/m, R60 on 3 sides.
// Fire (6.11b): 2 + 0.5·3 = 3.5 kN/m: Md,fi = 3.5·6²/8 = 15.75 kNm, Vd,fi = 10.5 kN.
// Normal: 1.15·2 + 1.5·3 = 6.8 kN/m, 30.6 kNm: ηfi = 15.75/30.6 = 0.5147.
// def = 0.7·60 + 7 = 49: residual 215 − 98 = 117 × 450 − 49 = 401.
// fm,20 = 1.15·30 = 34.5, kh = (600/401)^0.1 = 1.041119: 35.9186 → 35.91;
// fv,20 = 1.15·3.5 = 4.025 → 4.02; Wy = 117·401²/6 = 3135619.5 mm³.
// MRd = 35.91·3.1356 = 112.600 kNm; VRd = 4.02·2·117·401/3 = 125.738 kN.
// LTB: lef = 6000 + 2·401 = 6802; σm,crit = 0.71·117²·(1.15·10800)/(6802·401)
// = 44.256; λrel,m = √(34.5/44.256) = 0.88292; kcrit = 1.56 − 0.75·0.88292
// = 0.89781; σm,d = 15.75e6/3135619.5 = 5.0229; uLT = 5.0229/(0.89781·35.91) = 0.156 → 0.16.
TEST(TimberFire, GlulamBeamR60OnThreeSides) {
  Beam beam(6000, 2, 3, "Liimapuu GL30c", 215, 450);
  beam.choices.fire = Fire(60);
  TimberFireContext f;
  beam.Prepare(f, "GL30c");
  EXPECT_NEAR(f.etaFi, 15.75 / 30.6, 1e-3);
  const TimberFireResult r = TimberFireCheck(f, 215, 450);
  ASSERT_TRUE(r.residual.left());
  EXPECT_DOUBLE_EQ(r.residual.b, 117);
  EXPECT_DOUBLE_EQ(r.residual.h, 401);
  EXPECT_NEAR(r.check.kh, std::pow(600.0 / 401, 0.1), 1e-12);
  const ClassCheck& c = r.check.classes[kFi];
  EXPECT_DOUBLE_EQ(c.res.fmd, 35.91);
  EXPECT_DOUBLE_EQ(c.res.fvd, 4.02);
  EXPECT_NEAR(c.res.MRd, 35.91 * 117 * 401 * 401 / 6 / 1e6, 1e-9);
  EXPECT_NEAR(c.res.maxM, 15.75e6, 1e3);
  EXPECT_NEAR(c.res.maxV, 10.5e3, 1);
  EXPECT_NEAR(c.res.VRd, 4.02 * 2 * 117 * 401 / 3 / 1000, 1e-9);
  EXPECT_DOUBLE_EQ(c.ltb.lef, 6802);
  EXPECT_DOUBLE_EQ(c.ltb.kcrit, 0.90);
  EXPECT_DOUBLE_EQ(c.ltb.uLT, 0.16);
  EXPECT_DOUBLE_EQ(r.utilisation, 0.16);
  EXPECT_TRUE(r.ok);

  const DesignOutcome o = beam.Run("GL30c");
  EXPECT_TRUE(o.fire.checked);
  EXPECT_TRUE(o.fire.ok);
  EXPECT_EQ(o.fire.exposedSides, 3);
  EXPECT_DOUBLE_EQ(o.fire.charringDepth, 42);
  EXPECT_DOUBLE_EQ(o.fire.effectiveDepth, 49);
  EXPECT_NE(o.reportBlock.find("Palo R60 (3 sivua): hiiltymä dchar = 42.0 mm, def = 49.0 mm, "
                               "jäännös 117 x 401 mm, ηfi = 0.51  KA= 0.16  ok\r\n"),
            std::string::npos)
      << o.reportBlock;
  EXPECT_NE(o.reportBlock.find("Palotilanteen yhdistelmä (EN 1990 6.11b): Johtava muuttuva "
                               "kuorma qk1 (Luokka A:asuintilat); johtava kuorma kertoimella "
                               "ψ1,1; pysyvät kuormat 1.0."),
            std::string::npos)
      << o.reportBlock;
}

// C24 75 × 225 joist, L = 4000 with 3 lateral supports (a = 1000), gk 0.5,
// qk1 1 kN/m: in fire 0.5 + 0.5·1 = 1 kN/m, Md,fi = 2 kNm, Vd,fi = 2 kN.
// fm,20 = 1.25·24 = 30 (kh 1 from 150 mm), E20 = 1.25·7400 = 9250.
// Unprotected R30: def = 31, residual 13 × 194; Wy = 81544.7, σ = 24.527;
// lef = 1000 + 2·194 = 1388, σcrit = 0.78·13²·9250/(1388·194) = 4.5283,
// λrel,m = 2.5739 > 1.4: kcrit = 1/λ² = 0.15094; uLT = 24.527/(0.15094·30) = 5.42.
// Board A 15 mm: def = 10.2, residual 54.6 × 214.8; Wy = 419865.3, σ = 4.7634;
// lef = 1429.6, σcrit = 70.044, λrel,m = 0.6544 ≤ 0.75: kcrit 1;
// uLT = 4.7634/30 = 0.1588 → 0.16; |M|/MRd = 0.1588.
TEST(TimberFire, SawnJoistR30WithAndWithoutBoard) {
  Beam joist(4000, 0.5, 1, "Sahatavarapalkki C24", 75, 225);
  joist.choices.LateralSupportCount = 3;
  joist.choices.fire = Fire(30);
  const DesignOutcome bare = joist.Run("C24");
  EXPECT_DOUBLE_EQ(bare.fire.residualB, 13);
  EXPECT_DOUBLE_EQ(bare.fire.residualH, 194);
  EXPECT_NEAR(bare.fire.utilisation, 5.42, 1e-12);
  EXPECT_FALSE(bare.fire.ok);
  EXPECT_EQ(bare.CheckVerdict, "yli");  // the fire check fails the member
  EXPECT_EQ(bare.StrengthIndicator, kColourLightRed);
  EXPECT_NEAR(bare.GoverningUtilisation, 5.42, 1e-12);
  EXPECT_EQ(bare.GoverningCheck.finnish.rfind("palo R30: ", 0), 0u) << bare.GoverningCheck.finnish;

  joist.choices.fire = Fire(30, BoardType::A, 15);
  const DesignOutcome boarded = joist.Run("C24");
  EXPECT_NEAR(boarded.fire.effectiveDepth, 10.2, 1e-12);
  EXPECT_NEAR(boarded.fire.residualB, 54.6, 1e-12);
  EXPECT_NEAR(boarded.fire.residualH, 214.8, 1e-12);
  EXPECT_NEAR(boarded.fire.utilisation, 0.16, 1e-12);
  EXPECT_TRUE(boarded.fire.ok);
  EXPECT_EQ(boarded.CheckVerdict, "ok");
  EXPECT_NE(boarded.reportBlock.find("Palo R30 (3 sivua, kipsilevy A 15 mm: tch = 28.0 min, "
                                     "tf = 28.0 min, ta = 43.6 min): hiiltymä dchar = 3.2 mm, "
                                     "def = 10.2 mm, jäännös 55 x 215 mm"),
            std::string::npos)
      << boarded.reportBlock;
}

// KERTO-S 225 × 225 column, L = Lcr = 3000, NG 100 kN, NQ1 50 kN (category
// A): Nfi = 100 + 0.5·50 = 125 kN. R60 on 4 sides: def 49, residual 127 × 127,
// A = 16129, σc = 7.750. fc,20 = 1.1·35 = 38.5, E20 = 1.1·11600 = 12760.
// λ = 3000/(0.29·127) = 81.455; λrel = 81.455/3.14·√(38.5/12760) = 1.42493;
// k = 0.5·(1 + 0.1·1.12493 + 1.42493²) = 1.571459; kc = 1/(k + √(k² − λrel²))
// = 0.447613; σc/(kc·fc) = 7.75/(0.447613·38.5) = 0.44972. Without moments
// the lateral-buckling form uLTN = 0² + 0.44972 is rounded to 0.01 as in the
// ordinary check: KA = 0.45.
TEST(TimberFire, LvlColumnR60OnFourSides) {
  DesignCase dc = Member(3000, 1);
  SetCategory(dc, SlotId::NQ1, "Luokka A:asuintilat");
  dc.NG = dc.SavedNG = 100;
  dc.NQ1 = dc.SavedNQ1 = 50;
  AnalysisResults r = Analysed(dc);
  ASSERT_EQ(dc.MemberKind, "Pilari");
  DesignChoices choices;
  choices.Material = "KERTO-S";
  choices.Width = 225;
  choices.GivenHeight = 225;
  choices.fire = Fire(60);
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "KERTO-S");
  EXPECT_EQ(o.fire.exposedSides, 4);
  EXPECT_DOUBLE_EQ(o.fire.residualB, 127);
  EXPECT_DOUBLE_EQ(o.fire.residualH, 127);
  EXPECT_NEAR(o.fire.utilisation, 0.45, 1e-12);
  EXPECT_TRUE(o.fire.ok);
  // ηfi by N: 125 / (1.15·100 + 1.5·50 = 190).
  EXPECT_NEAR(o.fire.etaFi, 125.0 / 190, 1e-4);
}

// C24 45 × 195 R60: def = 0.8·60 + 7 = 55, 45 − 110 < 0.
TEST(TimberFire, NothingLeftFailsClearly) {
  Beam joist(4000, 0.5, 1, "Sahatavarapalkki C24", 45, 195);
  joist.choices.fire = Fire(60);
  const DesignOutcome o = joist.Run("C24");
  ASSERT_TRUE(o.ran);
  EXPECT_FALSE(o.fire.ok);
  EXPECT_DOUBLE_EQ(o.fire.residualB, 0);
  EXPECT_TRUE(std::isfinite(o.fire.utilisation));
  EXPECT_TRUE(std::isfinite(o.GoverningUtilisation));
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(o.fire.governingCheck, "Poikkileikkausta ei jää jäljelle");
  // Nothing left governs, with a KA no check reaches, not the cold one's.
  EXPECT_EQ(o.GoverningCheck.finnish, "palo R60: Poikkileikkausta ei jää jäljelle");
  EXPECT_EQ(o.GoverningUtilisation, 999);
  EXPECT_NE(o.reportBlock.find("def = 55.0 mm, Poikkileikkausta ei jää jäljelle  yli"),
            std::string::npos)
      << o.reportBlock;
}

// In English the line and the governing check are English as well.
TEST(TimberFire, EnglishResultsLine) {
  Beam joist(4000, 0.5, 1, "Sahatavarapalkki C24", 45, 195);
  joist.dc.OutputLanguage = "englanti";
  joist.choices.fire = Fire(60);
  const DesignOutcome o = joist.Run("C24");
  EXPECT_NE(o.reportBlock.find("Fire R60 (3 sides): charring dchar = 48.0 mm, def = 55.0 mm, "
                               "No cross-section is left  over\r\n"),
            std::string::npos)
      << o.reportBlock;
  EXPECT_EQ(o.GoverningCheck.english, "fire R60: no cross-section is left");
}

// The height search ends at a height that passes the fire check as well:
// the glulam beam above, 140 wide (residual 42), R60.
TEST(TimberFire, HeightSearchMeetsR) {
  Beam beam(6000, 2, 3, "Liimapuu GL30c", 140, 0);
  beam.choices.LateralSupportCount = 5;
  const DesignOutcome cold = beam.Run("GL30c");
  beam.choices.fire = Fire(60);
  const DesignOutcome hot = beam.Run("GL30c");
  ASSERT_TRUE(hot.fire.checked);
  EXPECT_TRUE(hot.fire.ok);
  EXPECT_GT(hot.h, cold.h);
  TimberFireContext f;
  beam.Prepare(f, "GL30c");
  EXPECT_FALSE(TimberFireCheck(f, 140, hot.h - 45).ok);  // the candidate before
  EXPECT_TRUE(TimberFireCheck(f, 140, hot.h).ok);
}

}  // namespace
}  // namespace tolver
