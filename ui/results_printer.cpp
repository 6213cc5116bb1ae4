#include "results_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

bool PrintResultsText(const QString& text, const std::function<QString()>& askPdfName) {
  QPrinter printer(QPrinter::HighResolution);
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QString name = askPdfName ? askPdfName() : QString();
    if (name.isEmpty()) return false;
    if (!name.endsWith(".pdf", Qt::CaseInsensitive)) name += ".pdf";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
  }
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
  QTextDocument document;
  document.setDefaultFont(QFont("monospace", 7));
  document.setPlainText(text);
  document.print(&printer);
  return true;
}
