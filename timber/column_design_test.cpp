// SPDX-License-Identifier: GPL-3.0-or-later
// Timber columns designed through the whole run.
#include <gtest/gtest.h>

#include "analysis/known_forces.h"
#include "timber/design_case_fixture.h"
#include "timber/timber_design_run.h"

namespace tolver {
namespace {

using testing::Analysed;
using testing::Member;
using testing::UniformLoad;

constexpr int kPY = static_cast<int>(DurationClass::Permanent);
constexpr int kKP = static_cast<int>(DurationClass::MediumTerm);
constexpr int kHE = static_cast<int>(DurationClass::Instantaneous);

// Pinned column C24 63 × 150, L = Lcr,y = 4500, one lateral support
// (a = 2250), NG = 10 kN and gk = 0.5 kN/m: the permanent class only.
// Nd = 1.35·10 = 13.5 kN; Md = 1.35·0.5·4500²/8 = 1.7086 kNm at midspan.
struct BracedColumn : ::testing::Test {
  DesignCase dc = Member(4500, 1);
  AnalysisResults r;
  DesignChoices choices;
  void SetUp() override {
    dc.NG = dc.SavedNG = 10;
    UniformLoad(dc, 0.5);
    r = Analysed(dc);
    choices.Width = 63;
    choices.GivenHeight = 150;
    choices.LateralSupportCount = 1;
    // wfin = 1.8·(5·0.5·4500⁴/(384·11000·63·150³/12) + 0.5·4500²·1.2/(8·690·
    // 63·150)) = 1.8·(13.70 + 0.23) = 25.1 mm, within L/100 = 45 mm: the
    // strength checks govern these tests.
    choices.DeflectionLimit = 100;
  }
};

TEST_F(BracedColumn, BucklingAboutBothAxesHandWorked) {
  ASSERT_EQ(dc.MemberKind, "Pilari");
  ASSERT_EQ(dc.BucklingLength, 4500);
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  const BucklingResult& k = d.check.buckling;
  // λy = 4500/(0.29·150) = 103.45, λz = 2250/(0.29·63) = 123.15;
  // λrel = λ/3.14·√(21/7400): 1.7550 and 2.0893 (EN 1995-1-1 6.3.2, βc 0.2):
  // ky = 0.5·(1 + 0.2·1.455 + 1.7550²) = 2.1856, kc,y = 1/(ky + √(ky² − 1.7550²)) = 0.2867;
  // kc,z likewise 0.2076.
  EXPECT_NEAR(k.lambdaY, 103.448, 1e-3);
  EXPECT_NEAR(k.lambdaZ, 123.153, 1e-3);
  EXPECT_NEAR(k.kcY, 0.28669, 1e-5);
  EXPECT_NEAR(k.kcZ, 0.20760, 1e-5);
  // fc,0,d,PY = Int(100·0.6·12.923/0.8)/100 = 9.69, fm,d,PY = 11.07;
  // σc = 13500/9450 = 1.4286, σm = 1.7086e6/236250 = 7.2321:
  // (6.23) 1.4286/(0.2867·9.69) + 7.2321/11.07 = 0.5142 + 0.6533 = 1.1676
  // (6.24) 1.4286/(0.2076·9.69) + 0.7·0.6533 = 0.7101 + 0.4573 = 1.1675
  const CombinedResult& u = d.check.classes[kPY].comb;
  EXPECT_NEAR(u.u623, 1.16756, 1e-5);
  EXPECT_NEAR(u.u624, 1.16747, 1e-5);
  EXPECT_EQ(u.u619, 0);
  EXPECT_NEAR(u.uNy, 0.51425, 1e-5);
  EXPECT_NEAR(u.uNz, 0.71015, 1e-5);
  EXPECT_NEAR(u.at623.x, 2250, 1e-6);
  EXPECT_NEAR(u.at623.N, 13.5, 1e-5);
  // Lateral buckling, side "U", ψ = 1: check lef = a + 2h = 2550,
  // σm,crit = 0.78·63²·7400/(2550·150) = 59.88, λrel,m = 0.633 → kcrit = 1;
  // uLT = 7.2321/11.07 = 0.653 → 0.65; uLTN = 0.653² + 0.7101 = 1.137 → 1.14;
  // reported lef = ψL + 2h = 4800.
  const LtbResult& l = d.check.classes[kPY].ltb;
  EXPECT_DOUBLE_EQ(l.uLT, 0.65);
  EXPECT_DOUBLE_EQ(l.uLTN, 1.14);
  EXPECT_DOUBLE_EQ(l.kcrit, 1);
  EXPECT_DOUBLE_EQ(l.lef, 4800);
  EXPECT_EQ(l.side, 'U');
  EXPECT_NEAR(o.GoverningUtilisation, 1.16756, 1e-5);
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(d.drawnClass, kPY);
  EXPECT_EQ(d.governingPattern.size(), static_cast<std::size_t>(r.layout.n) + 1);
  EXPECT_TRUE(d.hasBucklingDiagram);
}

TEST_F(BracedColumn, BracingForceOfOneHalfWave) {
  TimberDesignDetails d;
  RunTimberDesign(dc, r, choices, "C24", &d);
  // Reported lef 4800: σm,crit = 0.78·63²·7400/(4800·150) = 31.818, λrel,m = √(24/31.818)
  // = 0.86850, kcrit = 1.56 − 0.75·0.86850 = 0.908627, unrounded.
  // Nb = 1000·0.091373·1.7086/150 + 13.5 = 14.5408 kN.
  // C = (2 + 2·cos(3.14/2))·14541/2250 = 12.93 N/mm; ℓw = 2a = 4500 > L/2: one
  // half-wave; kl = min(1, √(15/4.5)) = 1; q = 14.5408/50/4.5 = 0.064626 kN/m;
  // F = 0.064626·2250/1000 = 0.14541 kN.
  const ClassBracing& b = d.bracing.classes[kPY];
  EXPECT_NEAR(b.kcrit, 0.908627, 1e-6);
  EXPECT_NEAR(b.Nb, 14.5408, 1e-4);
  EXPECT_TRUE(b.singleWave);
  EXPECT_NEAR(b.F, b.Nb / 100, 1e-9);  // Nb/50/4.5·2.25
  EXPECT_EQ(b.C, 13);
  EXPECT_EQ(d.bracing.text, "Max nurj/kiep tukivoimat (kN) /jousijäykk (N/mm) = 0.145 / 13  1-aalto");
}

TEST_F(BracedColumn, ReportBlockLineByLine) {
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24");
  const std::string expected =
      "Pilari C24 63 x 150 x 4500 jako 1000  CC2  RC2  KFI=1 KL 2  kh=1  kcr=0.67          "
      "KÄYTTÖASTE 1.17\r\n"
      "Pilarin hoikkuusluku= 103 / 123  Nurjahduskertoimet kc,y / kc,z  0.29   0.21\r\n"
      "\r\n"
      "==================  M-ja N-laskenta-arvot(kNm/kN) sekä käyttöasteet aikaluokittain "
      "================== \r\n"
      "PY:Nd,x  13.5 = 0.51/0.71 Md,y+Md,z+Nd,x    1.71 / 0.00 / 13.50 = 1.17   "
      "Md,z+Md,y+Nd,x = 1.17  Kiep   Kcrit=1\r\n"
      "Max nurj/kiep tukivoimat (kN) /jousijäykk (N/mm) = 0.145 / 13  1-aalto\r\n"
      "\r\n"
      "-------------------------------------- Leikkaus -----------------------------------------\r\n"
      "PY: Vd,y/Vd,z    1.52  0.00   Vd,y/VRd,y   0.20    Vd,z/VRd,z   0.00\r\n"
      "\r\n\r\n"
      // winst = 13.70 mm (13.75 from the lumped station loads) in bending and
      // 0.5·4500²·1.2/(8·690·63·150) = 0.23 mm in shear, 13.98 mm; wfin =
      // 1.8·winst = 25.17 mm.
      "Taipuma wfin = 25.2 mm <= L/100 = 45.0 mm  KA= 0.56   L = pilarin pituus 4500 mm tukien "
      "välillä   (taivutus + leikkaus)\r\n"
      "Taipuma winst = 14.0 mm <= L/100 = 45.0 mm  KA= 0.31   (taivutus + leikkaus)\r\n"
      "Tukipaine: ei tarkastettu (tukipinnan pituutta ei annettu)\r\n"
      "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
      "\r\n**************************************************************************************\r\n"
      "\r\n";
  EXPECT_EQ(o.reportBlock, expected);
}

// The same block in English; the governing check is the combined bending
// and compression with buckling about y, 1.17 above uLTN 1.14.
TEST_F(BracedColumn, ReportBlockInEnglish) {
  dc.OutputLanguage = "englanti";
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24");
  const std::string expected =
      "Column C24 63 x 150 x 4500 spacing 1000  CC2  RC2  KFI=1 SC 2  kh=1  kcr=0.67          "
      "UTILISATION 1.17\r\n"
      "Slenderness ratio of column= 103 / 123  Buckling factors kc,y / kc,z  0.29   0.21\r\n"
      "\r\n"
      "==================  Design values of M and N (kNm/kN) and utilisations per load-duration "
      "class ================== \r\n"
      "PE:Nd,x  13.5 = 0.51/0.71 Md,y+Md,z+Nd,x    1.71 / 0.00 / 13.50 = 1.17   "
      "Md,z+Md,y+Nd,x = 1.17  LTB   Kcrit=1\r\n"
      "Max bracing forces against buckling/LTB (kN) / spring stiffness (N/mm) = 0.145 / 13  "
      "single wave\r\n"
      "\r\n"
      "--------------------------------------- Shear -------------------------------------------\r\n"
      "PE: Vd,y/Vd,z    1.52  0.00   Vd,y/VRd,y   0.20    Vd,z/VRd,z   0.00\r\n"
      "\r\n\r\n"
      "Deflection wfin = 25.2 mm <= L/100 = 45.0 mm  UR= 0.56   L = column length 4500 mm "
      "between the supports   (bending + shear)\r\n"
      "Deflection winst = 14.0 mm <= L/100 = 45.0 mm  UR= 0.31   (bending + shear)\r\n"
      "Bearing: not checked (no support length given)\r\n"
      "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
      "\r\n**************************************************************************************\r\n"
      "\r\n";
  EXPECT_EQ(o.reportBlock, expected);
  EXPECT_EQ(o.GoverningCheck.english, "bending and compression, buckling about y, eq. 6.23");
}

TEST_F(BracedColumn, NarrowWidthIsWidenedWithTheMessage) {
  choices.LateralSupportCount = 0;  // a = 4500: λz = 4500/(0.29·63) = 246 > 200
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24");
  EXPECT_EQ(o.b, 78);  // Int(4500/58) + 1
  EXPECT_EQ(dc.SectionB, 78);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kSlendernessMessage);
  EXPECT_EQ(o.messages[0].kind, MessageKind::Warning);
}

// Two members 63 × 150 side by side ("2x63"): each carries half of the
// forces and buckles about its own z axis, so every utilisation is half of
// the single member's above: u6.23 = 1.16756/2 = 0.58378, u6.24 = 1.16747/2
// = 0.58374 (a solid 126 would have λz = 61.6, kc,z = 0.656 and u6.24 = 0.341).
TEST_F(BracedColumn, MembersSideBySideBuckleOneByOne) {
  choices.Width = 126;
  choices.MemberCount = 2;
  choices.WidthText = "2x63";
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
  EXPECT_EQ(o.b, 126);
  EXPECT_NEAR(d.check.buckling.lambdaZ, 123.153, 1e-3);
  EXPECT_NEAR(d.check.buckling.kcZ, 0.20760, 1e-5);
  const CombinedResult& u = d.check.classes[kPY].comb;
  EXPECT_NEAR(u.u623, 0.58378, 1e-5);
  EXPECT_NEAR(u.u624, 0.58374, 1e-5);
  EXPECT_EQ(o.reportBlock.rfind("Pilari C24 2x63 x 150 x 4500 jako 1000", 0), 0u) << o.reportBlock;
  EXPECT_TRUE(o.messages.empty());
}

// Without the lateral support (a = 4500) each member is widened to
// Int(4500/58) + 1 = 78: b = 2 · 78, shown as "2x78".
TEST_F(BracedColumn, MembersSideBySideAreWidenedOneByOne) {
  choices.LateralSupportCount = 0;
  choices.Width = 126;
  choices.MemberCount = 2;
  choices.WidthText = "2x63";
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24");
  EXPECT_EQ(o.b, 156);
  EXPECT_EQ(o.widthText, "2x78");
  EXPECT_EQ(dc.SectionB, 156);
  EXPECT_EQ(o.reportBlock.rfind("Pilari C24 2x78 x 150 x 4500 ", 0), 0u) << o.reportBlock;
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kSlendernessMessage);
}

