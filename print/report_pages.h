// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report laid out on A4 pages as data: the header on every
// page (member, designer, date, page n/m), the sections with their lines,
// tables and checks, and the figures drawn with the drawings of the
// one-page printout.
#pragma once

#include <string>
#include <vector>

#include "analysis/results.h"
#include "model/design_case.h"
#include "print/figure.h"
#include "report/calculation_report.h"

namespace tolver {

struct ReportLayoutInput {
  const DesignCase* dc = nullptr;
  const AnalysisResults* results = nullptr;
  const CalculationReport* report = nullptr;
  std::string dateText;  // "dd.mm.yyyy"
  std::string version;
};

// The pages of a report that is not refused (none for a refused one).
std::vector<Figure> ComposeReport(const ReportLayoutInput& in, const TextMeasure& m);

}  // namespace tolver
