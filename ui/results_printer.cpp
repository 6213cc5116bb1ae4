#include "results_printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

bool PrintResultsText(const QString& text, const std::function<QString()>& askPdfName,
                      QString* error) {
  QPrinter printer(QPrinter::HighResolution);
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QString name = askPdfName ? askPdfName() : QString();
    if (name.isEmpty()) return false;
    if (!name.endsWith(".pdf", Qt::CaseInsensitive)) name += ".pdf";
    // The printer would fail without a word: the system's reason, after ours.
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
      if (error)
        *error = "Tulostetta ei voitu kirjoittaa tiedostoon '" + name + "': " + file.errorString();
      return false;
    }
    file.close();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
  }
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
  QTextDocument document;
  document.setDefaultFont(QFont("monospace", 7));
  document.setPlainText(text);
  document.print(&printer);
  if (printer.printerState() == QPrinter::Error) {
    if (error) *error = "Tulostus ei onnistunut.";
    return false;
  }
  return true;
}
