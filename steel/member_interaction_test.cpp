// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/member_interaction.h"

#include <gtest/gtest.h>

#include "steel/rolled_section_checks.h"
#include "steel/section_catalogue.h"
#include "steel/test_loading.h"

namespace tolver {
namespace {

TEST(InteractionFactors, TableB1) {
  // Cmy = CmLT = 0.95, ny = 0.5, nz = 0.8, lambda_y = 0.7, lambda_z = 0.3
  double kyy = 0, kzy = 0;
  InteractionFactorsOf(0.95, 0.95, 0.5, 0.8, 0.7, 0.3, true, kyy, kzy);
  // kyy = min(0.95 (1 + 0.5*0.5), 0.95 (1 + 0.8*0.5)) = min(1.1875, 1.33)
  EXPECT_NEAR(kyy, 1.1875, 1e-12);
  // lambda_z < 0.4: kzy = min(0.6 + 0.3, 1 - 0.1*0.3*0.8/0.7) = min(0.9, 0.9657)
  EXPECT_NEAR(kzy, 0.9, 1e-12);
  InteractionFactorsOf(0.95, 0.95, 0.5, 0.8, 0.7, 1.0, true, kyy, kzy);
  // kzy = max(1 - 0.1*1.0*0.8/0.7, 1 - 0.1*0.8/0.7) = 0.885714
  EXPECT_NEAR(kzy, 1 - 0.08 / 0.7, 1e-12);
  InteractionFactorsOf(0.95, 0.95, 0.5, 0.8, 0.7, 0.3, false, kyy, kzy);
  // classes 3, 4: kyy = min(0.95 (1 + 0.6*0.7*0.5), 0.95 (1 + 0.3)) = 1.1495;
  // kzy = max(1 - 0.05*0.3*0.8/0.7, 1 - 0.05*0.8/0.7) = 0.982857
  EXPECT_NEAR(kyy, 1.1495, 1e-12);
  EXPECT_NEAR(kzy, 1 - 0.012 / 0.7, 1e-12);
}

struct Fixture {
  FlexuralBucklingResult fb;
  InteractionFactorSet k;
  LateralTorsionalResult ltb = NoLateralTorsionalBuckling(1);
  Fixture() {
    fb.chiY = 0.8;
    fb.chiZ = 0.5;
    k.kyy = {1, 1.0f};
    k.kzy = {1, 0.9f};
    ltb.chiLT[1] = 0.9f;
  }
};

TEST(MemberInteraction, Equations661And662WithAndWithoutAmplification) {
  // N = 100 kN, M = 50 kNm, Nc,Rd = 1000 kN, Mc,Rd = 200 kNm, chi_y 0.8, chi_z 0.5, chi_LT 0.9
  TestLoading t({Pattern3(0, 50e6, 0, 100, 0)}, 6000);
  Fixture f;
  SecondOrder so = NoAmplification(1);
  MemberInteractionResult r = MemberInteraction(f.fb, 1000, 200, f.k, f.ltb, so, t.loading);
  // (6.61): 100/800 + 1.0*50/180 = 0.125 + 0.27778 = 0.40278
  EXPECT_NEAR(r.eq61.utilisation, 0.402778, 1e-5);
  // (6.62): 100/500 + 0.9*50/180 = 0.2 + 0.25 = 0.45
  EXPECT_NEAR(r.eq62.utilisation, 0.45, 1e-6);
  so.a[1] = 1.5f;
  r = MemberInteraction(f.fb, 1000, 200, f.k, f.ltb, so, t.loading);
  // a = 1.5 enters (6.61) only: 0.125 + 75/180 = 0.54167
  EXPECT_NEAR(r.eq61.utilisation, 0.541667, 1e-5);
  EXPECT_NEAR(r.eq62.utilisation, 0.45, 1e-6);
  EXPECT_EQ(r.eq61.text,
            "NEd / (cy·NRk) + kyy · My,Ed / (cLT·MyRk)       100 / (0.8 · 1000) + 1 · 75 / "
            "(0.9 · 200) = 0.54");
  EXPECT_EQ(r.eq62.text, std::string(kEq62Label) + "100 / (0.5 · 1000) + 0.9 · 50 / (0.9 · 200) = 0.45");
}

TEST(MemberInteraction, FactorsEnterUnroundedAndPrintToTwoDecimals) {
  // N = 400 kN at every station, Nc,Rd = 1000, chi_y 0.8, chi_z 0.5: ny = 0.5, nz = 0.8;
  // Cmy = CmLT = 0.95, lambda_y = 0.7, lambda_z = 1.0, classes 1 and 2 (Table B.1):
  // kyy = 0.95 (1 + 0.5*0.5) = 1.1875 (not 1.19), kzy = 1 - 0.1*0.8/0.7 = 0.885714 (not 0.89).
  TestLoading t({Pattern3(0, 50e6, 0, 400, 0)}, 6000);
  t.loading.moments.Cmy[1] = 0.95f;
  t.loading.moments.CmLT[1] = 0.95f;
  Fixture f;
  f.fb.lambdaY = 0.7;
  f.fb.lambdaZ = 1.0;
  const InteractionFactorSet k = InteractionFactors(f.fb, 1000, true, t.loading);
  EXPECT_NEAR(k.kyy[1], 1.1875, 1e-6);
  EXPECT_NEAR(k.kzy[1], 1 - 0.08 / 0.7, 1e-6);
  // (6.61): 400/800 + 1.1875*50/180 = 0.5 + 0.329861 = 0.829861; the line prints kyy 1.19.
  const MemberInteractionResult r =
      MemberInteraction(f.fb, 1000, 200, k, f.ltb, NoAmplification(1), t.loading);
  EXPECT_NEAR(r.eq61.utilisation, 0.5 + 1.1875 * 50 / 180, 1e-6);
  EXPECT_NE(r.eq61.text.find("400 / (0.8 · 1000) + 1.19 · 50 / (0.9 · 200) = 0.83"), std::string::npos)
      << r.eq61.text;
}

TEST(MemberInteraction, ZeroMomentLeavesTheAxialTerm) {
  TestLoading t({Pattern3(0, 0, 0, 100, 0)}, 6000);
  Fixture f;
  const MemberInteractionResult r =
      MemberInteraction(f.fb, 1000, 200, f.k, f.ltb, NoAmplification(1), t.loading);
  EXPECT_NEAR(r.eq61.utilisation, 0.125, 1e-9);
  EXPECT_NEAR(r.eq62.utilisation, 0.2, 1e-9);
}

// IPE 270 S355 column, L = Lcr,y = Lcr,z = 2000, N = 587.5 kN, M = 88.1 kNm at mid-height;
// C1 = 1.13 at the shear centre, Cmy = CmLT = 0.95. A = 4594.86, Wpl = 484, Wel = 429 cm3.
// Web c = 270 - 20.4 - 30 = 219.6, c/tw = 33.27: under N alpha = 0.5 (1 + 587500/(355*6.6*219.6))
// -> 1, 33 eps = 26.85 < 33.27 <= 38 eps = 30.92 fails, so class 3 (Table 5.2); My,Rk = Wel fy =
// 152.295 kNm (Table 6.7). Nc,Rd = 1631.18 kN.
// z: lambda_z = 2000/30.23/76.37 = 0.87 (as rounded), curve b: chi_z = 0.68041; nz = 0.52934;
// kzy (Table B.2, class 3) = 1 - 0.05*0.87*0.52934/0.7 = 0.96711.
// Mcr = 1.13*2174042*sqrt(16804.3 + 5938.8) = 370.49 kNm; lambda_LT = sqrt(152.295/370.49) =
// 0.64114, alpha_LT 0.21: Phi = 0.75185, chi_LT = 0.87370.
// (6.62) = 0.52934 + 0.96711*88.1/(0.87370*152.295) = 0.52934 + 0.64029 = 1.16963
// (with Wpl in My,Rk and lambda_LT: chi_LT 0.856, 0.52934 + 0.57833 = 1.108).
// y: lambda_y = 0.23, curve a: chi_y = 0.99339, ny = 0.36257, kyy = 0.95 (1 + 0.6*0.23*0.36257)
// = 0.99753; (6.61) = 0.36257 + 0.99753*88.1/133.068 = 1.02301.
// A second pattern with N = 50 kN: alpha = 0.5486, c/tw <= 396 eps/(13 alpha - 1) = 52.5,
// class 1: Wpl in My,Rk = 171.82 kNm and in lambda_LT.
TEST(MemberInteraction, Class3WebUnderTheActualForceTakesWel) {
  const SteelSection s = ReadSectionRow(LoadSectionTable("IPE"), 10);
  ASSERT_EQ(s.size, 270);
  TestLoading t({Pattern3(0, 88.1e6, 0, 587.5, 20000), Pattern3(0, 40e6, 0, 50, 10000)}, 2000);
  for (std::size_t k : {1u, 2u}) {
    t.loading.moments.C1[k] = 1.13f;
    t.loading.moments.C2[k] = 0.46f;
    t.loading.moments.loadLevel[k] = 'K';
    t.loading.moments.Cmy[k] = 0.95f;
    t.loading.moments.CmLT[k] = 0.95f;
  }
  SteelMember m;
  m.spanLength = m.bucklingLength = m.memberLength = 2000;
  m.isColumn = true;
  const RolledRowResult r = RolledSectionChecks(s, 355, m, t.loading);
  EXPECT_NEAR(r.buckling.chiZ, 0.68041, 1e-5);
  EXPECT_NEAR(r.factors.kzy[1], 0.96711, 1e-5);
  EXPECT_NEAR(r.ltb.chiLT[1], 0.87370, 1e-5);
  EXPECT_NEAR(r.member.eq62.utilisation, 1.16963, 1e-4);
  EXPECT_NEAR(r.member.terms62.MyRk, 152.295, 1e-3);
  EXPECT_NEAR(r.member.eq61.utilisation, 1.02301, 1e-4);
  EXPECT_EQ(r.ltb.governing, 1);
  EXPECT_DOUBLE_EQ(r.ltb.W, 429);
  const struct {
    std::size_t k;
    double MyRk;
  } patterns[] = {{1, 429 * 0.355}, {2, 484 * 0.355}};
  for (const auto& p : patterns) EXPECT_NEAR(r.factors.MyRk[p.k], p.MyRk, 1e-9) << p.k;
  EXPECT_NE(r.member.eq62.text.find("/ (0.87 · 152) = 1.17"), std::string::npos) << r.member.eq62.text;
}

}  // namespace
}  // namespace tolver
