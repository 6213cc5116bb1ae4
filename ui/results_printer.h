// "&Tulosta" of the design window: the results text on A4 pages.
#pragma once

#include <QString>
#include <functional>

// Prints to the default printer; when none is set up, writes a PDF file
// whose name askPdfName gives (an empty name prints nothing) as every PDF
// file is written: the old file stays unless the new one is complete. False
// when nothing was printed; `error` then holds the reason of a failed write.
bool PrintResultsText(const QString& text, const std::function<QString()>& askPdfName,
                      QString* error = nullptr);
