// SPDX-License-Identifier: GPL-3.0-or-later
// The timber path of a design run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/results.h"
#include "member/design_choices.h"
#include "member/design_outcome.h"
#include "member/fire_verdict.h"
#include "model/design_case.h"
#include "timber/bracing_forces.h"
#include "timber/fire_check.h"
#include "timber/section_search.h"
#include "timber/timber_drawings.h"
#include "timber/timber_report.h"

namespace tolver {

extern const std::string_view kKertoQHeightMessage;
extern const std::string_view kNoWidthMessage;

// Everything a timber run found, for the windows, the printout and the
// command-line tool.
struct TimberDesignDetails {
  TimberDesignValues values;
  SectionCheck check;      // the final pass
  SearchResult search;     // the steps of the search (none with a given height)
  BracingResult bracing;
  std::string kcrListText;  // "kcr=0.67" or "kcr=1.00"
  // The governing pattern in the moment diagram, drawn with moment scale 1
  // (y = −M in N·mm); none for beams, Statics and known forces.
  int drawnClass = -1;
  int drawnPattern = 0;
  std::vector<DrawLine> governingPattern;
  bool hasBucklingDiagram = false;  // columns
  Drawing bucklingDiagram;
  TwoColumnListing information;
  // The fire check of the final section, when R was asked.
  std::shared_ptr<const TimberFireContext> fire;
  TimberFireResult fireResult;
};

// Designs the timber section of `code` (one of the nine timber codes) with
// the window's choices: the given height, or the search of the smallest
// passing height; the final pass, bracing, deflections and report block.
DesignOutcome RunTimberDesign(DesignCase& dc, const AnalysisResults& results,
                              const DesignChoices& choices, const std::string& code,
                              TimberDesignDetails* details = nullptr);

}  // namespace tolver
