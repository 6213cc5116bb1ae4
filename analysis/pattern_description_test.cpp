// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/pattern_description.h"

#include <gtest/gtest.h>

#include "analysis/combinations.h"
#include "model/consequence_class.h"

namespace tolver {
namespace {

using VL = VariableLoad;

struct Decoded {
  int pattern;
  int permanentCase;
  bool g, ng, ng2;  // unfavourable
  bool is610a;
  std::optional<VL> leading;
  std::vector<VL> accompanying;
};

// Worked by hand from p = ((v − 1)·6 + (ℓ − 1))·32 + s:
//   17: 16 = 0·32 + 16 → v 1, ℓ Q1, s 17, s − 1 = 10000b → slot 1 (Q2).
//   32: s 32 = 11111b → all five slots of Q1.
//  100: 99 = 3·32 + 3 → v 1, ℓ 4 (NQ2), s 4, 00011b → slots 4, 5 of NQ2 = NQ3, NQ4.
//  777: 776 = 24·32 + 8 → 24 = 4·6 + 0 → v 5 (G inf), ℓ Q1; s 9, 01000b → slot 2 = NQ1.
// 1000: 999 = 31·32 + 7 → 31 = 5·6 + 1 → v 6 (G inf, NG2 inf), ℓ Q2;
//       s 8, 00111b → slots 3..5 of Q2 = NQ2, NQ3, NQ4.
// 1536: 1535 = 47·32 + 31 → v 8, ℓ 6 (NQ4), s 32 → Q2, NQ1, NQ2, NQ3, Q1.
// 1537, 1540, 1544: the permanent cases 1, 4 (NG, NG2 inf), 8 alone.
TEST(PatternDescription, HandDecodedNumbers) {
  const Decoded cases[] = {
      {1, 1, true, true, true, false, VL::Q1, {}},
      {17, 1, true, true, true, false, VL::Q1, {VL::Q2}},
      {32, 1, true, true, true, false, VL::Q1, {VL::Q2, VL::NQ1, VL::NQ2, VL::NQ3, VL::NQ4}},
      {100, 1, true, true, true, false, VL::NQ2, {VL::NQ3, VL::NQ4}},
      {777, 5, false, true, true, false, VL::Q1, {VL::NQ1}},
      {1000, 6, false, true, false, false, VL::Q2, {VL::NQ2, VL::NQ3, VL::NQ4}},
      {1536, 8, false, false, false, false, VL::NQ4, {VL::Q2, VL::NQ1, VL::NQ2, VL::NQ3, VL::Q1}},
      {1537, 1, true, true, true, true, std::nullopt, {}},
      {1540, 4, true, false, false, true, std::nullopt, {}},
      {1544, 8, false, false, false, true, std::nullopt, {}},
  };
  for (const Decoded& c : cases) {
    const PatternDescription d = DescribePattern(c.pattern);
    EXPECT_EQ(d.pattern, c.pattern);
    EXPECT_EQ(d.permanentCase, c.permanentCase) << c.pattern;
    EXPECT_EQ(d.gUnfavourable, c.g) << c.pattern;
    EXPECT_EQ(d.ngUnfavourable, c.ng) << c.pattern;
    EXPECT_EQ(d.ng2Unfavourable, c.ng2) << c.pattern;
    EXPECT_EQ(d.expression610a, c.is610a) << c.pattern;
    EXPECT_EQ(d.leading, c.leading) << c.pattern;
    EXPECT_EQ(d.accompanying, c.accompanying) << c.pattern;
  }
  EXPECT_EQ(DescribePattern(0).pattern, 0);
  EXPECT_EQ(DescribePattern(1545).pattern, 0);
}

// The decoding is the inverse of the index the combination run uses.
TEST(PatternDescription, InverseOfThePatternIndex) {
  for (int v = 1; v <= 8; ++v)
    for (int l = 1; l <= 6; ++l)
      for (int s = 1; s <= 32; ++s) {
        const PatternDescription d = DescribePattern(PatternIndex(v, l, s));
        ASSERT_EQ(d.permanentCase, v);
        ASSERT_EQ(static_cast<int>(*d.leading), l - 1);
        ASSERT_EQ(static_cast<int>(d.accompanying.size()), __builtin_popcount(static_cast<unsigned>(s - 1)));
      }
}

DesignCase SnowAndImposedColumn() {
  DesignCase dc = NewDesignCase();
  SetCategory(dc, SlotId::Qk1, "Lumikuorma sk<2.75 kN/m2");
  SetCategory(dc, SlotId::Qk2, "Luokka A:asuintilat");
  SetCategory(dc, SlotId::NQ1, "Rakennusten tuulikuormat");
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 2, 3, 1.5};
  dc.DistributedLoads[2] = {6000, 2, 3, 1.5};
  dc.NG = 10;
  dc.NQ1 = 5;
  return dc;
}

TEST(PatternDescription, SentenceNamesLoadsOfTheCaseWithCategories) {
  const DesignCase dc = SnowAndImposedColumn();
  // 17 + 8 = 25: s − 1 = 11000b → Q2 and NQ1 with Q1 leading; NQ2 is absent.
  EXPECT_EQ(PatternSentence(DescribePattern(25), dc, false),
            "Johtava muuttuva kuorma qk1 (Lumikuorma sk<2.75 kN/m2), samanaikaisina qk2 (Luokka "
            "A:asuintilat) ja NQ1 (Rakennusten tuulikuormat) kertoimella ψ0; pysyvät kuormat G "
            "epäedullisena (1.15·KFI) ja NG epäedullisena (1.15·KFI).");
  // 777: G favourable, NG unfavourable, only NQ1 accompanying.
  EXPECT_EQ(PatternSentence(DescribePattern(777), dc, true),
            "Leading variable load qk1 (Snow load sk<2.75 kN/m2), accompanying NQ1 (Wind loads on "
            "buildings) with ψ0; permanent loads G favourable (0.9) and NG unfavourable (1.15·KFI).");
  EXPECT_EQ(PatternSentence(DescribePattern(1537), dc, false),
            "Pysyvät kuormat yksin (EN 1990 6.10a): G epäedullisena (1.35·KFI) ja NG "
            "epäedullisena (1.35·KFI).");
}

TEST(PatternDescription, InstantaneousPairEntersAtItsLeadingValue) {
  DesignCase dc = SnowAndImposedColumn();
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  // NQ1 leads (ℓ 3), slot 2 = Q1 on: s − 1 = 01000b → s 9: p = 2·32 + 9 = 73.
  const PatternDescription d = DescribePattern(73);
  ASSERT_EQ(d.leading, VL::NQ1);
  ASSERT_EQ(d.accompanying, std::vector<VL>{VL::Q1});
  EXPECT_EQ(PatternSentence(d, dc, true),
            "Leading variable load NQ1 (Wind loads on buildings), qk1 at its full design value; "
            "permanent loads G unfavourable (1.15·KFI) and NG unfavourable (1.15·KFI).");
}

// In the run of a duration class only the loads of that class and the
// longer-lived ones take part: in the medium-term run of this column the
// wind NQ1 is no load at all, so pattern 25 (qk1 leading, qk2 and NQ1 on)
// reads with qk2 alone, and pattern 65 (NQ1 leading, nothing on) has no
// leading variable load.
TEST(PatternDescription, SentenceOfAClassRunLeavesOutTheLoadsThatTakeNoPart) {
  const DesignCase dc = SnowAndImposedColumn();
  const InclusionFlags medium =
      RunInclusion(dc, RunKind{DurationClass::MediumTerm, false, std::nullopt});
  // NQ3, NQ4 keep the bracket window's default categories (E, D) but carry no load.
  ASSERT_EQ(medium, (InclusionFlags{true, true, false, false, true, true}));
  EXPECT_EQ(PatternSentence(DescribePattern(25), dc, false, medium),
            "Johtava muuttuva kuorma qk1 (Lumikuorma sk<2.75 kN/m2), samanaikaisina qk2 (Luokka "
            "A:asuintilat) kertoimella ψ0; pysyvät kuormat G epäedullisena (1.15·KFI) ja NG "
            "epäedullisena (1.15·KFI).");
  EXPECT_EQ(PatternSentence(DescribePattern(65), dc, false, medium),
            "Ei johtavaa muuttuvaa kuormaa; pysyvät kuormat G epäedullisena (1.15·KFI) ja NG "
            "epäedullisena (1.15·KFI).");
}

// A deflection run has no partial factors: the loads with the factor of the run.
TEST(PatternDescription, ServiceabilitySentenceNamesTheFactorOfTheRun) {
  const DesignCase dc = SnowAndImposedColumn();
  EXPECT_EQ(ServiceabilitySentence(DescribePattern(25), dc, false, "ψ0 + kdef·ψ2"),
            "Johtava muuttuva kuorma qk1 (Lumikuorma sk<2.75 kN/m2), samanaikaisina qk2 (Luokka "
            "A:asuintilat) ja NQ1 (Rakennusten tuulikuormat) kertoimella ψ0 + kdef·ψ2.");
  EXPECT_EQ(ServiceabilitySentence(DescribePattern(1540), dc, true, "ψ0"), "Permanent loads alone.");
}

// The accidental combination in fire: no KFI, no pair rule. Pattern 73 with
// the wind qk1 would read "at its full design value" in 6.10b; in fire qk1
// is one more accompanying load with ψ2.
TEST(PatternDescription, FireSentenceNamesPsi1OfTheLeadingLoadAndPsi2OfTheOthers) {
  DesignCase dc = SnowAndImposedColumn();
  EXPECT_EQ(FireSentence(DescribePattern(25), dc, false),
            "Johtava muuttuva kuorma qk1 (Lumikuorma sk<2.75 kN/m2), samanaikaisina qk2 (Luokka "
            "A:asuintilat) ja NQ1 (Rakennusten tuulikuormat) kertoimella ψ2; johtava kuorma "
            "kertoimella ψ1,1; pysyvät kuormat 1.0.");
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  EXPECT_EQ(FireSentence(DescribePattern(73), dc, true),
            "Leading variable load NQ1 (Wind loads on buildings), accompanying qk1 (Wind loads on "
            "buildings) with ψ2; the leading load with ψ1,1; permanent loads 1.0.");
  EXPECT_EQ(FireSentence(DescribePattern(1544), dc, false), "Pysyvät kuormat yksin (1.0).");
}

}  // namespace
}  // namespace tolver

