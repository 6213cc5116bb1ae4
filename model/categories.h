// SPDX-License-Identifier: GPL-3.0-or-later
// Load-duration classes, load categories and their combination factors
// (Finnish national annex to EN 1990).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tolver {

enum class DurationClass { Permanent = 0, LongTerm, MediumTerm, ShortTerm, Instantaneous };
constexpr int kDurationClassCount = 5;

// Index of the all-loads results beside the five duration classes.
constexpr int kAllLoads = 5;

// "Pysyvä", "Pitkäaikainen", "Keskipitkä", "Lyhytaikainen", "Hetkellinen".
std::string_view DurationText(DurationClass c);
// Run codes "G", "P", "KP", "L", "H".
std::string_view RunCode(DurationClass c);
// Report prefixes "PY:", "PI:", "KP:", "LY:", "HE:".
std::string_view ReportPrefix(DurationClass c);
// English report prefixes "PE:", "LT:", "MT:", "ST:", "IN:".
std::string_view EnglishReportPrefix(DurationClass c);
// The class named by a duration text; none for an empty or unknown text.
std::optional<DurationClass> DurationFromText(std::string_view text);
// "Permanent", "Long-term", "Medium-term", "Short-term", "Instantaneous".
std::string_view EnglishDurationText(DurationClass c);

struct LoadCategory {
  std::string_view text;
  double psi0;
  double psi1;
  float psi2;
  std::string_view duration;  // empty: the row sets no class
};

constexpr int kCategoryCount = 13;
extern const std::array<LoadCategory, kCategoryCount> kCategoryTable;

// The 21 blanks that stand for index 4 in the Qk2 list.
extern const std::string_view kBlankCategoryEntry;

// The result of the most recent category lookup; a text that matches no row
// leaves it as it was.
struct CategoryLookup {
  double psi0 = 0;
  double psi1 = 0;
  float psi2 = 0;
  std::string duration;
  bool operator==(const CategoryLookup&) const = default;
};

// The English name of a category text of the table; the text itself when
// it is none of them.
std::string EnglishCategoryText(std::string_view category);

// Compares the text with each row, exactly; a matching row writes its values.
void Aikaluokkakertoimet(std::string_view text, CategoryLookup& lookup);

}  // namespace tolver
