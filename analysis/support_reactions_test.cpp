// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/support_reactions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/analysis_driver.h"
#include "model/consequence_class.h"
#include "model/geometry.h"

namespace tolver {
namespace {

DesignCase Member(int supportOption, const char* length) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.SpanLength = length;
  e.MastColumnsInRow = "1";
  e.TributaryWidth = "1000";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, supportOption);
  return dc;
}

const ReactionValues& Of(const AnalysisResults& r, ReactionLoad l) {
  return r.loadReactions[static_cast<std::size_t>(l)];
}

// gk 2 kN/m over 6 m (2 N/mm) and Qk1 10 kN (category A) at x = 2000 on a
// pinned beam: R_G = 2·6000/2 = 6000 N at both ends, R_Q = 10000·4000/6000
// and 10000·2000/6000. The stations drop gk under the point load (0.09 mm)
// and carry a 1e-5 kN/m² placeholder of qk: within kStations.
constexpr double kStations = 0.5;  // N
DesignCase TwoLoadBeam() {
  DesignCase dc = Member(1, "6000");
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 2, 0, 0};
  dc.DistributedLoads[2] = {6000, 2, 0, 0};
  dc.PointLoads[++dc.PointLoadCount] = {2000, 0, 10, 0};
  SetCategory(dc, SlotId::Qk1, "Luokka A:asuintilat");
  return dc;
}

TEST(SupportReactions, TwoLoadBeamPerLoad) {
  DesignCase dc = TwoLoadBeam();
  AnalysisResults r;
  RunAnalysis(dc, r);
  EXPECT_NEAR(Of(r, ReactionLoad::G)[kR1], 6000, kStations);
  EXPECT_NEAR(Of(r, ReactionLoad::G)[kR2], 6000, kStations);
  EXPECT_NEAR(Of(r, ReactionLoad::Q1)[kR1], 20000.0 / 3, kStations);
  EXPECT_NEAR(Of(r, ReactionLoad::Q1)[kR2], 10000.0 / 3, kStations);
  for (ReactionLoad l : {ReactionLoad::G, ReactionLoad::Q1}) {
    EXPECT_EQ(Of(r, l)[kM1], 0);
    EXPECT_EQ(Of(r, l)[kM2], 0);
  }
  EXPECT_EQ(Of(r, ReactionLoad::SelfWeight)[kR1], 0);
  EXPECT_EQ(Of(r, ReactionLoad::Q2)[kR1], 0);
}

// All loads: max 1.15·6000 + 1.5·R_Q (6.10b), min 0.9·6000 (qk1 off while an
// absent load leads); the permanent run 1.35·6000 and 0.9·6000.
TEST(SupportReactions, TwoLoadBeamDesignExtremes) {
  DesignCase dc = TwoLoadBeam();
  AnalysisResults r;
  RunAnalysis(dc, r);
  const ReactionEnvelope& s = r.runReactionEnvelope;
  ASSERT_TRUE(s.made);
  EXPECT_NEAR(s.max[kR1], 6900 + 10000, 1.5 * kStations);
  EXPECT_NEAR(s.min[kR1], 5400, 1.5 * kStations);
  EXPECT_NEAR(s.max[kR2], 6900 + 5000, 1.5 * kStations);
  EXPECT_NEAR(s.min[kR2], 5400, 1.5 * kStations);
  const ReactionEnvelope& g = r.classes[static_cast<int>(DurationClass::Permanent)].reactionEnvelope;
  ASSERT_TRUE(g.made);
  EXPECT_NEAR(g.max[kR1], 8100, 1.5 * kStations);
  EXPECT_NEAR(g.min[kR1], 5400, 1.5 * kStations);
  EXPECT_FALSE(r.classes[static_cast<int>(DurationClass::ShortTerm)].reactionEnvelope.made);
}

// An own weight of 0.5 N/mm: 1500 N at each end on its own row, G unchanged;
// all loads max 1.15·(6000 + 1500) + 10000.
TEST(SupportReactions, BeamOwnWeightApartFromG) {
  DesignCase dc = TwoLoadBeam();
  AnalysisResults r;
  RunAnalysis(dc, r, 0.5);
  EXPECT_NEAR(Of(r, ReactionLoad::SelfWeight)[kR1], 1500, 1e-6);
  EXPECT_NEAR(Of(r, ReactionLoad::SelfWeight)[kR2], 1500, 1e-6);
  EXPECT_NEAR(Of(r, ReactionLoad::G)[kR1], 6000, kStations);
  EXPECT_NEAR(r.runReactionEnvelope.max[kR1], 1.15 * 7500 + 10000, 1.5 * kStations);
  // Midspan moment of the permanent run: 1.35·(2 + 0.5)·6000²/8.
  int mid = 0;
  for (int j = 1; j <= r.layout.n; ++j)
    if (std::fabs(r.layout.x[j] - 3000) < 1e-6) mid = j;
  ASSERT_GT(mid, 0);
  const double m = 1.35 * 2.5 * 6000.0 * 6000 / 8;
  EXPECT_NEAR(r.classes[0].envelope.Mmax[mid], m, 1e-4 * m);
}

