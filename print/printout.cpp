// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "print/a4_output.h"
#include "print/page_compose.h"
#include "print/page_painter.h"
#include "tolver_version.h"

namespace tolver {
namespace {

const QString kVersion = QString::fromLatin1(kVersionText);

}  // namespace

void PrintText(QPainter& painter, double x, double y, const QString& text) {
  const QFont font = PrintFont();
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

std::vector<Figure> PrintoutPages(const PrintInput& in) {
  PrintContent c;
  c.dc = in.dc;
  c.results = in.results;
  c.designDone = in.designDone;
  c.designSummary = in.designSummary;
  if (c.designSummary.empty() && in.outcome) c.designSummary = in.outcome->reportBlock;
  c.materialCode = in.materialCode;
  c.outcome = in.outcome;
  c.dateText = in.date.toString("dd.MM.yyyy").toStdString();
  c.version = kVersion.toStdString();
  return ComposePrintout(c, QtTextMeasure());
}

void PrintCalculation(QPainter& painter, const PrintInput& in) {
  if (!in.dc || !in.results) return;
  const std::vector<Figure> pages = PrintoutPages(in);
  auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && paged) paged->newPage();
    PaintDrawing(painter, pages[i]);
    if (in.printed)
      for (const TextBox& t : pages[i].texts) in.printed->push_back({t.box.x, t.box.y, t.text});
  }
}

bool PrintCalculationToPdf(const QString& path, const PrintInput& in, QString* error) {
  return WriteA4Pdf(path, [&in](QPainter& painter) { PrintCalculation(painter, in); }, error);
}

bool PrintCalculationToPrinter(QPrinter& printer, const PrintInput& in, QString* error) {
  return PrintA4(printer, [&in](QPainter& painter) { PrintCalculation(painter, in); }, error);
}

}  // namespace tolver
