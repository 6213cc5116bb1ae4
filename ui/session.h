// What every window works on: the one design case, the analysis results
// beside it and the dialogs. The application object owns them.
#pragma once

#include <string>

#include "analysis/results.h"
#include "dialogs.h"
#include "model/design_case.h"

struct Session {
  tolver::DesignCase& dc;
  tolver::AnalysisResults& results;
  Dialogs& dialogs;
  // The text of the design window's Tulruutu: emptied by each analysis,
  // appended by each design run.
  std::string& resultsText;
};
