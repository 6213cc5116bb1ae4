// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_parts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "analysis/combinations.h"
#include "analysis/pattern_description.h"
#include "model/numbers.h"

namespace tolver::report {

void Writer::Section(std::string title) { r_.sections.push_back({std::move(title), {}}); }

ReportSection& Writer::Current() {
  if (r_.sections.empty()) Section("");
  return r_.sections.back();
}

void Writer::Line(std::string text, bool bold) {
  ReportItem item;
  item.text = std::move(text);
  item.bold = bold;
  Current().items.push_back(std::move(item));
}

void Writer::Table(ReportTable table) {
  ReportItem item;
  item.kind = ReportItem::Kind::Table;
  item.table = std::move(table);
  Current().items.push_back(std::move(item));
}

void Writer::Figure(ReportFigure figure) {
  ReportItem item;
  item.kind = ReportItem::Kind::Figure;
  item.figure = figure;
  Current().items.push_back(std::move(item));
}

void Writer::Check(ReportCheck check) {
  ReportItem item;
  item.kind = ReportItem::Kind::Check;
  item.check = std::move(check);
  Current().items.push_back(std::move(item));
}

std::string Fx(double x, int decimals) { return FormatFixed(x, decimals); }

// Stored values such as 0.8, 10800 or a single-precision table value as they
// were given (seven significant digits at most).
std::string Gn(double x) { return FormatGeneral(x, 7); }

std::string Q(double x, int decimals, std::string_view unit) {
  return FormatFixed(x, decimals) + " " + std::string(unit);
}

std::string UtilisationLine(double u, bool english) {
  const bool ok = std::isfinite(u) && u <= 1;
  return std::string(english ? "UR = " : "KA = ") + FormatFixed(u, 2) + (ok ? " ≤ 1.00: OK" : " > 1.00: ") +
         (ok ? "" : (english ? "NOT ADEQUATE" : "EI RIITÄ"));
}

std::string ClassName(int classIndex, bool english) {
  if (classIndex < 0 || classIndex >= kDurationClassCount) return english ? "all loads" : "kaikki kuormat";
  const auto c = static_cast<DurationClass>(classIndex);
  if (english) {
    std::string name(EnglishDurationText(c));
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name + " (" + ClassPrefix(classIndex, true) + ")";
  }
  return std::string(DurationText(c)) + " (" + ClassPrefix(classIndex, false) + ")";
}

std::string ClassPrefix(int classIndex, bool english) {
  static const char* const kFinnish[] = {"PY", "PI", "KP", "LY", "HE"};
  static const char* const kEnglish[] = {"PE", "LT", "MT", "ST", "IN"};
  if (classIndex < 0 || classIndex >= kDurationClassCount) return "S";
  return english ? kEnglish[classIndex] : kFinnish[classIndex];
}

double StationX(const AnalysisResults& r, int j) {
  return j >= 0 && j < static_cast<int>(r.layout.x.size()) ? r.layout.x[static_cast<std::size_t>(j)] : 0.0;
}

namespace {

// A station's x to the mm; the stations just inside the member's ends (they
// catch the support's shear) read as the ends.
std::string XText(double x, double length) {
  if (x < 1) x = 0;
  if (length > 0 && std::fabs(x - length) < 1) x = length;
  return "x = " + FormatGeneral(RoundTo(x, 0)) + " mm";
}

InclusionFlags TakingPart(const DesignCase& dc, int classIndex) {
  RunKind kind;
  if (classIndex >= 0 && classIndex < kDurationClassCount)
    kind.durationClass = static_cast<DurationClass>(classIndex);
  else
    kind.allLoads = true;
  return RunInclusion(dc, kind);
}

}  // namespace

std::string CombinationSentence(const DesignCase& dc, const AnalysisResults& r, int classIndex,
                                const PatternPoint& at, bool english) {
  if (dc.Known.Mode)
    return std::string(english ? "Design forces given directly, load-duration class "
                               : "Mitoitusvoimat annettu suoraan, aikaluokka ") +
           ClassName(classIndex, english) + ".";
  if (!at.found()) return "";
  const std::string head = english ? "Governing combination no. " + std::to_string(at.p) + ", " +
                                         (classIndex == kAllLoads ? "all loads"
                                                                  : ClassName(classIndex, true) + " load-duration class")
                                   : "Määräävä yhdistelmä n:o " + std::to_string(at.p) + ", " +
                                         (classIndex == kAllLoads ? "kaikki kuormat"
                                                                  : "aikaluokka " + ClassName(classIndex, false));
  const PatternDescription d = DescribePattern(at.p);
  const InclusionFlags part = TakingPart(dc, classIndex);
  const std::string expression = PatternExpression(d, dc, part, r.selfWeight > 0);
  return head + ", " + XText(StationX(r, at.j), dc.MemberLength) + ": " +
         PatternSentence(d, dc, english, part) +
         (expression.empty() ? "" : (english ? " Combination: " : " Yhdistelmä: ") + expression + ".");
}

std::string DeflectionCombinationSentence(const DesignCase& dc, const AnalysisResults& r,
                                          DeflectionRun run, bool english) {
  const DeflectionEnvelope& e = r.deflectionEnvelopes[static_cast<int>(run)];
  const std::size_t n = std::min({e.wmax.size(), e.wmin.size(), e.pmax.size(), e.pmin.size()});
  // The first station of the largest |w|, as the check scans them.
  double largest = 0;
  int j = 0, p = 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (std::fabs(e.wmax[k]) > largest) largest = std::fabs(e.wmax[k]), j = static_cast<int>(k), p = e.pmax[k];
    if (std::fabs(e.wmin[k]) > largest) largest = std::fabs(e.wmin[k]), j = static_cast<int>(k), p = e.pmin[k];
  }
  if (p == 0) return "";
  const bool instant = run == DeflectionRun::pinst;
  const std::string factor = instant ? "ψ0" : run == DeflectionRun::ptavall ? "ψ2" : "ψ0 + kdef·ψ2";
  std::string head;
  if (instant)
    head = english ? "Characteristic combination (EN 1990 6.14b) no. "
                   : "Ominaisyhdistelmä (EN 1990 6.14b) n:o ";
  else
    head = english ? "Final deflection (EN 1995-1-1 2.3.2.2), combination no. "
                   : "Lopullinen taipuma (EN 1995-1-1 2.3.2.2), yhdistelmä n:o ";
  return head + std::to_string(p) + ", " + XText(StationX(r, j), dc.MemberLength) + ": " +
         ServiceabilitySentence(DescribePattern(p), dc, english, factor);
}

}  // namespace tolver::report