// Mast column C30 100 × 200, L = 3000, Lcr,y = 7500, NG = 10 kN and a wind
// point load Qk1 = 2 kN at the top.
TEST(MastColumn, HoggingMomentLateralBuckling) {
  DesignCase dc = Member(3000, 3);
  dc.NG = dc.SavedNG = 10;
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  dc.PointLoads[++dc.PointLoadCount] = {3000, 0, 2, 0};
  const AnalysisResults r = Analysed(dc);
  ASSERT_EQ(dc.SupportType, 3);
  ASSERT_EQ(dc.BucklingLength, 7500);
  DesignChoices choices;
  choices.Width = 100;
  choices.GivenHeight = 200;
  // The top sways P·L³/(3EI) = 2000·3000³/(3·12000·100·200³/12) = 22.5 mm
  // (wind: ψ2 = 0, no creep), within L/50 = 60 mm: strength governs here.
  choices.DeflectionLimit = 50;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "C30", &d);
  // Instantaneous class, pattern 1: 1.15·10 = 11.5 kN with M = −1.5·2·2999.7
  // = −8.9991 kNm at the first station (x = 0.3).
  // fm,d,HE = Int(100·1.1·18.4615/0.8)/100 = 25.38, fc,0,d,HE = 20.30;
  // λy = 7500/58 = 129.3 → kc,y = 0.1797; λz = 3000/29 = 103.4 → kc,z = 0.2725.
  // (6.23) 0.575/(0.1797·20.30) + 13.4986/25.38 = 0.1576 + 0.5319 = 0.6895
  const ClassCheck& he = d.check.classes[kHE];
  EXPECT_NEAR(he.comb.u623, 0.68948, 1e-5);
  EXPECT_NEAR(he.comb.at623.M, -8999100, 1);
  // The triangle gives α = 0.49995 ≤ 0.5 → ψ = 1.0; side "S":
  // lef = ψL − 0.5h = 2900; σm,crit = 0.78·100²·8000/(2900·200) = 107.6,
  // λrel,m = 0.528 → kcrit = 1; uLT = 0.5319 → 0.53;
  // uLTN = 0.5319² + 0.575/(0.2725·20.30) = 0.2829 + 0.1039 → 0.39.
  EXPECT_EQ(he.ltb.psi, 1.0);
  EXPECT_EQ(he.ltb.side, 'S');
  EXPECT_DOUBLE_EQ(he.ltb.lef, 2900);
  EXPECT_DOUBLE_EQ(he.ltb.uLT, 0.53);
  EXPECT_DOUBLE_EQ(he.ltb.uLTN, 0.39);
  // The permanent class has no moment: no lateral buckling text.
  EXPECT_EQ(d.check.classes[kPY].ltb.uLT, 0);
  EXPECT_NE(o.reportBlock.find("Kiep -  -\r\nHE:"), std::string::npos);
  EXPECT_NEAR(o.GoverningUtilisation, 0.68948, 1e-5);
  EXPECT_EQ(o.CheckVerdict, "ok");
  EXPECT_EQ(d.drawnClass, kHE);
  EXPECT_TRUE(d.bracing.text.empty());
}

