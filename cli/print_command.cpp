// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_command.h"

#include <memory>
#include <ostream>

#include "cli/gui_application.h"
#include "design/design_run.h"
#include "io/system_error_text.h"
#include "member/section_codes.h"
#include "print/pdf_file.h"
#include "print/printout.h"

namespace tolver::cli {
namespace {

bool WantsDesign(const PrintOptions& o, const DesignCase& dc) {
  return o.design.material.has_value() || !dc.MaterialSelection.empty();
}

}  // namespace

void ApplyTitleBlockOptions(const TitleBlockOptions& o, DesignCase& dc) {
  const auto set = [](const std::optional<std::string>& given, std::string& field) {
    if (given) field = *given;
  };
  set(o.project, dc.Project.Project);
  set(o.site, dc.Project.Site);
  set(o.memberId, dc.MemberId);
  set(o.designer, dc.DesignerName);
  set(o.qualification, dc.Project.Qualification);
  set(o.checker, dc.Project.Checker);
  set(o.revision, dc.Project.Revision);
  set(o.revisionDate, dc.Project.RevisionDate);
}

int AnalyseForDocument(const PrintOptions& o, DesignCase& dc, AnalysisResults& results,
                       std::ostream& out, std::ostream& err) {
  if (const std::string refusal = PdfTargetRefusal(o.pdf, o.design.analysis.file); !refusal.empty()) {
    err << "tolver-cli: " << FinnishSystemText(refusal) << "\n";
    return kExitFailure;
  }
  Messages messages;
  const int status = AnalyseFile(o.design.analysis, dc, results, messages, err);
  for (const Message& m : messages) out << m.text << "\n";
  if (status == kExitOk && o.english) dc.OutputLanguage = "englanti";
  if (status == kExitOk) ApplyTitleBlockOptions(o.titleBlock, dc);
  return status;
}

int RunPrintCommand(const PrintOptions& o, std::ostream& out, std::ostream& err) {
  DesignCase dc;
  AnalysisResults results;
  if (const int status = AnalyseForDocument(o, dc, results, out, err); status != kExitOk)
    return status;
  PrintInput in;
  in.dc = &dc;
  in.results = &results;
  DesignOutcome outcome;
  if (WantsDesign(o, dc) && dc.IsStatics()) {
    out << "Ei mitoitusta tällä tavoin lasketuille voimasuureille!\n";
  } else if (WantsDesign(o, dc)) {
    const DesignChoices choices = ChoicesFor(o.design, dc);
    if (const int refused = CheckDesignChoices(o.design, choices, err); refused != kExitOk)
      return refused;
    outcome = DesignRun(dc, results, choices);
    for (const Message& m : outcome.messages) out << m.text << "\n";
    in.designDone = outcome.ran;
    in.designSummary = outcome.reportBlock;
    in.materialCode = outcome.ran ? outcome.SectionCode : std::string();
    in.outcome = &outcome;
  }
  const auto app = EnsureGuiApplication();
  QString error;
  if (!PrintCalculationToPdf(QString::fromStdString(o.pdf), in, &error)) {
    err << "tolver-cli: " << FinnishSystemText(error.toStdString()) << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace tolver::cli
