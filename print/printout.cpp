#include "print/printout.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace tolver {

void PrintCalculation(QPainter& /*painter*/, const PrintInput& /*in*/) {}

bool PrintCalculationToPdf(const QString& path, const PrintInput& in, QString* error) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter;
  if (!painter.begin(&writer)) {
    if (error) *error = QStringLiteral("Tiedostoon ") + path + QStringLiteral(" ei voi kirjoittaa.");
    return false;
  }
  painter.setWindow(0, 0, 2100, 2970);
  PrintCalculation(painter, in);
  return painter.end();
}

bool PrintCalculationToPrinter(QPrinter& printer, const PrintInput& in, QString* error) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("Tulostus ei onnistunut.");
    return false;
  }
  painter.setWindow(0, 0, 2100, 2970);
  PrintCalculation(painter, in);
  return painter.end();
}

}  // namespace tolver
