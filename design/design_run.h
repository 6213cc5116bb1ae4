// SPDX-License-Identifier: GPL-3.0-or-later
// One press of "&LASKE" in the design window.
#pragma once

#include <memory>

#include "analysis/results.h"
#include "design/self_weight.h"
#include "member/design_choices.h"
#include "member/design_outcome.h"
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
  // The own weight of the final section, and the analysis that carried it
  // (the run designs with it instead of the results it was given); none
  // when the choice is off.
  SelfWeight selfWeight;
  std::shared_ptr<const AnalysisResults> analysis;
  // The results the run designed with.
  const AnalysisResults& Used(const AnalysisResults& given) const { return analysis ? *analysis : given; }
};

extern const std::string_view kNonFiniteResultMessage;

// The choices of a run kept in the design case, so that its file carries
// them: material, lateral supports, service class, leading duration class,
// deflection limit, support length, steel fy, the members side by side and
// the floor and lateral-torsional buckling choices.
void KeepDesignChoices(DesignCase& dc, const DesignChoices& choices);
// The fire choices kept in the design case (its file carries them), and
// back. A design run leaves them as they are: the caller keeps the choices
// it shows.
void KeepFireChoices(DesignCase& dc, const FireChoices& choices);
// The floor and lateral-torsional buckling choices stored in the case.
void TakeFloorAndLtbChoices(const DesignCase& dc, DesignChoices& choices);
FireChoices FireChoicesOfCase(const DesignCase& dc);
// After a run that searched the height ("?"): the section found; after a run
// on a given height: none.
void KeepFoundSection(DesignCase& dc, const DesignChoices& choices, const DesignOutcome& o);

// Reads the choices into the design case, dispatches to the timber or steel
// design of the section code and returns the verdict and the report block.
// With the own weight chosen the run analyses the case again with the
// weight of its section, and again with that of the section found, until
// the section carries its own weight (the weight grows with the section, so
// the first such section of the search is the one found).
// Needs the analysis of the current design case. Forces or results that are
// not finite stop the run with a message, the verdict "yli" and no report;
// a case whose forces are all 0 is refused without a verdict.
DesignOutcome DesignRun(DesignCase& dc, const AnalysisResults& results,
                        const DesignChoices& choices, DesignDetails* details = nullptr);

}  // namespace tolver
