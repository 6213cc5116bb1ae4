#include "design/design_run.h"

#include "design/section_codes.h"

namespace tolver {

DesignOutcome DesignRun(DesignCase& dc, const AnalysisResults& results,
                        const DesignChoices& choices, DesignDetails* details) {
  const std::string code = SectionCodeOf(choices.Material);
  dc.DesignCodeName = "Eurokoodi";
  dc.MaterialSelection = choices.Material;
  dc.LateralSupportCount = static_cast<std::int16_t>(choices.LateralSupportCount);
  if (IsTimberCode(code)) {
    if (details) details->timber = true;
    return RunTimberDesign(dc, results, choices, code, details ? &details->timberDetails : nullptr);
  }
  if (IsRolledCode(code) || IsTubeCode(code)) {
    if (details) details->steel = true;
    return RunSteelDesign(dc, results, choices, code, details ? &details->steelDetails : nullptr);
  }
  DesignOutcome nothing;
  nothing.SectionCode = code;
  return nothing;
}

}  // namespace tolver
