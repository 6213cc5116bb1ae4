// The steel paths of a design run.
#pragma once

#include <string>

#include "analysis/results.h"
#include "design/design_choices.h"
#include "design/design_outcome.h"
#include "model/design_case.h"

namespace tolver {

DesignOutcome RunSteelDesign(DesignCase& dc, const AnalysisResults& results,
                              const DesignChoices& choices, const std::string& code);

}  // namespace tolver
