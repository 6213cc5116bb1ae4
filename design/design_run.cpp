#include "design/design_run.h"

#include "design/section_codes.h"
#include "steel/steel_design_run.h"
#include "timber/timber_design_run.h"

namespace tolver {

DesignOutcome DesignRun(DesignCase& dc, const AnalysisResults& results,
                        const DesignChoices& choices) {
  const std::string code = SectionCodeOf(choices.Material);
  dc.DesignCodeName = "Eurokoodi";
  dc.MaterialSelection = choices.Material;
  dc.LateralSupportCount = static_cast<std::int16_t>(choices.LateralSupportCount);
  if (IsTimberCode(code)) return RunTimberDesign(dc, results, choices, code);
  if (IsRolledCode(code) || IsTubeCode(code)) return RunSteelDesign(dc, results, choices, code);
  DesignOutcome nothing;
  nothing.SectionCode = code;
  return nothing;
}

}  // namespace tolver
