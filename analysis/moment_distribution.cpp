#include "analysis/moment_distribution.h"

#include "analysis/results.h"

namespace tolver {

// The coefficients themselves come with the steel design.
void ClassifyMomentDiagrams(const DesignCase& /*dc*/, AnalysisResults& results) {
  results.momentDistribution.computed = false;
}

}  // namespace tolver
