// "tolver-cli print": analyses (and designs) a project file and writes the
// graphical printout as a PDF file.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/design_command.h"

namespace tolver::cli {

struct PrintOptions {
  DesignOptions design;
  std::string pdf;       // the file written
  bool english = false;  // OutputLanguage "englanti"
};

int RunPrintCommand(const PrintOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tolver::cli
