// SPDX-License-Identifier: GPL-3.0-or-later
// "tolver-cli package": the printout, the calculation report and the project
// file for handing in, in one folder or as one PDF file.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/print_command.h"

namespace tolver::cli {

struct PackageOptions {
  PrintOptions print;  // the design options, the language and the title block (pdf unused)
  std::string out;     // a folder, or a file ending in ".pdf"
};

// The names written into the folder for the project file `file`
// ("palkki.TVR"): "palkki-tuloste.pdf", "palkki-laskelma.pdf" and the file's
// own name.
struct PackageNames {
  std::string printout, report, project;
};
PackageNames PackageNamesOf(const std::string& file);

// Whether `out` names one PDF file (it ends in ".pdf" in any case).
bool IsPdfTarget(const std::string& out);

// Analyses and designs the file as "report" does; into a folder (made when
// missing) the printout, the report and a copy of the project file, or into
// one PDF the printout's pages followed by the report's. A report that cannot
// be made (Statics, no design) writes nothing (kExitFailure).
int RunPackageCommand(const PackageOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tolver::cli
