// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/design_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/analysis_driver.h"
#include "analysis/design_refusal.h"
#include "analysis/finite_results.h"
#include "model/categories.h"
#include "model/geometry.h"
#include "model/loaded_beam_for_tests.h"

namespace tolver {
namespace {

// The column of the example file: 4000 mm, fixed foot and pinned top, wind
// of 0.5 kN/m², NG at the top.
DesignCase WindColumn(double NG) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "6000";
  e.SpanLength = "4000";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 2);
  dc.NG = NG;
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 0, 0.5, 0};
  dc.DistributedLoads[2] = {4000, 0, 0.5, 0};
  return dc;
}

DesignChoices Choice(const char* material, double width = 0, double height = 0, double t = 0) {
  DesignChoices c;
  c.Material = material;
  c.Width = width;
  c.GivenHeight = height;
  c.Thickness = t;
  c.SteelGrade = 235;
  return c;
}

const DesignChoices kEveryFamily[] = {
    Choice("Valssattu palkki HEA"),          Choice("Valssattu palkki IPE"),
    Choice("Sahatavarapalkki C24", 200),     Choice("Liimapuu GL30c", 200),
    Choice("Kerto-S", 200),                  Choice("Suorakaideputkipalkki ", 200, 200, 8),
    Choice("Pyöreä putkipalkki ", 200, 0, 8)};

// NG = 1E+39 kN: 1.35·NG overflows the single-precision tables to infinity.
// Before, HEA gave "ok", green, a NaN utilisation and a report with "-nan".
TEST(DesignRun, ForcesThatAreNotFiniteStopTheRun) {
  DesignCase dc = WindColumn(1e39);
  AnalysisResults r;
  RunAnalysis(dc, r);
  ASSERT_FALSE(AnalysisResultsAreFinite(r));
  for (const DesignChoices& choices : kEveryFamily) {
    DesignDetails details;
    const DesignOutcome o = DesignRun(dc, r, choices, &details);
    EXPECT_FALSE(o.ran) << choices.Material;
    EXPECT_EQ(o.CheckVerdict, "yli") << choices.Material;
    EXPECT_EQ(o.StrengthIndicator, kColourLightRed) << choices.Material;
    EXPECT_TRUE(o.reportBlock.empty()) << choices.Material;
    ASSERT_EQ(o.messages.size(), 1u) << choices.Material;
    EXPECT_EQ(o.messages[0].text, "Voimasuureet eivät ole äärellisiä lukuja: tarkista kuormat.");
    EXPECT_EQ(o.messages[0].kind, MessageKind::Refusal);
  }
}

// Just below the overflow every check is a huge finite number: "yli", red,
// with a report; no family calls it "ok".
TEST(DesignRun, HugeFiniteForcesFailEveryFamily) {
  DesignCase dc = WindColumn(1e36);
  AnalysisResults r;
  RunAnalysis(dc, r);
  ASSERT_TRUE(AnalysisResultsAreFinite(r));
  for (const DesignChoices& choices : kEveryFamily) {
    const DesignOutcome o = DesignRun(dc, r, choices);
    EXPECT_TRUE(o.ran) << choices.Material;
    EXPECT_EQ(o.CheckVerdict, "yli") << choices.Material;
    EXPECT_EQ(o.StrengthIndicator, kColourLightRed) << choices.Material;
    EXPECT_TRUE(std::isfinite(o.GoverningUtilisation)) << choices.Material;
    EXPECT_GT(o.GoverningUtilisation, 1e20) << choices.Material;
  }
}

// A width that is not a number ("nan" reads as NaN) leaves finite forces but
// NaN checks: the run stops with its message instead of a report.
TEST(DesignRun, AResultThatIsNotFiniteStopsTheRun) {
  DesignCase dc = WindColumn(0);
  AnalysisResults r;
  RunAnalysis(dc, r);
  ASSERT_TRUE(AnalysisResultsAreFinite(r));
  const DesignOutcome o = DesignRun(
      dc, r, Choice("Liimapuu GL30c", std::numeric_limits<double>::quiet_NaN(), 300));
  EXPECT_FALSE(o.ran);
  EXPECT_EQ(o.CheckVerdict, "yli");
  EXPECT_EQ(o.StrengthIndicator, kColourLightRed);
  EXPECT_TRUE(o.reportBlock.empty());
  ASSERT_FALSE(o.messages.empty());
  EXPECT_EQ(o.messages.back().text, kNonFiniteResultMessage);
}

