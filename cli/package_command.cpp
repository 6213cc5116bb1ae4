// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/package_command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/gui_application.h"
#include "design/design_run.h"
#include "io/project_file.h"
#include "io/system_error_text.h"
#include "print/printout.h"
#include "print/report_printout.h"

namespace tolver::cli {
namespace {

namespace fs = std::filesystem;

struct Designed {
  DesignCase dc;
  AnalysisResults results;
  DesignOutcome outcome;
  DesignDetails details;
};

// The file analysed and designed; kExitOk or the status of the refusal.
int Design(const PackageOptions& o, Designed& d, std::ostream& out, std::ostream& err) {
  if (const int status = AnalyseForDocument(o.print, d.dc, d.results, out, err); status != kExitOk)
    return status;
  if (d.dc.IsStatics()) return kExitOk;  // the report refuses it
  const DesignChoices choices = ChoicesFor(o.print.design, d.dc);
  if (const int refused = CheckDesignChoices(o.print.design, choices, err); refused != kExitOk) return refused;
  d.outcome = DesignRun(d.dc, d.results, choices, &d.details);
  for (const Message& m : d.outcome.messages) out << m.text << "\n";
  return kExitOk;
}

PrintInput PrintoutOf(const Designed& d) {
  PrintInput in;
  in.dc = &d.dc;
  in.results = &d.results;
  in.designDone = d.outcome.ran;
  in.designSummary = d.outcome.reportBlock;
  in.materialCode = d.outcome.ran ? d.outcome.SectionCode : std::string();
  in.outcome = &d.outcome;
  return in;
}

ReportPrintInput ReportInputOf(const Designed& d) {
  ReportPrintInput in;
  in.dc = &d.dc;
  in.results = &d.results;
  in.outcome = &d.outcome;
  in.details = &d.details;
  return in;
}

int Fail(const std::string& reason, std::ostream& err) {
  err << "tolver-cli: " << FinnishSystemText(reason) << "\n";
  return kExitFailure;
}

// The three files into the folder, the report first: it is the one that may be refused.
int WriteFolder(const PackageOptions& o, const Designed& d, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(o.out, ec);
  if (ec || !fs::is_directory(o.out))
    return Fail("Kansiota " + o.out + " ei voitu luoda: " + (ec ? ec.message() : "se on tiedosto."), err);
  const PackageNames names = PackageNamesOf(o.print.design.analysis.file);
  const fs::path folder(o.out);
  QString error;
  if (!PrintReportToPdf(QString::fromStdString((folder / names.report).string()), ReportInputOf(d), &error) ||
      !PrintCalculationToPdf(QString::fromStdString((folder / names.printout).string()), PrintoutOf(d), &error))
    return Fail(error.toStdString(), err);
  const fs::path copy = folder / names.project;
  if (!fs::exists(copy) || !fs::equivalent(CompleteProjectPath(o.print.design.analysis.file), copy, ec))
    fs::copy_file(CompleteProjectPath(o.print.design.analysis.file), copy, fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail("Projektitiedostoa ei voitu kopioida kansioon " + o.out + ": " + ec.message(), err);
  return kExitOk;
}

}  // namespace

PackageNames PackageNamesOf(const std::string& file) {
  const fs::path path(CompleteProjectPath(file));
  const std::string stem = path.stem().string();
  return {stem + "-tuloste.pdf", stem + "-laskelma.pdf", path.filename().string()};
}

bool IsPdfTarget(const std::string& out) {
  if (out.size() < 4) return false;
  std::string end = out.substr(out.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == ".pdf";
}

int RunPackageCommand(const PackageOptions& o, std::ostream& out, std::ostream& err) {
  PackageOptions checked = o;
  checked.print.pdf = IsPdfTarget(o.out) ? o.out : std::string();  // the refusals of a PDF target
  Designed d;
  if (const int status = Design(checked, d, out, err); status != kExitOk) return status;
  const auto app = EnsureGuiApplication();
  if (!IsPdfTarget(o.out)) return WriteFolder(o, d, err);
  QString error;
  if (!PrintPackageToPdf(QString::fromStdString(o.out), PrintoutPages(PrintoutOf(d)), ReportInputOf(d), &error))
    return Fail(error.toStdString(), err);
  return kExitOk;
}

}  // namespace tolver::cli
