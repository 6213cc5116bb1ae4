// One press of "&LASKE" in the design window.
#pragma once

#include "analysis/results.h"
#include "design/design_choices.h"
#include "design/design_outcome.h"
#include "model/design_case.h"

namespace tolver {

// Reads the choices into the design case, dispatches to the timber or steel
// design of the section code and returns the verdict and the report block.
// Needs the analysis of the current design case.
DesignOutcome DesignRun(DesignCase& dc, const AnalysisResults& results,
                        const DesignChoices& choices);

}  // namespace tolver
