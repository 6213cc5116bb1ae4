// SPDX-License-Identifier: GPL-3.0-or-later
// The own weight line and the reaction tables of the calculation report.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_driver.h"
#include "design/design_run.h"
#include "model/consequence_class.h"
#include "model/geometry.h"
#include "report/calculation_report.h"

namespace tolver {
namespace {

DesignCase Member(int option, const char* length) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.SpanLength = length;
  e.TributaryWidth = "1000";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, option);
  return dc;
}

std::string ReportText(DesignCase dc, const DesignChoices& c) {
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignDetails details;
  const DesignOutcome o = DesignRun(dc, r, c, &details);
  return PlainText(BuildCalculationReport(dc, r, o, details));
}

DesignChoices Timber(const char* material, double b, double h, bool selfWeight) {
  DesignChoices c;
  c.Material = material;
  c.Width = b;
  c.GivenHeight = h;
  c.LateralSupportCount = 3;
  c.SelfWeight = selfWeight;
  return c;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Pinned 6 m, gk 2 kN/m, Qk1 10 kN (category A) at 2 m; C24 50 x 200 weighs
// 420·0.05·0.2 = 4.2 kg/m, g = 0.041202 kN/m, 0.123606 kN at each end.
// All loads: R1 = 1.15·(6 + 0.1236) + 1.5·6.6667 = 17.04, R2 = 7.0421 + 5 =
// 12.04, both down to 0.9·6.1236 = 5.51 kN.
TEST(ReactionsReport, BeamOwnWeightAndReactions) {
  DesignCase dc = Member(1, "6000");
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 2, 0, 0};
  dc.DistributedLoads[2] = {6000, 2, 0, 0};
  dc.PointLoads[++dc.PointLoadCount] = {2000, 0, 10, 0};
  SetCategory(dc, SlotId::Qk1, "Luokka A:asuintilat");
  const std::string on = ReportText(dc, Timber("Sahatavarapalkki C24", 50, 200, true));
  EXPECT_TRUE(Has(on, "Oma paino pysyvänä kuormana (poikittain gk:n mukana): ρmean = 420 kg/m³ "
                      "(EN 338:2016 taulukko 1), m = ρmean·b·h = 4.2 kg/m; g = m·9.81 m/s² = 0.0412 kN/m"))
      << on;
  EXPECT_TRUE(Has(on, "Kuorma | R1 [kN] | R2 [kN]\ngk/Gk | 6.00 | 6.00\noma paino | 0.12 | 0.12\n"
                      "qk1/Qk1 | 6.67 | 3.33\n"));
  EXPECT_TRUE(Has(on, "kaikki kuormat | 17.04 / 5.51 | 12.04 / 5.51\n"));
  const std::string off = ReportText(dc, Timber("Sahatavarapalkki C24", 50, 200, false));
  EXPECT_TRUE(Has(off, "Oma paino: ei otettu huomioon.\n"));
  EXPECT_FALSE(Has(off, "oma paino |"));
}

// The mast column of analysis/support_reactions_test.cpp: NG 20 kN at 50 mm,
// NG2 30 kN at 200 mm, Qk1 2 kN at the 3 m top. Base: qk1 V 2, M −6 kNm;
// NG M −1 kNm, N 20 kN; NG2 M −6 kNm, N 30 kN.
TEST(ReactionsReport, MastColumnBase) {
  DesignCase dc = Member(3, "3000");
  dc.NG = 20, dc.E1 = 50, dc.NG2 = 30, dc.E2 = 200, dc.BracketX = 1000;
  dc.PointLoads[++dc.PointLoadCount] = {3000, 0, 2, 0};
  SetCategory(dc, SlotId::Qk1, "Rakennusten tuulikuormat");
  const std::string text = ReportText(dc, Timber("Liimapuu GL30c", 140, 270, false));
  EXPECT_TRUE(Has(text, "Kuorma | R1 [kN] | M1 [kNm] | N,ala [kN]\nqk1/Qk1 | 2.00 | -6.00 | 0.00\n"
                        "NG | 0.00 | -1.00 | 20.00\nNG2 | 0.00 | -6.00 | 30.00\n"))
      << text;
  // All loads: V 1.5·2 / 0, M 0.9·(−7) / 1.15·(−7) + 1.5·(−6), N 1.35·50 / 0.9·50.
  EXPECT_TRUE(Has(text, "kaikki kuormat | 3.00 / 0.00 | -6.30 / -17.05 | 67.50 / 45.00\n"));
}

}  // namespace
}  // namespace tolver