TEST(DesignRun, KnownForcesThatAreNotFiniteStopTheRun) {
  DesignCase dc = WindColumn(40);
  AnalysisResults r;
  RunAnalysis(dc, r);
  dc.Known.Mode = true;
  dc.Known.Mdz = std::numeric_limits<double>::infinity();
  const DesignOutcome o = DesignRun(dc, r, Choice("Liimapuu GL30c", 200));
  EXPECT_FALSE(o.ran);
  EXPECT_EQ(o.CheckVerdict, "yli");
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kNonFiniteForcesMessage);
}

// A case analysed without any load gave "0 %", "ok" and the green indicator
// in every family. Now every family refuses it without a verdict.
TEST(DesignRun, ACaseWithoutForcesIsRefused) {
  DesignCase dc = WindColumn(0);
  dc.DistLoadCount = 0;
  AnalysisResults r;
  RunAnalysis(dc, r);
  for (const DesignChoices& choice : kEveryFamily) {
    const DesignOutcome o = DesignRun(dc, r, choice);
    EXPECT_FALSE(o.ran) << choice.Material;
    EXPECT_EQ(o.CheckVerdict, "") << choice.Material;
    EXPECT_EQ(o.StrengthIndicator, kColourNoVerdict) << choice.Material;
    EXPECT_TRUE(o.reportBlock.empty()) << choice.Material;
    ASSERT_EQ(o.messages.size(), 1u) << choice.Material;
    EXPECT_EQ(o.messages[0].text, kNoForcesRefusal);
  }
}

// The choices of the window travel in the project file's extra line: each
// run keeps them in the case; a search keeps the section it found.
TEST(DesignRun, KeepsItsChoicesAndTheSectionFound) {
  DesignCase dc = WindColumn(40);
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices c = Choice("Liimapuu GL30c", 2 * 90);
  c.MemberCount = 2;
  c.ServiceClass = 3;
  c.LeadingDurationClass = DurationClass::LongTerm;
  c.DeflectionLimit = 400;
  c.SupportLength = 120;
  c.SteelGrade = 355;
  c.LateralSupportCount = 2;
  const DesignOutcome searched = DesignRun(dc, r, c);
  ASSERT_TRUE(searched.ran);
  EXPECT_EQ(dc.MaterialSelection, "Liimapuu GL30c");
  EXPECT_EQ(dc.ServiceClass, 3);
  EXPECT_EQ(dc.LeadingDuration, "Pitkäaikainen");
  EXPECT_EQ(dc.DeflectionLimit, 400);
  EXPECT_EQ(dc.SupportLength, 120);
  EXPECT_EQ(dc.SteelGradeFy, 355);
  EXPECT_EQ(dc.MemberCount, 2);
  EXPECT_EQ(dc.LateralSupportCount, 2);
  EXPECT_EQ(dc.FoundSectionCode, "GL30c");
  EXPECT_EQ(dc.FoundB, static_cast<float>(searched.b));
  EXPECT_GT(dc.FoundH, 0);
  EXPECT_EQ(dc.FoundH, searched.h);
  // A given height is no search: no section found is kept.
  c.GivenHeight = searched.h;
  ASSERT_TRUE(DesignRun(dc, r, c).ran);
  EXPECT_EQ(dc.FoundSectionCode, "");
  EXPECT_EQ(dc.FoundH, 0);
}

// A mast column 7300 mm whose stored buckling length is L, not 2·L: the
// length is used as stored, and the results block begins by saying so, in
// either output language; a pinned column at its L gets no such line.
TEST(DesignRun, ABucklingLengthBelowTheSupportsLeastIsNamed) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.TributaryWidth = "1000";
  e.SpanLength = "7300";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 3);
  dc.BucklingLength = 7300;
  dc.NG = 50;
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 0, 0.5, 0};
  dc.DistributedLoads[2] = {7300, 0, 0.5, 0};
  AnalysisResults r;
  RunAnalysis(dc, r);
  for (const DesignChoices& choices : {Choice("Valssattu palkki HEA", 0, 200), Choice("Liimapuu GL30c", 140, 360)}) {
    const DesignOutcome o = DesignRun(dc, r, choices, nullptr);
    ASSERT_TRUE(o.ran) << choices.Material;
    EXPECT_EQ(o.reportBlock.rfind("Nurjahduspituus 7300 mm on pienempi kuin mastopilarin 2·L = 14600 mm\r\n", 0), 0u)
        << o.reportBlock;
  }
  dc.OutputLanguage = "englanti";
  const DesignOutcome english = DesignRun(dc, r, Choice("Liimapuu GL30c", 140, 360), nullptr);
  EXPECT_EQ(english.reportBlock.rfind("Buckling length 7300 mm is shorter than the mast column's 2·L = 14600 mm\r\n", 0),
            0u);
  DesignCase pinned = WindColumn(50);
  ChooseSupportType(pinned, 1);
  RunAnalysis(pinned, r);
  const DesignOutcome o = DesignRun(pinned, r, Choice("Liimapuu GL30c", 140, 360), nullptr);
  ASSERT_TRUE(o.ran);
  EXPECT_EQ(o.reportBlock.find("Nurjahduspituus"), std::string::npos) << o.reportBlock;
}

