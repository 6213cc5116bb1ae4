// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/deflection_components.h"

#include <gtest/gtest.h>

#include "analysis/test_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolver {
namespace {

constexpr double kL = 6000;
constexpr double kP = 1000;  // N

bool StartFixed(int type) { return type != 1; }
bool EndFixed(int type) { return type == 4; }

// Input for the transverse groups: end moments and tie force taken from the
// statics of each group, as the driver does.
DeflectionInput TransverseInput(const StationLayout& layout, const StationLoads& loads, int type,
                                double nc = 2) {
  DeflectionInput in;
  in.layout = &layout;
  in.loads = &loads;
  in.L = layout.x[layout.n];
  in.supportType = type;
  in.startFixed = StartFixed(type);
  in.endFixed = EndFixed(type);
  const std::vector<double>* P[3] = {&loads.G, &loads.Q1, &loads.Q2};
  const std::vector<double>* a[3] = {&loads.aG, &loads.aQ, &loads.aQ};
  for (int g = 0; g < 3; ++g) {
    SectionForces f;
    SolveTransverse(*P[g], *a[g], layout, in.L, type, nc, f);
    in.startMoment[g] = f.M[1];
    in.endMoment[g] = f.M[layout.n];
    in.groupTieForce[g] = f.TieForce;
  }
  return in;
}

// One load P of group G at station `at` and, doubled, of group Q1.
StationLoads PointLoadAt(const StationLayout& layout, int at) {
  StationLoads loads;
  loads.Resize(layout.n);
  loads.G[at] = kP;
  loads.aG[at] = layout.x[at];
  loads.Q1[at] = 2 * kP;
  loads.aQ[at] = layout.x[at];
  return loads;
}

DeflectionComponentSet Compute(const DeflectionInput& in) {
  DeflectionComponentSet w;
  DeflectionComponents(in, w);
  return w;
}

TEST(DeflectionComponents, PinnedBeamMidspanLoad) {
  const StationLayout layout = Layout({0.6, 1500, 3000, 4500, 5999.4, 6000});
  const StationLoads loads = PointLoadAt(layout, 3);
  const DeflectionComponentSet w = Compute(TransverseInput(layout, loads, 1));
  const double L3 = kL * kL * kL;
  // P·x·(3L² − 4x²)/48 for x <= L/2
  EXPECT_NEAR(w[kwG][3], kP * L3 / 48, 1e-6 * kP * L3);
  EXPECT_NEAR(w[kwG][2], 11 * kP * L3 / 768, 1e-6 * kP * L3);
  EXPECT_NEAR(w[kwG][4], 11 * kP * L3 / 768, 1e-6 * kP * L3);
  EXPECT_NEAR(w[kwQ1][3], 2 * kP * L3 / 48, 1e-6 * kP * L3);
  EXPECT_NEAR(w[kwG][6], 0, 1e-6 * kP * L3);
  for (int k = kwQ2; k < kDeflectionComponentCount; ++k) {
    EXPECT_EQ(w[k], std::vector<double>(7, 0.0)) << k;
  }
}

// P·L³/3 at the tip and P·x²(3L − x)/6 below; the tie of a row of two takes
// half of the top load.
TEST(DeflectionComponents, CantileverTipLoad) {
  const StationLayout layout = Layout({0.6, 3000, 5999.4, 6000});
  const StationLoads loads = PointLoadAt(layout, 4);
  const double L3 = kL * kL * kL;
  const DeflectionComponentSet mast = Compute(TransverseInput(layout, loads, 3));
  EXPECT_NEAR(mast[kwG][4], kP * L3 / 3, 1e-9 * kP * L3);
  EXPECT_NEAR(mast[kwG][2], 5 * kP * L3 / 48, 1e-9 * kP * L3);
  const DeflectionComponentSet tied = Compute(TransverseInput(layout, loads, 5, 2));
  EXPECT_NEAR(tied[kwG][4], kP / 2 * L3 / 3, 1e-9 * kP * L3);
  EXPECT_NEAR(tied[kwQ1][2], kP * 5 * L3 / 48, 1e-9 * kP * L3);
}

// Shear deflections × GAs by the unit-load method: a beam as simply
// supported whatever its end fixity, P·x·(L − a)/L = 1000·3000/2 = 1.5e6 at
// midspan and 750000 at the quarter points; a mast P·min(x, a); a tied mast
// with the tie force F (half the top load, opposing it) adds F·x: 1000·6000 −
// 500·6000 = 3e6 at the top.
TEST(DeflectionComponents, ShearDeflectionByTheUnitLoadMethod) {
  const StationLayout beam = Layout({0.6, 1500, 3000, 4500, 5999.4, 6000});
  const StationLoads mid = PointLoadAt(beam, 3);
  for (const int type : {1, 2, 4}) {
    DeflectionComponentSet v;
    ShearDeflectionComponents(TransverseInput(beam, mid, type), v);
    EXPECT_NEAR(v[kwG][3], 1.5e6, 1e-6) << type;
    EXPECT_NEAR(v[kwG][2], 750000, 1e-6) << type;
    EXPECT_NEAR(v[kwG][4], 750000, 1e-6) << type;
    EXPECT_NEAR(v[kwQ1][3], 3e6, 1e-6) << type;
    EXPECT_NEAR(v[kwG][6], 0, 1e-6) << type;
    EXPECT_EQ(v[kwNG], std::vector<double>(7, 0.0)) << type;
  }
  const StationLayout mast = Layout({0.6, 3000, 5999.4, 6000});
  const StationLoads top = PointLoadAt(mast, 4);
  DeflectionComponentSet free, tied;
  ShearDeflectionComponents(TransverseInput(mast, top, 3), free);
  EXPECT_NEAR(free[kwG][2], 3e6, 1e-6);
  EXPECT_NEAR(free[kwG][4], 6e6, 1e-6);
  ShearDeflectionComponents(TransverseInput(mast, top, 5, 2), tied);
  EXPECT_NEAR(tied[kwG][4], 3e6, 1e-3);
}

// A uniform load lumped onto the fourteen stations: the midspan deflection
// against q·L⁴/k. The segment resultants at their centroids and the end
// moment read at L/10000 from the support cost about 0.3 %.
TEST(DeflectionComponents, UniformLoadOnBeams) {
  struct Case {
    int type;
    double divisor;  // w(L/2) = q·L⁴/divisor
  } const cases[] = {{1, 384.0 / 5}, {2, 192}, {4, 384}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    DesignCase dc;
    dc.MemberLength = kL;
    dc.SupportType = static_cast<std::int16_t>(c.type);
    dc.TributaryWidth = 1000;
    dc.DistLoadCount = 2;
    dc.DistributedLoads[1] = {0, 2, 0, 0};
    dc.DistributedLoads[2] = {kL, 2, 0, 0};
    StationLayout layout;
    StationLoads loads;
    BuildStations(dc, layout, loads);
    ASSERT_NEAR(layout.x[7], kL / 2, 1e-6);
    const DeflectionComponentSet w = Compute(TransverseInput(layout, loads, c.type));
    const double q = 2;  // N/mm
    const double expected = q * kL * kL * kL * kL / c.divisor;
    EXPECT_NEAR(w[kwG][7], expected, 0.01 * expected);
  }
}

// ----------------------------------------------------------------- axial

DeflectionInput AxialOnly(const StationLayout& layout, const StationLoads& loads, int type) {
  DeflectionInput in;
  in.layout = &layout;
  in.loads = &loads;
  in.L = kL;
  in.supportType = type;
  in.startFixed = StartFixed(type);
  in.endFixed = EndFixed(type);
  return in;
}

TEST(DeflectionComponents, TopCoupleAgainstTextbook) {
  const StationLayout layout = Layout({0.6, 1500, 3000, 6000});
  StationLoads loads;
  loads.Resize(layout.n);
  const double N = 100, e = 20, C = 1000 * N * e;  // N·mm
  // EI·w'' = −M with M = −C·x/L (pinned), −C·(3x/L − 1)/2 (fixed foot,
  // pinned top), −C (mast); the fixed-fixed member takes it at the support.
  struct Case {
    int type;
    double (*w)(double x, double C);
  } const cases[] = {
      {1, [](double x, double c) { return -c * x * (kL * kL - x * x) / (6 * kL); }},
      {2, [](double x, double c) { return -c * x * x * (kL - x) / (4 * kL); }},
      {3, [](double x, double c) { return c * x * x / 2; }},
      {4, [](double, double) { return 0.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    DeflectionInput in = AxialOnly(layout, loads, c.type);
    in.axial.N[kNQ2] = N;
    in.axial.e1 = e;
    const DeflectionComponentSet w = Compute(in);
    for (int j = 1; j <= layout.n; ++j) {
      EXPECT_NEAR(w[kwNQ2][j], c.w(layout.x[j], C), 1e-9 * C * kL * kL) << j;
    }
  }
}

TEST(DeflectionComponents, OnlyEccentricCompressionDeflects) {
  const StationLayout layout = Layout({0.6, 3000, 6000});
  StationLoads loads;
  loads.Resize(layout.n);
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    DeflectionInput in = AxialOnly(layout, loads, type);
    in.axial.N = {100, -20, 0, 50, -5, 0};
    in.axial.e1 = 0;  // no eccentricity at the top
    in.axial.e2 = 40;
    in.axial.xb = 2000;
    if (type == 5) in.axialTieForce = TieForces(in.axial, kL, 2);
    const DeflectionComponentSet w = Compute(in);
    for (int k = 0; k < kDeflectionComponentCount; ++k) {
      ASSERT_EQ(w[k].size(), 4u);
      if (k != kwNG2) {
        EXPECT_EQ(w[k], std::vector<double>(4, 0.0)) << k;
      }
    }
    EXPECT_NE(w[kwNG2][2], 0);
  }
}

TEST(DeflectionComponents, MissingLayoutOrLength) {
  DeflectionComponentSet w;
  DeflectionComponents(DeflectionInput{}, w);
  for (const auto& v : w) EXPECT_EQ(v.size(), 1u);
  const StationLayout layout = Layout({1, 2});
  StationLoads loads = PointLoadAt(layout, 1);
  DeflectionInput in = AxialOnly(layout, loads, 1);
  in.L = 0;
  DeflectionComponents(in, w);
  for (const auto& v : w) EXPECT_EQ(v, std::vector<double>(3, 0.0));
}

// ------------------------------------------- compatibility with the statics

// w from EI·w'' = −M by exact double integration of the station moments,
// which are linear between the stations; w(0) = 0, w'(0) = 0 at a fixed
// foot, w(L) = 0 at a pinned end.
std::vector<double> IntegrateMoments(const StationLayout& layout, const std::vector<double>& M,
                                     bool pinnedFoot) {
  const int n = layout.n;
  const double h1 = layout.x[1], h2 = layout.x[2] - layout.x[1];
  double m0 = M[1] - (M[2] - M[1]) / h2 * h1;  // unloaded below station 2
  std::vector<double> w(n + 1, 0.0), theta(n + 1, 0.0);
  double mPrev = m0;
  for (int j = 1; j <= n; ++j) {
    const double h = layout.x[j] - layout.x[j - 1];
    theta[j] = theta[j - 1] - h * (mPrev + M[j]) / 2;
    w[j] = w[j - 1] + h * theta[j - 1] - h * h * (2 * mPrev + M[j]) / 6;
    mPrev = M[j];
  }
  if (pinnedFoot) {
    const double rotation = -w[n] / layout.x[n];
    for (int j = 1; j <= n; ++j) w[j] += rotation * layout.x[j];
  }
  return w;
}

// Every support type, for a point load, a top couple and a bracket couple:
// the closed-form deflections must be the double integral of the moments of
// the statics solver, which also checks the redundant reactions.
TEST(DeflectionComponents, MatchIntegratedStaticsMoments) {
  const double xb = 2400, a = 1800;
  std::vector<double> stations{1e-4};
  for (int i = 1; i <= 600; ++i) {
    stations.push_back(10.0 * i);
    if (10.0 * i == xb) stations.push_back(xb + 1e-6);
  }
  const StationLayout layout = Layout(stations);
  int at = 0;
  for (int j = 1; j <= layout.n; ++j) {
    if (layout.x[j] == a) at = j;
  }
  const StationLoads loads = PointLoadAt(layout, at);
  const double nc = 3;
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    DeflectionInput in = TransverseInput(layout, loads, type, nc);
    in.axial.N = {0, 0, 150, 0, 0, 90};
    in.axial.e1 = 35;
    in.axial.e2 = -60;
    in.axial.xb = xb;
    in.axialTieForce = TieForces(in.axial, kL, nc);
    const DeflectionComponentSet w = Compute(in);

    SectionForces transverse;
    SolveTransverse(loads.G, loads.aG, layout, kL, type, nc, transverse);
    AxialForces axial;
    SolveAxial(in.axial, layout, kL, type, in.axialTieForce, axial);
    struct Pair {
      int component;
      const std::vector<double>* M;
    } const pairs[] = {{kwG, &transverse.M}, {kwNQ2, &axial.c[kNQ2].M}, {kwNQ4, &axial.c[kNQ4].M}};
    for (const Pair& p : pairs) {
      const std::vector<double> expected = IntegrateMoments(layout, *p.M, type == 1);
      double scale = 0;
      for (double v : expected) scale = std::max(scale, std::fabs(v));
      // (the top couple of a fixed-fixed member gives nothing)
      for (int j = 1; j <= layout.n; ++j) {
        ASSERT_NEAR(w[p.component][j], expected[j], 1e-5 * scale + 1e-6) << p.component << " " << j;
      }
    }
  }
}

}  // namespace
}  // namespace tolver
