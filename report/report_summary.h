// SPDX-License-Identifier: GPL-3.0-or-later
// The title block and the summary on page 1 of the calculation report.
#pragma once

#include <string>

#include "member/design_outcome.h"
#include "model/design_case.h"
#include "report/calculation_report.h"

namespace tolver {

// The title block of the case's project fields, member ID and designer, in
// the report's language; a field not given stays empty for a hand entry.
ReportTitleBlock TitleBlockOf(const DesignCase& dc, bool english);

// The summary of the design run: `section` and `material` as the report's
// title names them, the governing check, KA and verdict from the outcome, and
// every check of the report whose utilisation exceeds 1 (or is no number).
ReportSummary SummaryOf(const CalculationReport& report, const DesignOutcome& o, const std::string& section,
                        const std::string& material);

// "0.82", or "ei laskettavissa" / "not computable" for a value that is no number.
std::string UtilisationText(double u, bool english);

}  // namespace tolver
