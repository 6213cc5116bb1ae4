// Moment-distribution coefficients of lateral-torsional buckling (C1, C2, Cm
// and the load level per pattern of the all-loads run), used by the steel checks.
#pragma once

#include <vector>

namespace tolver {

struct DesignCase;
struct AnalysisResults;

struct MomentDistribution {
  bool computed = false;
};

// Called by the analysis driver once per analysis outside the statics mode.
void ClassifyMomentDiagrams(const DesignCase& dc, AnalysisResults& results);

}  // namespace tolver
