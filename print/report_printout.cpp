// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/report_printout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "print/a4_output.h"
#include "print/figure.h"
#include "print/page_painter.h"
#include "print/print_job.h"
#include "print/report_pages.h"
#include "tolver_version.h"

namespace tolver {
namespace {

const DesignOutcome kNoOutcome;
const DesignDetails kNoDetails;

void PaintPages(QPainter& painter, const std::vector<Figure>& pages) {
  auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && paged) paged->newPage();
    PaintDrawing(painter, pages[i]);
  }
}

// The pages of the report, or false with its refusal.
bool PagesOf(const ReportPrintInput& in, std::vector<Figure>& pages, QString* error) {
  const CalculationReport report = ReportOf(in);
  if (!report.refusal.empty()) {
    if (error) *error = QString::fromStdString(report.refusal);
    return false;
  }
  pages = ReportPages(in, report);
  return true;
}

}  // namespace

CalculationReport ReportOf(const ReportPrintInput& in) {
  if (!in.dc || !in.results) {
    CalculationReport none;
    none.refusal = kReportNoDesignRefusal;
    return none;
  }
  return BuildCalculationReport(*in.dc, *in.results, in.outcome ? *in.outcome : kNoOutcome,
                                in.details ? *in.details : kNoDetails);
}

std::vector<Figure> ReportPages(const ReportPrintInput& in, const CalculationReport& report) {
  ReportLayoutInput layout;
  layout.dc = in.dc;
  // The figures of the analysis the run designed with (its own with the own weight).
  layout.results = in.details && in.details->analysis ? in.details->analysis.get() : in.results;
  layout.report = &report;
  layout.dateText = in.date.toString("dd.MM.yyyy").toStdString();
  layout.version = kVersionText;
  return ComposeReport(layout, QtTextMeasure());
}

bool PrintReportToPdf(const QString& path, const ReportPrintInput& in, QString* error) {
  std::vector<Figure> pages;
  if (!PagesOf(in, pages, error)) return false;
  return WriteA4Pdf(path, [&pages](QPainter& painter) { PaintPages(painter, pages); }, error);
}

bool PrintPackageToPdf(const QString& path, const std::vector<Figure>& printoutPages,
                       const ReportPrintInput& in, QString* error) {
  std::vector<Figure> pages = printoutPages;
  std::vector<Figure> report;
  if (!PagesOf(in, report, error)) return false;
  pages.insert(pages.end(), report.begin(), report.end());
  return WriteA4Pdf(path, [&pages](QPainter& painter) { PaintPages(painter, pages); }, error);
}

bool PrintReportToPrinter(QPrinter& printer, const ReportPrintInput& in, QString* error) {
  std::vector<Figure> pages;
  if (!PagesOf(in, pages, error)) return false;
  return PrintA4(printer, [&pages](QPainter& painter) { PaintPages(painter, pages); }, error);
}

bool PrintReportWithNotice(QWidget* window, const ReportPrintInput& in,
                           const std::function<QString()>& askPdfPath, QString* error) {
  const CalculationReport report = ReportOf(in);
  if (!report.refusal.empty()) {
    if (error) *error = QString::fromStdString(report.refusal);
    return false;
  }
  return PrintPagesWithNotice(
      window, askPdfPath, [&](const QString& path) { return PrintReportToPdf(path, in, error); },
      [&](QPrinter& printer) { return PrintReportToPrinter(printer, in, error); });
}

}  // namespace tolver
