// The texts of the printed page, with their places where the page fixes them.
#pragma once

#include <string>
#include <vector>

#include "analysis/results.h"
#include "model/design_case.h"

namespace tolver {

struct PlacedText {
  double x = 0;
  double y = 0;
  std::string text;
};

constexpr double kPrintLineStep = 30;

bool IsEnglish(const DesignCase& dc);

// Date, member identity and designer; dateText is "dd-mm-yyyy".
std::vector<PlacedText> HeaderTexts(const DesignCase& dc, const std::string& dateText,
                                    const std::string& version);

// The partial factors at (200, 870).
std::string FactorLine(const DesignCase& dc);

// The load width (and, in Finnish, the mast-column count) from (200, 900).
std::vector<std::string> LoadWidthLines(const DesignCase& dc);

// "Max tukivoimat [kN]" and "Min tukivoimat  [kN]" with one value per
// support; none for a column or before an analysis.
std::vector<std::string> ReactionLines(const DesignCase& dc, const AnalysisResults& r);

// A column's span: "  Lcr=… k/k …" and the lateral-support count.
std::vector<std::string> ColumnSchemeTexts(const DesignCase& dc);

// Whether any breakpoint or point load carries a transverse load.
bool HasTransverseLoad(const DesignCase& dc);

// The load listing: breakpoints, point loads and a column's axial forces,
// starting at y = top; "Ei poikittaista kuormitusta" when nothing is transverse.
std::vector<PlacedText> LoadListing(const DesignCase& dc, double top);

// Letters of a duration class in the listing: "Ke", or "Me" in English.
std::string DurationLetters(const std::string& duration, bool english);

// English name of a load category (Finnish text when it has none).
std::string EnglishCategoryName(const std::string& category);

// The last block of the results text: the text after the closing rule of
// the block before it (a line of 86 or 12 asterisks or 62 dashes).
std::string LastReportBlock(const std::string& resultsText);

// The lines of a report block (CR LF or LF), trailing empty lines dropped.
std::vector<std::string> SummaryLines(const std::string& block);

enum class SectionPicture { None, SawnTimber, Lvl, Glulam, ISection, RectangularTube, CircularTube };
SectionPicture PictureFor(const std::string& sectionCode);

}  // namespace tolver
