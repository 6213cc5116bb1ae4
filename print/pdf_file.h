// Writing a PDF file so that a failed write leaves the old file as it was.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QPdfWriter;

namespace tolver {

// Whether the bytes end as a whole PDF file does: not empty, the last line
// "%%EOF", possibly followed by a line end.
bool IsCompletePdf(std::string_view bytes);

// Writes the bytes to a new file beside `path` under a name no other file
// has, checks that the file holds them all and ends as a PDF, flushes it to
// disk and renames it over `path` (through a symbolic link to its target,
// keeping the mode of an old file). On failure the new file is removed, an
// old file is left byte for byte, and `error` says why:
// "PDF-tiedostoa <path> ei voitu kirjoittaa: <reason>".
bool ReplaceWithPdfFile(const std::string& path, std::string_view bytes, std::string& error);

// Draws the pages on a PDF writer in memory, then writes them as
// ReplaceWithPdfFile does. `draw` returns whether its painter finished
// (QPainter::end()).
bool WritePdfFile(const QString& path, const std::function<bool(QPdfWriter&)>& draw,
                  QString* error);

}  // namespace tolver
