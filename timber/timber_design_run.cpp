#include "timber/timber_design_run.h"

namespace tolver {

DesignOutcome RunTimberDesign(DesignCase& /*dc*/, const AnalysisResults& /*results*/,
                              const DesignChoices& /*choices*/, const std::string& code) {
  DesignOutcome outcome;
  outcome.SectionCode = code;
  return outcome;
}

}  // namespace tolver
