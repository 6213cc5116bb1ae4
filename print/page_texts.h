// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the printed page in the output language (Finnish, or English
// when OutputLanguage is "englanti").
#pragma once

#include <string>
#include <vector>

#include "analysis/results.h"
#include "member/design_outcome.h"
#include "model/design_case.h"

namespace tolver {

// A text and the place where it was printed (page units, top left).
struct PlacedText {
  double x = 0;
  double y = 0;
  std::string text;
};

bool IsEnglish(const DesignCase& dc);

// The header: the date ("dd-mm-yyyy" + " Pvm "), the member's identity and
// the designer (after the program and its version), each label written once.
struct HeaderText {
  std::string date;
  std::string identity;
  std::string author;
};
HeaderText HeaderTexts(const DesignCase& dc, const std::string& dateText, const std::string& version);
// The report's header, the same as the printout's: the date after its label
// ("Pvm 13.12.2026", "Date 13.12.2026"), the identity and the program with
// its version and the designer.
HeaderText ReportHeaderTexts(const DesignCase& dc, const std::string& dateText, const std::string& version);

// The member identity and the designer as entered, without the member
// window's prompt (" Pilarin (palkin) tunnus: ") that the boxes start with.
std::string MemberIdText(const DesignCase& dc);
std::string DesignerText(const DesignCase& dc);

// "Sivu 1/2" or "Page 1/2".
std::string PageNumberText(int page, int pages, bool english);

// The partial factors.
std::string FactorLine(const DesignCase& dc);

// The load width and, for a mast column only, the count of mast columns in the row.
std::vector<std::string> LoadWidthLines(const DesignCase& dc);

// "Max tukivoimat [kN]" and "Min tukivoimat  [kN]" with one value per
// support; none for a column or before an analysis.
std::vector<std::string> ReactionLines(const DesignCase& dc, const AnalysisResults& r);

// A column's span: "  Lcr=…" (the load width has a line of its own; a
// column has no spacing "k/k") and the lateral-support count.
std::vector<std::string> ColumnSchemeTexts(const DesignCase& dc);

// Whether any breakpoint or point load carries a transverse load.
bool HasTransverseLoad(const DesignCase& dc);

// "g,q1,q2 [kN/m2]  G,Q1,Q2 [kN]", the heading of the load listing.
std::string ListingHeading(const DesignCase& dc);

// A table of the load listing: its column heads and rows.
struct ListingTable {
  std::vector<std::string> head;
  std::vector<std::vector<std::string>> rows;
};

// The breakpoints: gk + " Py", qk1 and qk2 with the letters of their
// duration class, and x.
ListingTable BreakpointTable(const DesignCase& dc);
// The point loads that carry a load, likewise.
ListingTable PointLoadTable(const DesignCase& dc);
// A column's axial and bracket forces, the top and the bracket forces a
// line each, with the eccentricities and the lateral supports (none for a beam).
std::vector<std::string> ColumnForceLines(const DesignCase& dc);
// The category of every variable load the member carries: its name, the
// category, the duration class and ψ0.
std::vector<std::string> VariableLoadLines(const DesignCase& dc);
// "Ei poikittaista kuormitusta" when no transverse load is given, else "".
std::string NoTransverseLoadText(const DesignCase& dc);

// Letters of a duration class in the listing: "Ke", or "Me" in English.
std::string DurationLetters(const std::string& duration, bool english);

// English name of a load category (Finnish text when it has none).
std::string EnglishCategoryName(const std::string& category);

// The titles of the moment and shear diagrams.
std::string DiagramTitle(const DesignCase& dc, bool moment);

// "Mitoitus: OK, suurin käyttöaste 0.89 (kiepahdus)" and, for timber, the
// largest instantaneous and final deflections.
std::vector<std::string> VerdictLines(const DesignOutcome& o, const DesignCase& dc, bool timber);

// The last block of the results text: the text after the closing rule of
// the block before it (a line of 86 or 12 asterisks or 62 dashes).
std::string LastReportBlock(const std::string& resultsText);

// The lines of a report block (CR LF or LF), trailing empty lines dropped.
std::vector<std::string> SummaryLines(const std::string& block);

enum class SectionPicture { None, SawnTimber, Lvl, Glulam, ISection, RectangularTube, CircularTube };
SectionPicture PictureFor(const std::string& sectionCode);

}  // namespace tolver