// The fire choices go into the case's fields (its file keeps them) and
// come back; a choice without a check leaves none, nor a stray board.
TEST(DesignRun, FireChoicesKeptInTheCase) {
  FireChoices f;
  f.requiredMinutes = 60;
  f.exposedSides = 4;
  f.board = BoardType::F;
  f.boardThickness = 15;
  f.boardFailureTime = 40;
  DesignCase dc = NewDesignCase();
  KeepFireChoices(dc, f);
  EXPECT_EQ(dc.FireMinutes, 60);
  EXPECT_EQ(dc.FireBoard, 3);
  const FireChoices back = FireChoicesOfCase(dc);
  EXPECT_EQ(back.requiredMinutes, 60);
  EXPECT_EQ(back.exposedSides, 4);
  EXPECT_EQ(back.board, BoardType::F);
  EXPECT_EQ(back.boardThickness, 15);
  EXPECT_EQ(back.boardFailureTime, 40);
  f.requiredMinutes = 0;
  KeepFireChoices(dc, f);
  EXPECT_EQ(dc.FireMinutes, 0);
  EXPECT_EQ(dc.FireBoard, 0);
  EXPECT_EQ(dc.FireBoardMm, 0);
  EXPECT_EQ(dc.FireBoardTf, 0);
}

// Choices no check can use are refused, not run.
TEST(DesignRun, UnusableFireChoicesAreRefused) {
  DesignCase dc = test::LoadedBeam();
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices c = Choice("Liimapuu GL30c", 140, 360);
  c.fire.requiredMinutes = 50;
  const DesignOutcome o = DesignRun(dc, r, c, nullptr);
  EXPECT_FALSE(o.ran);
  ASSERT_FALSE(o.messages.empty());
  EXPECT_EQ(o.messages.back().text, "Palotarkastelun valinnat eivät kelpaa.");
  EXPECT_NE(o.CheckVerdict, "ok");
}

// A steel member with R is checked in fire: no notice that it is not, and
// the fire check stands in the outcome. gk = 2 kN/m on 6 m gives Mfi = 9 kNm
// (G at 1.0) against 1.35·9 = 12.15 kNm cold: ηfi = 1/1.35 = 0.74.
TEST(DesignRun, SteelWithFireIsChecked) {
  DesignCase dc = test::LoadedBeam();
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices c = Choice("Valssattu palkki IPE", 0, 200);
  c.fire.requiredMinutes = 30;
  const DesignOutcome o = DesignRun(dc, r, c, nullptr);
  ASSERT_TRUE(o.ran);
  EXPECT_TRUE(o.fire.checked);
  EXPECT_TRUE(o.fire.steel);
  EXPECT_NEAR(o.fire.etaFi, 1 / 1.35, 0.005);
  for (const Message& m : o.messages) EXPECT_EQ(m.text.find("palotarkastelua ei"), std::string::npos) << m.text;
}

// The product is kept in the case with the other fire choices, and back.
TEST(DesignRun, SteelProtectionKeptInTheCase) {
  FireChoices f;
  f.requiredMinutes = 60;
  f.protection = {SteelProtectionKind::Spray, 0.12, 1200, 310, 25};
  DesignCase dc = test::LoadedBeam();
  KeepFireChoices(dc, f);
  EXPECT_EQ(dc.FireProtection, 2);
  const FireChoices back = FireChoicesOfCase(dc);
  EXPECT_EQ(back.protection.kind, SteelProtectionKind::Spray);
  EXPECT_EQ(back.protection.lambdaP, 0.12);
  EXPECT_EQ(back.protection.cp, 1200);
  EXPECT_EQ(back.protection.rhoP, 310);
  EXPECT_EQ(back.protection.thickness, 25);
  f.requiredMinutes = 0;  // no fire check: nothing of the product is kept
  KeepFireChoices(dc, f);
  EXPECT_EQ(dc.FireProtection, 0);
  EXPECT_EQ(dc.FireLambdaP, 0);
  EXPECT_EQ(dc.FireProtectionMm, 0);
}

}  // namespace
}  // namespace tolver
