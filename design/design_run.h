// One press of "&LASKE" in the design window.
#pragma once

#include "analysis/results.h"
#include "design/design_choices.h"
#include "design/design_outcome.h"
#include "model/design_case.h"
#include "steel/steel_design_run.h"
#include "timber/timber_design_run.h"

namespace tolver {

// What the timber or steel path found beyond the outcome.
struct DesignDetails {
  bool timber = false;
  bool steel = false;
  TimberDesignDetails timberDetails;
  SteelDesignDetails steelDetails;
};

extern const std::string_view kNonFiniteResultMessage;

// Reads the choices into the design case, dispatches to the timber or steel
// design of the section code and returns the verdict and the report block.
// Needs the analysis of the current design case. Forces or results that are
// not finite stop the run with a message, the verdict "yli" and no report.
DesignOutcome DesignRun(DesignCase& dc, const AnalysisResults& results,
                        const DesignChoices& choices, DesignDetails* details = nullptr);

}  // namespace tolver
