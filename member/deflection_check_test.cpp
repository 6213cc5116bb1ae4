// SPDX-License-Identifier: GPL-3.0-or-later
#include "member/deflection_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolver {
namespace {

TEST(DeflectionCheck, LengthRuleByMemberAndSupport) {
  EXPECT_EQ(DeflectionLengthOf(false, 1), DeflectionLength::BeamSpan);
  EXPECT_EQ(DeflectionLengthOf(false, 3), DeflectionLength::BeamSpan);
  EXPECT_EQ(DeflectionLengthOf(true, 1), DeflectionLength::Column);
  EXPECT_EQ(DeflectionLengthOf(true, 4), DeflectionLength::Column);
  EXPECT_EQ(DeflectionLengthOf(true, 3), DeflectionLength::MastColumn);
  EXPECT_EQ(DeflectionLengthOf(true, 5), DeflectionLength::MastColumn);
}

// w against L/N: 4800/300 = 16.0 mm.
TEST(DeflectionCheck, UtilisationIsWOverTheAllowed) {
  struct Case {
    double w, L, limit;
    double allowed, utilisation;
    bool ok;
  };
  const Case cases[] = {
      {21.1, 4800, 300, 16.0, 1.31875, false},
      {16.0, 4800, 300, 16.0, 1.0, true},       // exactly at the limit passes
      {16.001, 4800, 300, 16.0, 1.0000625, false},
      {-12.0, 6000, 200, 30.0, 0.4, true},      // the magnitude counts
      {10.0, 6000, 0, 30.0, 1.0 / 3, true},     // a zero limit reads as 200
      {0, 4800, 300, 16.0, 0, true},
  };
  for (const Case& c : cases) {
    const DeflectionCheck d = CheckDeflection(c.w, c.L, c.limit, DeflectionLength::BeamSpan);
    EXPECT_TRUE(d.checked);
    EXPECT_NEAR(d.allowed, c.allowed, 1e-12) << c.w;
    EXPECT_NEAR(d.utilisation, c.utilisation, 1e-9) << c.w;
    EXPECT_EQ(d.ok, c.ok) << c.w;
  }
  const DeflectionCheck nan = CheckDeflection(std::nan(""), 4800, 300, DeflectionLength::BeamSpan);
  EXPECT_FALSE(nan.ok);
  EXPECT_TRUE(std::isnan(nan.utilisation));
}

TEST(DeflectionCheck, LineCarriesTheSignTheDataGivesAndTheRuleOfL) {
  const DeflectionCheck over = CheckDeflection(21.102, 4800, 300, DeflectionLength::BeamSpan);
  EXPECT_EQ(DeflectionLine(over, "wfin", false),
            "Taipuma wfin = 21.1 mm > L/300 = 16.0 mm  KA= 1.32   L = jänneväli 4800 mm   "
            "(taivutus)");
  EXPECT_EQ(DeflectionLine(over, "wfin", true),
            "Deflection wfin = 21.1 mm > L/300 = 16.0 mm  UR= 1.32   L = span 4800 mm   (bending)");
  const DeflectionCheck within = CheckDeflection(15.34, 4800, 300, DeflectionLength::BeamSpan);
  EXPECT_EQ(DeflectionLine(within, "winst", false, false),
            "Taipuma winst = 15.3 mm <= L/300 = 16.0 mm  KA= 0.96   (taivutus)");
  const DeflectionCheck mast = CheckDeflection(12, 6000, 300, DeflectionLength::MastColumn);
  EXPECT_EQ(DeflectionLine(mast, "wfin", false),
            "Taipuma wfin = 12.0 mm <= L/300 = 20.0 mm  KA= 0.60   L = mastopilarin pituus 6000 mm, "
            "yläpään vaakasiirtymä   (taivutus)");
  EXPECT_EQ(DeflectionLine(mast, "wfin", true),
            "Deflection wfin = 12.0 mm <= L/300 = 20.0 mm  UR= 0.60   L = mast column length 6000 "
            "mm, horizontal displacement of the top   (bending)");
  const DeflectionCheck column = CheckDeflection(5, 3000, 200, DeflectionLength::Column);
  EXPECT_EQ(DeflectionLine(column, "w (ominaisyhdistelmä)", false),
            "Taipuma w (ominaisyhdistelmä) = 5.0 mm <= L/200 = 15.0 mm  KA= 0.33   L = pilarin "
            "pituus 3000 mm tukien välillä   (taivutus)");
}

// A timber deflection names its shear part; a mast's sway limit is H/N.
TEST(DeflectionCheck, LineNamesTheShearPartAndTheSwayLimit) {
  // 12.6 mm against 5000/250 = 20 mm: 0.63.
  DeflectionCheck beam = CheckDeflection(12.6, 5000, 250, DeflectionLength::BeamSpan);
  beam.withShear = true;
  EXPECT_EQ(DeflectionLine(beam, "wnet,fin", false, false),
            "Taipuma wnet,fin = 12.6 mm <= L/250 = 20.0 mm  KA= 0.63   (taivutus + leikkaus)");
  EXPECT_EQ(DeflectionLine(beam, "wnet,fin", true, false),
            "Deflection wnet,fin = 12.6 mm <= L/250 = 20.0 mm  UR= 0.63   (bending + shear)");
  // 30 mm against H/150 of 3000 mm = 20 mm: 1.5.
  DeflectionCheck sway = CheckDeflection(30, 3000, 150, DeflectionLength::MastColumn);
  sway.height = true;
  EXPECT_FALSE(sway.ok);
  EXPECT_EQ(DeflectionLine(sway, "w (ominaisyhdistelmä)", false),
            "Taipuma w (ominaisyhdistelmä) = 30.0 mm > H/150 = 20.0 mm  KA= 1.50   H = "
            "mastopilarin pituus 3000 mm, yläpään vaakasiirtymä   (taivutus)");
}

// A separate limit of 0 leaves its deflection unchecked; another is checked.
TEST(DeflectionCheck, SeparateLimitZeroIsNotChecked) {
  EXPECT_FALSE(CheckSeparateDeflection(50, 4000, 0, DeflectionLength::BeamSpan).checked);
  const DeflectionCheck d = CheckSeparateDeflection(20, 4000, 400, DeflectionLength::BeamSpan);
  EXPECT_TRUE(d.checked);
  EXPECT_DOUBLE_EQ(d.allowed, 10);
  EXPECT_DOUBLE_EQ(d.utilisation, 2);
  EXPECT_FALSE(d.ok);
}

}  // namespace
}  // namespace tolver
