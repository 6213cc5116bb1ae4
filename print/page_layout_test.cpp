#include "print/page_layout.h"

#include <gtest/gtest.h>

#include "print/print_test_cases.h"

namespace tolver {
namespace {

struct AxesCase {
  bool designed;
  double momentAxis, shearAxis, halfHeight;
};

TEST(PageLayout, AxesMoveUpAfterADesignRun) {
  DesignCase dc = test::SnowBeam();
  const AnalysisResults r = test::Analysed(dc);
  for (const AxesCase& c : {AxesCase{true, 1200, 1750, 250}, AxesCase{false, 1300, 1960, 225}}) {
    const PageLayout p = LayoutFor(dc, r, c.designed);
    EXPECT_EQ(p.momentAxis, c.momentAxis);
    EXPECT_EQ(p.shearAxis, c.shearAxis);
    EXPECT_EQ(p.halfHeight, c.halfHeight);
    EXPECT_EQ(p.left, 200);
    EXPECT_EQ(p.loadTop, 700);
    EXPECT_EQ(p.loadHeight, 150);
  }
}

// 1.15 × 2 + 1.5 × 3 = 6.8 N/mm: M = 6.8 × 6000² / 8 = 30 600 000 N·mm,
// V = 6.8 × 3000 = 20 400 N; the largest load 2 + 3 = 5 kN/m2.
TEST(PageLayout, ScalesOfABeam) {
  DesignCase dc = test::SnowBeam();
  const AnalysisResults r = test::Analysed(dc);
  const PageLayout p = LayoutFor(dc, r, false);
  EXPECT_EQ(p.drawnLength, 1600);
  EXPECT_DOUBLE_EQ(p.xScale, 1600.0 / 6000);
  EXPECT_DOUBLE_EQ(PageX(p, 3000), 1000);
  EXPECT_DOUBLE_EQ(p.loadScale, 600 / (4 * 5.0));
  EXPECT_NEAR(p.momentScale, 225 / 30.6e6, 1e-12);
  EXPECT_NEAR(p.shearScale, 225 / 20400.0, 1e-9);
}

// Load scale 30 units per kN/m2 for the snow beam: 3 kN gives 90 units,
// 1 kN would give 30 (raised to 40), 10 kN 300 (kept at 150).
TEST(PageLayout, PointLoadArrowsFollowTheLoadScaleWithinLimits) {
  DesignCase dc = test::SnowBeam();
  const PageLayout p = LayoutFor(dc, test::Analysed(dc), false);
  const std::pair<PointLoad, double> cases[] = {{{1000, 1, 2, 0}, 90},
                                                {{1000, 1, 0, 0}, 40},
                                                {{1000, 4, -6, 0}, 150}};
  for (const auto& [load, length] : cases) EXPECT_DOUBLE_EQ(PointArrowLength(p, load), length);
}

// No transverse load: no moment, no shear, no breakpoints.
TEST(PageLayout, ScalesOfAColumnWithoutTransverseLoads) {
  DesignCase dc = test::Column();
  const AnalysisResults r = test::Analysed(dc);
  const PageLayout p = LayoutFor(dc, r, true);
  EXPECT_EQ(p.drawnLength, 1200);
  EXPECT_DOUBLE_EQ(p.xScale, 1200.0 / 6000);
  EXPECT_DOUBLE_EQ(p.loadScale, 150);
  EXPECT_DOUBLE_EQ(p.momentScale, 250);
  EXPECT_DOUBLE_EQ(p.shearScale, 1 / 500.0);
}

TEST(PageLayout, ClassEnvelopesDrawnBesideTheRun) {
  DesignCase snow = test::SnowBeam();
  const AnalysisResults r = test::Analysed(snow);
  // Snow is the only variable load: its class is the all-loads envelope.
  EXPECT_EQ(ClassesDrawn(snow, r), std::vector<DurationClass>{DurationClass::Permanent});

  DesignCase both = test::SnowBeam();
  SetCategory(both, SlotId::Qk2, "Rakennusten tuulikuormat");
  both.DistributedLoads[1].Qk2 = both.DistributedLoads[2].Qk2 = 1;
  const AnalysisResults r2 = test::Analysed(both);
  EXPECT_EQ(ClassesDrawn(both, r2),
            (std::vector<DurationClass>{DurationClass::Permanent, DurationClass::MediumTerm}));

  DesignCase statics = test::SnowBeam();
  SetConsequenceClass(statics, ConsequenceClass::Statics);
  const AnalysisResults r3 = test::Analysed(statics);
  EXPECT_TRUE(ClassesDrawn(statics, r3).empty());
}

}  // namespace
}  // namespace tolver
