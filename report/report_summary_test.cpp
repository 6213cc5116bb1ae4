// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_summary.h"

#include <gtest/gtest.h>

#include <limits>

#include <tuple>

#include "analysis/analysis_driver.h"
#include "model/consequence_class.h"
#include "model/geometry.h"
#include "report/calculation_report.h"

namespace tolver {
namespace {

// A report of two checks, bending over its resistance and shear within it.
CalculationReport TwoChecks(double bending, double shear) {
  CalculationReport r;
  ReportSection s;
  for (const auto& [title, clause, u] : {std::tuple{"Taivutus", "EN 1995-1-1 6.1.6 (6.11)", bending},
                                         std::tuple{"Leikkaus", "EN 1995-1-1 6.1.7 (6.13)", shear}}) {
    ReportItem i;
    i.kind = ReportItem::Kind::Check;
    i.check.title = title;
    i.check.clause = clause;
    i.check.utilisation = u;
    s.items.push_back(i);
  }
  r.sections.push_back(s);
  return r;
}

DesignOutcome Outcome(double u, const char* verdict) {
  DesignOutcome o;
  o.ran = true;
  o.GoverningUtilisation = u;
  o.CheckVerdict = verdict;
  o.GoverningCheck = {"taivutus", "bending"};
  return o;
}

std::string Field(const ReportSummary& s, const std::string& label) {
  for (const ReportField& f : s.fields)
    if (f.label == label) return f.value;
  return "<none>";
}

TEST(ReportSummary, FailingChecksAreListedWithTheirClauses) {
  const ReportSummary s = SummaryOf(TwoChecks(1.124, 0.5), Outcome(1.124, "yli"), "115 x 405 mm", "liimapuu GL30c");
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(Field(s, "Poikkileikkaus"), "115 x 405 mm");
  EXPECT_EQ(Field(s, "Materiaali"), "liimapuu GL30c");
  EXPECT_EQ(Field(s, "Määräävä tarkastelu"), "taivutus");
  EXPECT_EQ(Field(s, "Käyttöaste KA"), "1.12");
  EXPECT_EQ(Field(s, "Tulos"), "EI RIITÄ");
  EXPECT_EQ(s.failingHead, "Ylittyvät tarkastelut:");
  ASSERT_EQ(s.failing.size(), 1u);
  EXPECT_EQ(s.failing[0], "Taivutus, EN 1995-1-1 6.1.6 (6.11): KA = 1.12");
}

// Exactly 1.00 passes; a utilisation that is no number fails and says so.
TEST(ReportSummary, EdgeValues) {
  const ReportSummary pass = SummaryOf(TwoChecks(1.0, 0.3), Outcome(1.0, "ok"), "HEA 200", "S355");
  EXPECT_TRUE(pass.ok);
  EXPECT_EQ(Field(pass, "Tulos"), "OK");
  EXPECT_TRUE(pass.failing.empty());
  EXPECT_EQ(pass.failingHead, "");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  CalculationReport english = TwoChecks(0.2, nan);
  english.english = true;
  const ReportSummary none = SummaryOf(english, Outcome(nan, "yli"), "HEA 200", "S355");
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(Field(none, "Utilisation UR"), "not computable");
  EXPECT_EQ(Field(none, "Result"), "NOT ADEQUATE");
  ASSERT_EQ(none.failing.size(), 1u);
  EXPECT_EQ(none.failing[0], "Leikkaus, EN 1995-1-1 6.1.7 (6.13): UR = not computable");
  EXPECT_EQ(none.failingHead, "Checks not satisfied:");
}

TEST(ReportTitleBlock, FieldsOfTheProjectTheMemberAndTheDesigner) {
  DesignCase dc = NewDesignCase();
  dc.MemberId = " Pilarin (palkin) tunnus: LP1 ";
  dc.DesignerName = "Laskennan suoritti: M. Insinööri";
  dc.Project = {"Koulu", "B-osa", "AA", "T. Tarkastaja", "B", "13.12.2026"};
  const ReportTitleBlock t = TitleBlockOf(dc, false);
  std::string joined;
  for (const ReportField& f : t.fields) joined += f.label + "=" + f.value + ";";
  EXPECT_EQ(joined,
            "Hanke=Koulu;Kohde / rakennusosa=B-osa;Rakenneosan tunnus=LP1;Suunnittelija=M. Insinööri;"
            "Pätevyys=AA;Tarkastaja=T. Tarkastaja;Muutos / päiväys=B / 13.12.2026;");
  EXPECT_EQ(t.signature, "Allekirjoitus");
  dc.Project = {};
  dc.Project.RevisionDate = "1.1.2027";
  EXPECT_EQ(TitleBlockOf(dc, true).fields.back().label, "Revision / date");
  EXPECT_EQ(TitleBlockOf(dc, true).fields.back().value, "1.1.2027");
}

// A glulam beam far too small: GL30c 42 x 200 over 5400 mm with g = 3 and
// q = 4.5 kN/m (snow, medium-term, service class 2). By hand:
// Md = (1.15·3 + 1.5·4.5)·5.4²/8 = 37.18 kNm, W = 42·200²/6 = 280000 mm³,
// σ = 132.8 N/mm²; fm,d = 30·kh·kmod/γM = 30·1.1·0.8/1.25 = 21.12 N/mm²
// (kh = min((600/200)^0.1, 1.1), γM of glulam 1.25), KA = 6.29: bending
// fails and is listed.
TEST(ReportSummary, DesignRunThatFailsListsTheBending) {
  DesignCase dc = NewDesignCase();
  MemberEntries e;
  e.SpanLength = "5400";
  e.TributaryWidth = "3000";
  ConfirmGeometry(dc, e);
  ChooseSupportType(dc, 1);
  SetCategory(dc, SlotId::Qk1, "Lumikuorma sk<2.75 kN/m2");
  dc.DistLoadCount = 2;
  dc.DistributedLoads[1] = {0, 1.0, 1.5, 0};
  dc.DistributedLoads[2] = {5400, 1.0, 1.5, 0};
  AnalysisResults r;
  RunAnalysis(dc, r);
  DesignChoices c;
  c.Material = "Liimapuu GL30c";
  c.Width = 42;
  c.GivenHeight = 200;
  DesignDetails details;
  const DesignOutcome o = DesignRun(dc, r, c, &details);
  const CalculationReport report = BuildCalculationReport(dc, r, o, details);
  const ReportSummary& s = report.summary;
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(Field(s, "Tulos"), "EI RIITÄ");
  EXPECT_EQ(Field(s, "Poikkileikkaus"), "42 x 200 mm");
  EXPECT_EQ(Field(s, "Materiaali"), "liimapuu GL30c");
  bool bending = false;
  for (const std::string& f : s.failing)
    if (f == "Taivutus, EN 1995-1-1 6.1.6 (6.11): KA = 6.29") bending = true;
  EXPECT_TRUE(bending) << PlainText(report);
  const std::string text = PlainText(report);
  EXPECT_LT(text.find("Hanke: "), text.find("Laskelma: "));
  EXPECT_LT(text.find("Laskelma: "), text.find("Tulos: EI RIITÄ"));
}

}  // namespace
}  // namespace tolver
