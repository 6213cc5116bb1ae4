// SPDX-License-Identifier: GPL-3.0-or-later
// Deflections of the chosen section from the unit-stiffness envelopes.
#pragma once

#include <optional>

#include "analysis/results.h"
#include "member/design_outcome.h"

namespace tolver {

// The display truncation: two decimals below 1 mm, one above, rounded down.
double TruncateDeflection(double w);

// Timber: EI = E0,mean·b·h³/12, the shear stiffness GAs and the final
// envelope of the run of kdef (0.8, 0.6 or 2.0). Steel (kdef none): EI =
// 210000·Iy·10⁴ given by the caller, no shear, the instantaneous envelope
// serving as the final one, and the deflection line of the steel report.
SectionDeflections ComputeSectionDeflections(const AnalysisResults& r, double EI,
                                             std::optional<double> timberKdef, double GAs = 0);

// The shear stiffness G0,mean·b·h/κ of a rectangle, κ = 1.2 (N).
double RectangleShearStiffness(double Gmean, double b, double h);

// The final-deflection run of a kdef: 0.6 "kdef06", 2.0 "kdef20", else "kdef08".
DeflectionRun FinalDeflectionRun(double kdef);

// The largest |w| (mm) of a run's envelope over its stations for the
// stiffness EI, not truncated: the value the deflection limit is checked with.
// GAs > 0 adds the shear envelope station by station, w = wm + wv (an upper
// bound, equal when one load pattern governs both).
double LargestDeflection(const AnalysisResults& r, DeflectionRun run, double EI, double GAs = 0);

// EN 1995-1-1 (7.2): wnet,fin = wfin − wc, the precamber wc (mm) raising the
// member against the load where wfin has its largest magnitude.
double NetFinalDeflection(const AnalysisResults& r, DeflectionRun run, double EI, double GAs,
                          double wc);

// The deflection of the variable loads alone of the characteristic run
// "pinst": its envelope less the permanent components, which it holds at
// the factor 1 in every pattern (bending alone).
double VariableDeflection(const AnalysisResults& r, double EI);

}  // namespace tolver
