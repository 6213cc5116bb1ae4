// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry point of the structural analysis.
#pragma once

#include "analysis/results.h"
#include "model/design_case.h"

namespace tolver {

extern const std::string_view kCompressionOnlyWarning;
extern const std::string_view kSameCategoryAnalysisWarning;

// Builds the stations, solves the load groups, forms the deflection
// components and the combination runs. Replaces all results in `results`
// (whose storage is reused) and writes the status fields of the design case.
// `selfWeight` (N/mm = kN/m) is the member's own weight, a permanent load
// beside G (beams) or NG (columns); 0 leaves it out.
void RunAnalysis(DesignCase& dc, AnalysisResults& results, double selfWeight = 0);

}  // namespace tolver
