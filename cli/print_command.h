// SPDX-License-Identifier: GPL-3.0-or-later
// "tolver-cli print": analyses (and designs) a project file and writes the
// graphical printout as a PDF file.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/design_command.h"

namespace tolver::cli {

// The title block's texts given on the command line; each replaces the
// file's own (the member ID and the designer those of its first line).
struct TitleBlockOptions {
  std::optional<std::string> project, site, memberId, designer, qualification, checker, revision,
      revisionDate;
};

// Sets the given texts into the case.
void ApplyTitleBlockOptions(const TitleBlockOptions& o, DesignCase& dc);

struct PrintOptions {
  DesignOptions design;
  TitleBlockOptions titleBlock;
  std::string pdf;       // the file written
  bool english = false;  // OutputLanguage "englanti"
};

// What "print" and "report" do first: a --pdf naming the project file or
// an existing file that is not a PDF refused (kExitFailure, as a PDF that
// cannot be written), the file analysed as "analyse" does,
// its messages on out, and the output language of --english. kExitOk or
// the exit status of the refusal.
int AnalyseForDocument(const PrintOptions& options, DesignCase& dc, AnalysisResults& results,
                       std::ostream& out, std::ostream& err);

int RunPrintCommand(const PrintOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tolver::cli
