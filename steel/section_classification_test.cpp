#include "steel/section_classification.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "steel/test_loading.h"
#include "steel/web_class_under_load.h"

namespace tolver {
namespace {

SteelSection Row(const char* code, double size) {
  const SectionTable t = LoadSectionTable(code);
  for (int row = 1; row <= t.RowCount(); ++row)
    if (t.rows[static_cast<std::size_t>(row - 1)].size == size) return ReadSectionRow(t, row);
  ADD_FAILURE() << code << size;
  return {};
}

// A welded-like section with a slender web: H = 600, tf = 10, r = 0, tw = 5, b = 200.
SteelSection SlenderWeb() {
  SteelSection s;
  s.code = "IPE";
  s.size = 600;
  s.H = 600;
  s.tf = 10;
  s.tw = 5;
  s.b = 200;
  s.r = 0;
  s.Wx = 1500;
  s.Sx = 850;
  DeriveSectionProperties(s);
  return s;
}

TEST(SectionClassification, TableOfSections) {
  struct Case { const char* code; double size, fy; int flange, bending, compression; const char* hand; };
  const Case cases[] = {
      // flange (150 - 4.25 - 27)/14 = 8.48 <= 9; web (290 - 28 - 54)/8.5 = 24.5
      {"HEA", 300, 235, 1, 1, 1, "HEA 300 S235"},
      // eps = 0.8136: flange 8.48 > 10 eps = 8.14, <= 14 eps = 11.39 -> 3
      {"HEA", 300, 355, 3, 1, 1, "HEA 300 S355"},
      // flange (93 - 7.25 - 15)/24 = 2.95; web (200 - 48 - 30)/14.5 = 8.41
      {"HEM", 180, 355, 1, 1, 1, "HEM 180 S355"},
      // web (1008 - 80 - 60)/21 = 41.33: > 38, <= 42 in S235 -> compression class 3
      {"HEM", 1000, 235, 1, 1, 3, "HEM 1000 S235"},
      // 41.33 > 42 eps = 34.17 in S355 -> compression class 4
      {"HEM", 1000, 355, 1, 1, 4, "HEM 1000 S355"},
      // IPE 600 S355: web (600 - 38 - 48)/12 = 42.8 > 34.17 -> 4; <= 72 eps = 58.6 -> bending 1
      {"IPE", 600, 355, 1, 1, 4, "IPE 600 S355"},
  };
  for (const Case& c : cases) {
    const SectionClasses k = SectionClassification(Row(c.code, c.size), c.fy);
    EXPECT_EQ(k.flange, c.flange) << c.hand;
    EXPECT_EQ(k.webBending, c.bending) << c.hand;
    EXPECT_EQ(k.webCompression, c.compression) << c.hand;
  }
}

TEST(SectionClassification, SlenderWebIsBendingClass3) {
  // c/tw = 580/5 = 116: 83 < 116 <= 124 -> web bending class 3; compression 4
  const SectionClasses k = SectionClassification(SlenderWeb(), 235);
  EXPECT_EQ(k.webBending, 3);
  EXPECT_EQ(k.webCompression, 4);
  EXPECT_EQ(ClassOf(9.0, 9.0, 10.0, 14.0), 1);  // equal to the limit: the lower class
}

TEST(WebClassUnderLoad, PlasticBranchOfACompressionClass3Web) {
  const SteelSection s = Row("HEM", 1000);
  const double fy = 235, NplRd = s.A * fy / 1000;  // A = 44422 mm2, 10439 kN
  const WebStrips strips(s, fy);
  // Step a: N > fy (H - 2 tf) + 500 NplRd = 218080 + 5.22e6 N -> stays 3.
  EXPECT_EQ(WebClassUnderLoad(s, strips, fy, 3, 5.5e6, 1e8, NplRd), 3);
  // Step b: fy tf b = 235*40*302 = 2.839e6 N > N + M/(size - tf) = 1e6 + 1e9/960 -> 2.
  EXPECT_EQ(WebClassUnderLoad(s, strips, fy, 3, 1e6, 1e9, NplRd), 2);
  // N = 0, M = 3.0e9 < Mpl = 16560*235e3 = 3.89e9: the compressed zone stops above
  // mid-depth, alpha <= 0.5 and c/tw = 41.3 <= 36 eps / alpha (>= 72) -> class 1.
  EXPECT_EQ(WebClassUnderLoad(s, strips, fy, 3, 0, 3.0e9, NplRd), 1);
  // A moment above the plastic resistance: no trial succeeds -> stays 3.
  EXPECT_EQ(WebClassUnderLoad(s, strips, fy, 3, 0, 5.0e9, NplRd), 3);
  // Classes 1 and 2 are returned as they are.
  EXPECT_EQ(WebClassUnderLoad(s, strips, fy, 2, 9e9, 9e9, NplRd), 2);
}

TEST(WebClassUnderLoad, ElasticBranchOfACompressionClass4Web) {
  const SteelSection s = Row("HEM", 1000);
  const double fy = 355, NplRd = s.A * fy / 1000;
  const WebStrips strips(s, fy);
  // N = 0 and M below the elastic resistance Wx fy = 14330e3*355 = 5.09e9: the
  // stress reaches zero at about mid-depth, psi <= -1 and the limit
  // 62 eps (1 - psi) sqrt(-psi) >= 124 eps = 100.9 > c/tw = 41.3 -> class 3.
  EXPECT_EQ(WebClassUnderLoad(s, strips, fy, 4, 0, 3.0e9, NplRd), 3);
  // A moment no elastic distribution carries: stays 4.
  EXPECT_EQ(WebClassUnderLoad(s, strips, fy, 4, 0, 9.0e9, NplRd), 4);
}

TEST(WebClassUnderAxialForce, Table52WithAlphaAndPsiOfTheAxialForce) {
  struct Case { const char* code; double size, fy, NkN; int web; const char* hand; };
  const Case cases[] = {
      // IPE 400 S355: eps = 0.81362, c = 331, c/tw = 38.49, compression class 4,
      // fy tw c = 1010.5 kN, A fy = 8447.06*355 = 2998.7 kN.
      // N = 0: alpha = 0.5, c/tw <= 36 eps/0.5 = 58.6 -> 1
      {"IPE", 400, 355, 0, 1, "IPE 400 N 0"},
      // N = 500: alpha = 0.5 (1 + 0.4948) = 0.7474: 396 eps/(13 alpha - 1) = 37.0 < 38.49,
      // 456 eps/8.716 = 42.6 -> 2
      {"IPE", 400, 355, 500, 2, "IPE 400 N 500"},
      // N = 920: alpha = 0.955, 456 eps/11.418 = 32.5 < 38.49; psi = 2*920/2998.7 - 1
      // = -0.386: 42 eps/(0.67 - 0.1275) = 63.0 -> 3
      {"IPE", 400, 355, 920, 3, "IPE 400 N 920"},
      // N = 2700: alpha = 1, psi = 0.8008: 42 eps/(0.67 + 0.2643) = 36.6 < 38.49 -> 4
      {"IPE", 400, 355, 2700, 4, "IPE 400 N 2700"},
      // Tension N = -500: alpha = 0.2526, 36 eps/alpha = 116 -> 1
      {"IPE", 400, 355, -500, 1, "IPE 400 N -500"},
      // HEM 1000 S235: c = 868, c/tw = 41.33, compression class 3, fy tw c = 4283.6 kN.
      // N = 1000: alpha = 0.6167, 396/(13 alpha - 1) = 56.4 -> 1
      {"HEM", 1000, 235, 1000, 1, "HEM 1000 N 1000"},
      // N = 3000: alpha = 0.8502, 396/10.052 = 39.4 < 41.33 <= 456/10.052 = 45.4 -> 2
      {"HEM", 1000, 235, 3000, 2, "HEM 1000 N 3000"},
      // N = 5000: alpha = 1, 456/12 = 38 < 41.33 -> 3 (no worse than in compression)
      {"HEM", 1000, 235, 5000, 3, "HEM 1000 N 5000"},
      // HEA 300 S235: class 1 in compression whatever the force.
      {"HEA", 300, 235, 1200, 1, "HEA 300 N 1200"},
  };
  for (const Case& c : cases) {
    const SteelSection s = Row(c.code, c.size);
    const SectionClasses k = SectionClassification(s, c.fy);
    EXPECT_EQ(WebClassUnderAxialForce(s, c.fy, k.webCompression, 1000 * c.NkN), c.web) << c.hand;
  }
}

TEST(WebClassUnderAxialForce, CombinationClassIsTheLeastFavourable) {
  // IPE 400 S355 (flange 1, web bending 1, compression 4): a combination without
  // axial force keeps class 1, one with N = 920 kN is class 3 (see above).
  const SteelSection s = Row("IPE", 400);
  const SectionClasses k = SectionClassification(s, 355);
  ASSERT_EQ(k.webCompression, 4);
  TestLoading t({Pattern3(0, 93.75e6, 0, 0, 0), Pattern3(0, 93.75e6, 0, 920, 0)}, 5000);
  const std::vector<int> classes = CombinationClasses(s, 355, k, t.loading);
  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(classes[1], 1);
  EXPECT_EQ(classes[2], 3);
  // The flange class holds when it is the less favourable: HEA 300 S355 has a
  // class 3 flange and a class 1 web.
  const SteelSection h = Row("HEA", 300);
  const SectionClasses kh = SectionClassification(h, 355);
  EXPECT_EQ(CombinationClasses(h, 355, kh, t.loading)[1], 3);
}

TEST(WebClassUnderLoad, StripsOfTheRootFillet) {
  const SteelSection s = Row("HEM", 1000);  // tf = 40, r = 30, tw = 21, b = 302
  const WebStrips strips(s, 235);
  EXPECT_DOUBLE_EQ(strips.m(), 8);
  EXPECT_DOUBLE_EQ(strips.TopWidth(40), 302);
  // At the flange face + 0.33 r the fillet adds half of 1.3 r: 21 + 19.5
  EXPECT_NEAR(strips.TopWidth(40 + 9.9), 40.5, 1e-9);
  EXPECT_DOUBLE_EQ(strips.TopWidth(500), 21);
  EXPECT_DOUBLE_EQ(strips.BottomWidth(30), 302);
  EXPECT_EQ(strips.EdgesWithin(1008), 126);
  // Force of the top flange strips: 5 strips * 235 * 8 * 302
  EXPECT_NEAR(strips.TopForce(5), 5 * 235.0 * 8 * 302, 1e-6);
}

TEST(WebClassUnderLoad, ElasticZonesEqualTheStripByStripSums) {
  const SteelSection s = Row("HEM", 900);
  const double fy = 355;
  const WebStrips st(s, fy);
  const double m = st.m();
  for (double f : {52.0, 202.0, 452.0, 602.0}) {
    double C = 0, Sc = 0;
    for (int i = 1; i * m <= f; ++i) {
      const double z = i * m, F = fy * (f - z) / f * m * st.TopWidth(z);
      C += F;
      Sc += F * (z - m / 2);
    }
    const WebStrips::Zone top = st.ElasticTop(f);
    EXPECT_NEAR(top.force, C, 1e-6 * C) << f;
    EXPECT_NEAR(top.moment, Sc, 1e-6 * Sc) << f;
    const double target = 0.5 * C;
    double T = 0, St = 0;
    for (int i = 1; i * m <= s.H - f; ++i) {
      const double z = i * m, stress = std::min(fy, fy * (s.H - f - z) / f);
      T += stress * m * st.BottomWidth(z);
      St += stress * m * st.BottomWidth(z) * (z - m / 2);
      if (T >= target) break;
    }
    const WebStrips::Zone bottom = st.ElasticBottom(f, target);
    EXPECT_NEAR(bottom.force, T, 1e-6 * T) << f;
    EXPECT_NEAR(bottom.moment, St, 1e-6 * St) << f;
  }
}

}  // namespace
}  // namespace tolver
