// SPDX-License-Identifier: GPL-3.0-or-later
#include "timber/governing_check.h"

#include <gtest/gtest.h>

#include "design/design_run.h"
#include "timber/design_case_fixture.h"

namespace tolver {
namespace {

constexpr int kPY = static_cast<int>(DurationClass::Permanent);
constexpr int kKP = static_cast<int>(DurationClass::MediumTerm);

// A beam class with |M| = 20 kNm against MRd = 40 (0.5) and |V| = 6 kN
// against VRd = 10 (0.6).
ClassCheck BeamClass(double uLT) {
  ClassCheck c;
  c.active = true;
  c.res.maxM = 20e6;
  c.res.MRd = 40;
  c.res.maxV = 6000;
  c.res.VRd = 10;
  c.ltb.uLT = uLT;
  return c;
}

TEST(TimberGoverningCheck, TheLargestOfTheBeamChecksOverTheClasses) {
  TimberMemberInput beam;
  SectionCheck s;
  s.classes[kPY] = BeamClass(0.3);
  EXPECT_EQ(TimberGoverningCheck(s, beam).finnish, "leikkaus");  // 0.6 > 0.5 > 0.3
  s.classes[kKP] = BeamClass(0.7);
  const CheckName n = TimberGoverningCheck(s, beam);
  EXPECT_EQ(n.finnish, "kiepahdus");  // 0.7 of the medium-term class
  EXPECT_EQ(n.english, "lateral-torsional buckling");
  s.classes[kKP].active = false;
  s.classes[kPY] = ClassCheck{};
  s.classes[kPY].active = true;
  EXPECT_TRUE(TimberGoverningCheck(s, beam).finnish.empty());  // nothing loaded
}

TEST(TimberGoverningCheck, ColumnChecksAndSlenderness) {
  TimberMemberInput column;
  column.column = true;
  SectionCheck s;
  s.classes[kPY].active = true;
  s.classes[kPY].comb.uNz = 0.8;
  s.classes[kPY].comb.u623 = 0.75;
  s.utilisation = 0.8;
  EXPECT_EQ(TimberGoverningCheck(s, column).english, "flexural buckling about z");
  s.classes[kPY].ltb.uLTN = 0.9;
  EXPECT_EQ(TimberGoverningCheck(s, column).finnish, "kiepahdus ja puristus, kaava 6.35");
  s.verdict = "yli";  // λ above 200 with every utilisation below 1
  EXPECT_EQ(TimberGoverningCheck(s, column).finnish, "hoikkuusluku yli 200");
}

// The glulam beam of the design tests: KA = Larger(0.416, 0.200, 0.43) is
// the lateral-torsional buckling of the permanent class.
TEST(TimberGoverningCheck, DesignOutcomeOfAGlulamBeamNamesIt) {
  DesignCase dc = testing::Member(6000, 1);
  testing::UniformLoad(dc, 2);
  const AnalysisResults r = testing::Analysed(dc);
  DesignChoices choices;
  choices.Material = "Liimapuu GL30c";
  choices.Width = 115;
  choices.GivenHeight = 315;
  // wfin 1.8·(8.70 + 0.46) = 16.49 mm in bending and shear against 60 mm: 0.27
  choices.DeflectionLimit = 100;
  const DesignOutcome o = DesignRun(dc, r, choices);
  EXPECT_EQ(o.GoverningCheck.finnish, "kiepahdus");
  EXPECT_EQ(o.GoverningCheck.english, "lateral-torsional buckling");
  // At L/300 the same 16.49 mm against 20 mm (0.82) governs.
  choices.DeflectionLimit = 300;
  const DesignOutcome atL300 = DesignRun(dc, r, choices);
  EXPECT_EQ(atL300.GoverningCheck.finnish, "taipuma wfin");
  EXPECT_NEAR(atL300.GoverningUtilisation, 16.49 / 20, 0.002);
}

}  // namespace
}  // namespace tolver
