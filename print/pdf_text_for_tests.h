// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a PDF file by pdftotext (poppler-utils), for the tests.
#pragma once

#include <cstdio>
#include <string>

namespace tolver {

// Runs of blanks as one: pdftotext does not keep the spacing of a line.
inline std::string Squeezed(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

inline std::string PdfText(const std::string& path) {
  const std::string command = "pdftotext -layout '" + path + "' -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return Squeezed(text);
}

// The PDF's text as one line: the lines of a wrapped sentence joined.
inline std::string FlatPdfText(const std::string& path) {
  std::string text = PdfText(path);
  for (char& c : text)
    if (c == '\n' || c == '\f') c = ' ';
  return Squeezed(text);
}

}  // namespace tolver
