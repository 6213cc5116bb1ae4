// Deflections of the chosen section from the unit-stiffness envelopes.
#pragma once

#include <optional>

#include "analysis/results.h"
#include "design/design_outcome.h"

namespace tolver {

// The display truncation: two decimals below 1 mm, one above, rounded down.
double TruncateDeflection(double w);

// Timber: EI = E0,mean·b·h³/12 and the final envelope of the run of kdef
// (0.8, 0.6 or 2.0). Steel (kdef none): EI = 210000·Iy·10⁴ given by the
// caller, the instantaneous envelope serving as the final one, and the
// deflection line of the steel report.
SectionDeflections ComputeSectionDeflections(const AnalysisResults& r, double EI,
                                             std::optional<double> timberKdef);

}  // namespace tolver
