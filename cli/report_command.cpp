#include "cli/report_command.h"

#include <QGuiApplication>
#include <memory>
#include <ostream>

#include "design/design_run.h"
#include "design/section_codes.h"
#include "print/report_printout.h"

namespace tolver::cli {
namespace {

// The report needs a GUI application for its fonts; without a display it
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

}  // namespace

int RunReportCommand(const PrintOptions& o, std::ostream& out, std::ostream& err) {
  DesignCase dc;
  AnalysisResults results;
  Messages messages;
  const int status = AnalyseFile(o.design.analysis, dc, results, messages, err);
  for (const Message& m : messages) out << m.text << "\n";
  if (status != kExitOk) return status;
  if (o.english) dc.OutputLanguage = "englanti";
  DesignOutcome outcome;
  DesignDetails details;
  if (!dc.IsStatics()) {
    const DesignChoices choices = ChoicesFor(o.design, dc);
    const std::string code = SectionCodeOf(choices.Material);
    if (!IsTimberCode(code) && !IsRolledCode(code) && !IsTubeCode(code)) {
      err << "tolver-cli: Palkkivalinta ei kelvollinen. valitse uudelleen. (" << choices.Material << ")\n";
      return o.design.material ? kExitUsage : kExitFailure;
    }
    if (!CheckWidthOption(o.design, code, err)) return kExitUsage;
    outcome = DesignRun(dc, results, choices, &details);
    for (const Message& m : outcome.messages) out << m.text << "\n";
  }
  const auto app = EnsureGuiApplication();
  ReportPrintInput in;
  in.dc = &dc;
  in.results = &results;
  in.outcome = &outcome;
  in.details = &details;
  QString error;
  if (!PrintReportToPdf(QString::fromStdString(o.pdf), in, &error)) {
    err << "tolver-cli: " << error.toStdString() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace tolver::cli
