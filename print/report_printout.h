// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report on paper or in a PDF file, from the design window
// and from tolver-cli.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "analysis/results.h"
#include "design/design_run.h"
#include "model/design_case.h"
#include "report/calculation_report.h"

class QPrinter;

namespace tolver {

struct Figure;

struct ReportPrintInput {
  const DesignCase* dc = nullptr;
  const AnalysisResults* results = nullptr;
  const DesignOutcome* outcome = nullptr;  // the last design run
  const DesignDetails* details = nullptr;
  QDate date = QDate::currentDate();
};

// The report of the last design run (refused: its refusal and no pages).
CalculationReport ReportOf(const ReportPrintInput& in);

// The pages laid out as data, measured with the printout's font.
std::vector<Figure> ReportPages(const ReportPrintInput& in, const CalculationReport& report);

// The report to a PDF file. False with the reason: the refusal of a report
// that cannot be made (in Finnish), or the file that cannot be written.
bool PrintReportToPdf(const QString& path, const ReportPrintInput& in, QString* error);

// The printout's pages followed by the report's in one PDF file, whole or
// not at all. False with the reason: the report's refusal (in Finnish) or
// the file that cannot be written.
bool PrintPackageToPdf(const QString& path, const std::vector<Figure>& printoutPages,
                       const ReportPrintInput& in, QString* error);

// The report to a printer; false with the reason on failure.
bool PrintReportToPrinter(QPrinter& printer, const ReportPrintInput& in, QString* error);

// With a default printer: the print dialog, then the pages to the printer;
// without one: the PDF file that askPdfPath names (an empty name cancels).
// The notice "Tulostus käynnissä, odota ..." is shown over `window` while it
// prints. A refused report prints nothing: false with the refusal.
bool PrintReportWithNotice(QWidget* window, const ReportPrintInput& in,
                           const std::function<QString()>& askPdfPath, QString* error);

}  // namespace tolver