// A mast column's top held or free, C24 125 × 150, L = 3000, NG = 10 kN:
// held Lc,z = L: λz = 3000/(0.29·125) = 82.76, λrel,z = (82.76/3.14)·√(21/7400)
// = 1.404, kz = 0.5·(1 + 0.2·1.104 + 1.404²) = 1.596, kc,z = 0.4246;
// free Lc,z = 2L: λz = 165.52, λrel,z = 2.808, kz = 4.694, kc,z = 0.1183.
TEST(MastColumn, FreeTopDoublesLcZ) {
  struct Case {
    std::int16_t free;
    double lambdaZ, kcZ;
    const char* text;
  };
  const Case cases[] = {{0, 82.7586, 0.42462, "   Yläpää tuettu sivusuunnassa\r\n"},
                        {1, 165.5172, 0.11829, "   Yläpää vapaa (Lcr,z = 2L)\r\n"}};
  DesignCase dc = Member(3000, 3);
  dc.NG = dc.SavedNG = 10;
  const AnalysisResults r = Analysed(dc);
  for (const Case& c : cases) {
    dc.MastTopFree = c.free;
    DesignChoices choices;
    choices.Width = 125;
    choices.GivenHeight = 150;
    TimberDesignDetails d;
    const DesignOutcome o = RunTimberDesign(dc, r, choices, "C24", &d);
    EXPECT_NEAR(d.check.buckling.lambdaZ, c.lambdaZ, 1e-3) << c.free;
    EXPECT_NEAR(d.check.buckling.kcZ, c.kcZ, 1e-4) << c.free;
    EXPECT_NE(o.reportBlock.find(c.text), std::string::npos) << o.reportBlock;
  }
}