namespace tolver {
namespace {

// The expressions worked by hand from the decoded patterns (see above) and
// the ψ0 of the categories: snow 0.7, category A 0.7, wind 0.6.
TEST(PatternExpression, FactorsAndLoadsOfHandDecodedPatterns) {
  DesignCase column = SnowAndImposedColumn();
  DesignCase beam = SnowAndImposedColumn();
  beam.NG = beam.NQ1 = 0;
  DesignCase windPair = SnowAndImposedColumn();
  SetCategory(windPair, SlotId::Qk1, "Rakennusten tuulikuormat");
  struct Case {
    const DesignCase* dc;
    int pattern;
    std::string expression;
  };
  const Case cases[] = {
      // ℓ qk2, slot 1 (qk1) on: 32 + 17 = 49.
      {&beam, 49, "1.15·KFI·Gk + 1.5·KFI·qk2 + 1.5·KFI·0.7·qk1"},
      {&column, 25, "1.15·KFI·Gk + 1.15·KFI·NG + 1.5·KFI·qk1 + 1.5·KFI·0.7·qk2 + 1.5·KFI·0.6·NQ1"},
      {&column, 777, "0.9·Gk + 1.15·KFI·NG + 1.5·KFI·qk1 + 1.5·KFI·0.6·NQ1"},
      {&column, 1537, "1.35·KFI·Gk + 1.35·KFI·NG"},
      // Case 8 of 6.10a: everything favourable.
      {&column, 1544, "0.9·Gk + 0.9·NG"},
      // NQ1 leads with qk1 on, both instantaneous: qk1 at its full value.
      {&windPair, 73, "1.15·KFI·Gk + 1.15·KFI·NG + 1.5·KFI·NQ1 + 1.5·KFI·qk1"},
  };
  const std::array<bool, 6> all{true, true, true, true, true, true};
  for (const Case& c : cases)
    EXPECT_EQ(PatternExpression(DescribePattern(c.pattern), *c.dc, all, false), c.expression) << c.pattern;
}

TEST(PatternExpression, LoadsThatTakeNoPartAndTheOwnWeight) {
  const DesignCase column = SnowAndImposedColumn();
  // The medium-term run: the wind NQ1 takes no part.
  const std::array<bool, 6> mediumTerm{true, true, false, false, false, false};
  EXPECT_EQ(PatternExpression(DescribePattern(25), column, mediumTerm, false),
            "1.15·KFI·Gk + 1.15·KFI·NG + 1.5·KFI·qk1 + 1.5·KFI·0.7·qk2");
  // A beam whose only permanent load is its own weight.
  DesignCase beam = SnowAndImposedColumn();
  beam.NG = beam.NQ1 = 0;
  beam.DistributedLoads[1].Gk = beam.DistributedLoads[2].Gk = 0;
  const std::array<bool, 6> all{true, true, true, true, true, true};
  EXPECT_EQ(PatternExpression(DescribePattern(1), beam, all, false), "1.5·KFI·qk1");
  EXPECT_EQ(PatternExpression(DescribePattern(1), beam, all, true), "1.15·KFI·Gk + 1.5·KFI·qk1");
  // A column's own weight goes down its axis with NG.
  DesignCase light = SnowAndImposedColumn();
  light.NG = 0;
  light.DistributedLoads[1].Gk = light.DistributedLoads[2].Gk = 0;
  EXPECT_EQ(PatternExpression(DescribePattern(1537), light, all, true), "1.35·KFI·NG");
}

}  // namespace
}  // namespace tolver
