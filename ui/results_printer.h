// "&Tulosta" of the design window: the results text on A4 pages.
#pragma once

#include <QString>
#include <functional>

// Prints to the default printer; when none is set up, writes a PDF file
// whose name askPdfName gives (an empty name prints nothing). False when
// nothing was printed; a failure sets the error: a Finnish sentence, then the
// system's reason.
bool PrintResultsText(const QString& text, const std::function<QString()>& askPdfName,
                      QString* error = nullptr);