// Known forces for a pinned column GL30c 140 × 270, L = 3000, no supports:
// Nd = 50 kN, Md,y = 10 kNm, Vd,y = 5 kN, Md,z = 1 kNm, Vd,z = 2 kN,
// medium-term, uniform-load distribution (ψ = 0.9).
TEST(KnownForcesColumn, HandWorked) {
  DesignCase dc = Member(3000, 1);
  AnalysisResults r;
  KnownForcesEntries e;
  e.Ndx = "50";
  e.Mdy = "10";
  e.Vdy = "5";
  e.Mdz = "1";
  e.Vdz = "2";
  e.Duration = "Keskipitkä";
  ConfirmKnownForces(dc, r, e);
  DesignChoices choices;
  choices.Width = 140;
  choices.GivenHeight = 270;
  TimberDesignDetails d;
  const DesignOutcome o = RunTimberDesign(dc, r, choices, "GL30c", &d);
  // kh = (600/270)^0.1 = 1.0831: fm,d,KP = Int(100·0.8·20.797/0.8)/100 = 20.79;
  // fc,0,d = 15.68; fv,d = 2.24. λy = 3000/78.3 = 38.3 → kc,y = 0.9601;
  // λz = 3000/40.6 = 73.9 → kc,z = 0.6658 (βc 0.1).
  // σc = 50000/37800 = 1.3228; σm,y = 10e6/1701000 = 5.8789;
  // σm,z = 1e6/882000 = 1.1338 with fm,z = 20.79/1.0831 = 19.194:
  // (6.23) 1.3228/(0.9601·15.68) + 5.8789/20.79 + 0.7·1.1338/19.194 = 0.4120
  // (6.24) 1.3228/(0.6658·15.68) + 0.7·5.8789/20.79 + 1.1338/19.194 = 0.3837
  const ClassCheck& kp = d.check.classes[kKP];
  EXPECT_TRUE(kp.active);
  EXPECT_NEAR(kp.comb.u623, 0.41199, 1e-5);
  EXPECT_NEAR(kp.comb.u624, 0.38371, 1e-5);
  EXPECT_NEAR(kp.comb.uNy, 0.08787, 1e-5);
  EXPECT_NEAR(kp.comb.uNz, 0.12670, 1e-5);
  // Md,y > 0: check lef = Int(a + 2h) = 3540 → σm,crit = 157.2, kcrit = 1;
  // reported lef = 0.9·3000 + 540 = 3240; uLT = 5.8789/20.79 = 0.283 → 0.28;
  // uLTN = 0.283² + 0.1267 = 0.2067 → 0.21.
  EXPECT_NEAR(kp.ltb.lef, 3240, 1e-4);  // ψ is held in single precision (0.9f)
  EXPECT_DOUBLE_EQ(kp.ltb.kcrit, 1);
  EXPECT_DOUBLE_EQ(kp.ltb.uLT, 0.28);
  EXPECT_DOUBLE_EQ(kp.ltb.uLTN, 0.21);
  EXPECT_NEAR(o.GoverningUtilisation, 0.41199, 1e-5);
  // No deflections and no pattern drawing in this mode.
  EXPECT_EQ(o.deflections.EI, 0);
  EXPECT_TRUE(d.governingPattern.empty());
  // VRd = 2.24·2·140·270/3 = 56.448 kN: Vd,z/VRd = 2/56.448 = 0.04.
  EXPECT_NE(o.reportBlock.find("KP: Vd,y/Vd,z    5.00  2.00   Vd,y/VRd,y   0.09    Vd,z/VRd,z   0.04"),
            std::string::npos);
  EXPECT_NE(o.reportBlock.find("KP:Nd,x  50 = 0.09/0.13  Md,y+Md,z+Nd,x    10.00 / 1.00 / 50.00 = "
                               "0.41   Md,z+Md,y+Nd,x = 0.38  Kiep   Kcrit=1"),
            std::string::npos);
}

}  // namespace
}  // namespace tolver
