// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel/fire_section_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "steel/section_catalogue.h"

namespace tolver {
namespace {

constexpr double kPi = std::numbers::pi;

// IPE 300: A = 2·150·10.7 + 7.1·278.6 + 0.86·15² = 5381.56 mm2; the outline
// 4·150 + 2·300 - 2·7.1 + (2π - 8)·15 = 1160.05 mm. Four sides 215.56,
// box 900/A = 167.24; three sides 1010.05/A = 187.69, box 750/A = 139.36 1/m.
// ksh = 0.9·900/1160.05 = 0.6982 and 0.9·750/1010.05 = 0.6683.
TEST(FireSectionFactor, IpeContourBoxAndShadow) {
  const FireSection s = FireSectionOf(ReadSectionRow(LoadSectionTable("IPE"), 11), 235);
  struct Case {
    FireExposure e;
    FireEncasement enc;
    double AmV;
  };
  const Case cases[] = {{FireExposure::FourSides, FireEncasement::Contour, 215.56},
                        {FireExposure::FourSides, FireEncasement::Box, 167.24},
                        {FireExposure::ThreeSides, FireEncasement::Contour, 187.69},
                        {FireExposure::ThreeSides, FireEncasement::Box, 139.36}};
  for (const Case& c : cases) EXPECT_NEAR(SectionFactor(s, c.e, c.enc), c.AmV, 0.01);
  EXPECT_NEAR(ShadowFactor(s, FireExposure::FourSides), 0.6982, 1e-4);
  EXPECT_NEAR(ShadowFactor(s, FireExposure::ThreeSides), 0.6683, 1e-4);
}

// RHS 200x100x8: R = 2.5·8 = 20, Ri = 12, A = 2·8·160 + 2·8·60 + π(400 - 144)
// = 4324.25 mm2; contour 600 - (8 - 2π)·20 = 565.66 mm -> 130.81 1/m, box
// 600 -> 138.75, three sides (565.66 - 100) and 500 -> 107.69 and 115.63.
// CHS 168.3x8: A = 0.785·(168.3² - 152.3²) = 4026.74 mm2; πD = 528.73 ->
// 131.30 on three or four sides, box 4D = 673.2 -> 167.18. ksh = 1.
TEST(FireSectionFactor, HollowSections) {
  const FireSection rhs = FireSectionOf(MakeRectangularHollowSection(200, 100, 8, 355), 355);
  const double contour = 600 - (8 - 2 * kPi) * 20, A = 2 * 8 * 220 + kPi * 256;
  EXPECT_NEAR(rhs.A, A, 0.5);
  EXPECT_NEAR(SectionFactor(rhs, FireExposure::FourSides, FireEncasement::Contour), 1000 * contour / A, 0.02);
  EXPECT_NEAR(SectionFactor(rhs, FireExposure::FourSides, FireEncasement::Box), 1000 * 600 / A, 0.02);
  EXPECT_NEAR(SectionFactor(rhs, FireExposure::ThreeSides, FireEncasement::Contour),
              1000 * (contour - 100) / A, 0.02);
  EXPECT_NEAR(SectionFactor(rhs, FireExposure::ThreeSides, FireEncasement::Box), 1000 * 500 / A, 0.02);
  EXPECT_DOUBLE_EQ(ShadowFactor(rhs, FireExposure::FourSides), 1);

  const FireSection chs = FireSectionOf(MakeCircularHollowSection(168.3, 8, 355), 355);
  for (FireExposure e : {FireExposure::FourSides, FireExposure::ThreeSides})
    EXPECT_NEAR(SectionFactor(chs, e, FireEncasement::Contour), 131.30, 0.01);
  EXPECT_NEAR(SectionFactor(chs, FireExposure::FourSides, FireEncasement::Box), 167.18, 0.01);
  EXPECT_DOUBLE_EQ(ShadowFactor(chs, FireExposure::ThreeSides), 1);
}

}  // namespace
}  // namespace tolver

namespace tolver {
namespace {

// Published: Steel Buildings in Europe, Multi-Storey Steel Buildings Part 6
// Fire Engineering, worked example "Fire safety strategies and design
// approach of steel floor beam", 3.1.1: IPE 300 under a slab, its plates
// without root fillets, Am/V = 200 1/m on three sides and [Am/V]b = 145 1/m
// for a box of boards.
TEST(FireSectionFactor, PublishedFloorBeamExample) {
  FireSection s;
  s.H = 300;
  s.b = 150;
  s.tw = 7.1;
  s.tf = 10.7;
  s.A = 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1;
  EXPECT_NEAR(SectionFactor(s, FireExposure::ThreeSides, FireEncasement::Contour), 200, 0.5);
  EXPECT_NEAR(SectionFactor(s, FireExposure::ThreeSides, FireEncasement::Box), 145, 0.5);
}

// The same example, 3.3.2 (page 6-54): IPE 300 in S275 classed in fire with
// ε = 0.85 √(235 / fy) of EN 1993-1-2 (4.2) = 0.85·0.9244 = 0.786. The
// example prints ε = 0.72, which is 0.85·235/275 = 0.726 without the square
// root; the class is the same by either. By hand with r = 15: flange
// c = (150 − 7.1 − 30)/2 = 56.45, c/tf = 5.28 ≤ 9ε = 7.07 (6.48 with 0.72):
// class 1; web c = 300 − 21.4 − 30 = 248.6, c/tw = 35.01 ≤ 72ε = 56.6 (51.8):
// class 1 in bending, > 42ε = 33.0 (30.2): class 4 in pure compression.
TEST(FireSectionFactor, PublishedFloorBeamClassInFire) {
  const double fy = 275;
  const double epsFire = std::sqrt(235 / FireClassificationStrength(fy));
  EXPECT_NEAR(epsFire, 0.786, 5e-4);
  EXPECT_GT(epsFire - 0.72, 0.05);  // not the example's slip
  const FireSection s = FireSectionOf(ReadSectionRow(LoadSectionTable("IPE"), 11), fy);
  ASSERT_DOUBLE_EQ(s.H, 300);
  EXPECT_EQ(s.bendingClass, 1);
  EXPECT_EQ(s.compressionClass, 4);
}

}  // namespace
}  // namespace tolver
