#include "results_printer.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "print/pdf_file.h"

namespace {

void PrintOn(QPagedPaintDevice& device, const QString& text) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
  QTextDocument document;
  document.setDefaultFont(QFont("monospace", 7));
  document.setPlainText(text);
  document.print(&device);
}

}  // namespace

bool PrintResultsText(const QString& text, const std::function<QString()>& askPdfName,
                      QString* error) {
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QString name = askPdfName ? askPdfName() : QString();
    if (name.isEmpty()) return false;
    if (!name.endsWith(".pdf", Qt::CaseInsensitive)) name += ".pdf";
    // The completeness of the file is checked when it is written.
    return tolver::WritePdfFile(name, [&text](QPdfWriter& writer) {
      PrintOn(writer, text);
      return true;
    }, error);
  }
  QPrinter printer(QPrinter::HighResolution);
  PrintOn(printer, text);
  if (printer.printerState() == QPrinter::Error) {
    if (error) *error = "Tulostus ei onnistunut.";
    return false;
  }
  return true;
}