// Uniform 2 N/mm, L = 6000: propped cantilever 5qL/8, 3qL/8, M_A = −qL²/8;
// fixed both ends qL/2 and M = −qL²/12 at each end. The load lumped on the
// stations moves the redundant values by under 0.5 %.
TEST(SupportReactions, FixedEndMoments) {
  struct Case { int option; double R1, R2, M1, M2; };
  const Case cases[] = {{2, 7500, 4500, -9e6, 0}, {4, 6000, 6000, -6e6, -6e6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    DesignCase dc = Member(c.option, "6000");
    dc.DistLoadCount = 2;
    dc.DistributedLoads[1] = {0, 2, 0, 0};
    dc.DistributedLoads[2] = {6000, 2, 0, 0};
    AnalysisResults r;
    RunAnalysis(dc, r);
    const ReactionValues& g = Of(r, ReactionLoad::G);
    EXPECT_NEAR(g[kR1], c.R1, 0.005 * c.R1);
    EXPECT_NEAR(g[kR2], c.R2, 0.005 * c.R2);
    EXPECT_NEAR(g[kR1] + g[kR2], 12000, 1e-6);  // statics: all of qL
    EXPECT_NEAR(g[kM1], c.M1, 0.005 * std::fabs(c.M1));
    EXPECT_NEAR(g[kM2], c.M2, 0.005 * std::fabs(c.M2));
  }
}

// A 3 m mast column: NG 20 kN at e1 = 50 mm, bracket NG2 30 kN at e2 = 200 mm
// 1000 mm below the top, wind Qk1 2 kN at the top. At the base:
//   qk1: V = 2000 N, M = −2000·3000; NG: N = 20 kN, M = −20·50 kNmm;
//   NG2: N = 30 kN, M = −30·200 kNmm.
DesignCase BracketMast() {
  DesignCase dc = Member(3, "3000");
  dc.NG = 20;
  dc.E1 = 50;
  dc.NG2 = 30;
  dc.E2 = 200;
  dc.BracketX = 1000;
  dc.PointLoads[++dc.PointLoadCount] = {3000, 0, 2, 0};
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  return dc;
}

TEST(SupportReactions, MastColumnBaseWithBracket) {
  DesignCase dc = BracketMast();
  AnalysisResults r;
  RunAnalysis(dc, r);
  ASSERT_EQ(r.MemberKind, "Pilari");
  EXPECT_NEAR(Of(r, ReactionLoad::Q1)[kR1], 2000, 1e-6);
  EXPECT_NEAR(Of(r, ReactionLoad::Q1)[kM1], -6e6, 1);
  EXPECT_NEAR(Of(r, ReactionLoad::NG)[kNFoot], 20000, 1e-9);
  EXPECT_NEAR(Of(r, ReactionLoad::NG)[kM1], -1e6, 1);
  EXPECT_NEAR(Of(r, ReactionLoad::NG2)[kNFoot], 30000, 1e-9);
  EXPECT_NEAR(Of(r, ReactionLoad::NG2)[kM1], -6e6, 1);
  EXPECT_EQ(Of(r, ReactionLoad::NG)[kR1], 0);
  for (ReactionLoad l : {ReactionLoad::Q1, ReactionLoad::NG, ReactionLoad::NG2})
    EXPECT_EQ(Of(r, l)[kR2], 0);  // a mast has no second support
  // Design: N 1.35·50 kN (6.10a) down to 0.9·50 kN; M down to
  // 1.15·(−7) + 1.5·(−6) kNm, up to 0.9·(−7) kNm; V 1.5·2 kN down to 0.
  const ReactionEnvelope& s = r.runReactionEnvelope;
  EXPECT_NEAR(s.max[kNFoot], 67500, 0.01);
  EXPECT_NEAR(s.min[kNFoot], 45000, 0.01);
  EXPECT_NEAR(s.min[kM1], -17.05e6, 10);
  EXPECT_NEAR(s.max[kM1], -6.3e6, 10);
  EXPECT_NEAR(s.max[kR1], 3000, 0.01);
  EXPECT_NEAR(s.min[kR1], 0, 0.01);
}

// The column's own weight 0.2 N/mm comes down to the foot (600 N) with NG,
// and the axial force grows towards the foot: g·(L − x).
TEST(SupportReactions, ColumnOwnWeightDownItsAxis) {
  DesignCase dc = BracketMast();
  AnalysisResults r;
  RunAnalysis(dc, r, 0.2);
  EXPECT_NEAR(Of(r, ReactionLoad::SelfWeight)[kNFoot], 600, 1e-9);
  EXPECT_NEAR(Of(r, ReactionLoad::SelfWeight)[kR1], 0, 1e-9);
  EXPECT_NEAR(r.runReactionEnvelope.max[kNFoot], 1.35 * 50600, 0.01);
  const int n = r.layout.n;
  EXPECT_NEAR(r.axial.c[kNG].N[n], 20, 1e-9);  // the top: NG alone
  EXPECT_NEAR(r.axial.c[kNG].N[1], 20 + 0.2 * (3000 - r.layout.x[1]) / 1000, 1e-9);
}

}  // namespace
}  // namespace tolver
