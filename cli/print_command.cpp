#include "cli/print_command.h"

#include <QGuiApplication>
#include <memory>
#include <ostream>

#include "design/design_run.h"
#include "design/section_codes.h"
#include "print/printout.h"

namespace tolver::cli {
namespace {

// The printout needs a GUI application for its fonts; without a display it
// runs on the offscreen platform.
std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
  if (QGuiApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tolver-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

bool WantsDesign(const PrintOptions& o, const DesignCase& dc) {
  return o.design.material.has_value() || !dc.MaterialSelection.empty();
}

}  // namespace

int RunPrintCommand(const PrintOptions& o, std::ostream& out, std::ostream& err) {
  DesignCase dc;
  AnalysisResults results;
  Messages messages;
  const int status = AnalyseFile(o.design.analysis, dc, results, messages, err);
  for (const Message& m : messages) out << m.text << "\n";
  if (status != kExitOk) return status;
  if (o.english) dc.OutputLanguage = "englanti";
  PrintInput in;
  in.dc = &dc;
  in.results = &results;
  DesignOutcome outcome;
  if (WantsDesign(o, dc) && dc.IsStatics()) {
    out << "Ei mitoitusta tällä tavoin lasketuille voimasuureille!\n";
  } else if (WantsDesign(o, dc)) {
    const DesignChoices choices = ChoicesFor(o.design, dc);
    const std::string code = SectionCodeOf(choices.Material);
    if (!IsTimberCode(code) && !IsRolledCode(code) && !IsTubeCode(code)) {
      err << "tolver-cli: Palkkivalinta ei kelvollinen. valitse uudelleen. (" << choices.Material
          << ")\n";
      return kExitUsage;
    }
    if (!CheckWidthOption(o.design, code, err)) return kExitUsage;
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
    err << "tolver-cli: " << error.toStdString() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace tolver::cli
