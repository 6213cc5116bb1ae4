// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/categories.h"

namespace tolver {
namespace {
constexpr std::array<std::string_view, kDurationClassCount> kDurationTexts = {
    "Pysyvä", "Pitkäaikainen", "Keskipitkä", "Lyhytaikainen", "Hetkellinen"};
constexpr std::array<std::string_view, kDurationClassCount> kRunCodes = {"G", "P", "KP", "L", "H"};
constexpr std::array<std::string_view, kDurationClassCount> kPrefixes = {"PY:", "PI:", "KP:", "LY:",
                                                                          "HE:"};
constexpr std::array<std::string_view, kDurationClassCount> kEnglishPrefixes = {"PE:", "LT:", "MT:", "ST:",
                                                                                 "IN:"};
constexpr std::array<std::string_view, kDurationClassCount> kEnglishDurationTexts = {
    "Permanent", "Long-term", "Medium-term", "Short-term", "Instantaneous"};
// In the order of kCategoryTable.
constexpr std::array<std::string_view, kCategoryCount> kEnglishCategories{
    "Category A: domestic, residential areas",
    "Category B: office areas",
    "Category C: congregation areas",
    "Category D: shopping areas",
    "Category E: storage areas",
    "Category F: traffic areas, vehicle weight <=30 kN",
    "Category G: traffic areas, 30< vehicle weight <=160 kN",
    "Category H: roofs (maintenance)",
    "Snow load sk<2.75 kN/m2",
    "Snow load sk>=2.75 kN/m2",
    "Ice load (weight of ice)",
    "Wind loads on buildings",
    "Short-term load (e.g. imposed load of stairs)",
};
}  // namespace

const std::array<LoadCategory, kCategoryCount> kCategoryTable = {{
    {"Luokka A:asuintilat", 0.7, 0.5, 0.3f, "Keskipitkä"},
    {"Luokka B:toimistotilat", 0.7, 0.5, 0.3f, "Keskipitkä"},
    {"Luokka C:kokoontumistilat", 0.7, 0.7, 0.3f, "Keskipitkä"},
    {"Luokka D:myymälätilat", 0.7, 0.7, 0.6f, "Keskipitkä"},
    {"Luokka E:varastotilat", 1.0, 0.9, 0.8f, "Pitkäaikainen"},
    {"Luokka F:liikennöitävät tilat, ajon paino <=30 kN", 0.7, 0.7, 0.6f, "Keskipitkä"},
    {"Luokka G:liikennöitävät tilat, 30< ajon paino <=160 kN", 0.7, 0.5, 0.3f, "Keskipitkä"},
    // Maintenance loads on roofs are short-term loads (EN 1995-1-1 2.3.1.2).
    {"Luokka H:vesikatot(kunnossapito)", 0.0, 0.0, 0.0f, "Lyhytaikainen"},
    {"Lumikuorma sk<2.75 kN/m2", 0.7, 0.4, 0.2f, "Keskipitkä"},
    {"Lumikuorma sk>=2.75 kN/m2", 0.7, 0.5, 0.2f, "Keskipitkä"},
    {"Jääkuorma (jään painosta johtuva)", 0.7, 0.3, 0.0f, "Keskipitkä"},
    {"Rakennusten tuulikuormat", 0.6, 0.2, 0.0f, "Hetkellinen"},
    {"Lyhytaikainen kuorma (esim. portaiden hyötykuorma)", 0.7, 0.7, 0.3f, "Lyhytaikainen"},
}};

const std::string_view kBlankCategoryEntry = "                     ";

std::string_view DurationText(DurationClass c) { return kDurationTexts[static_cast<int>(c)]; }
std::string_view RunCode(DurationClass c) { return kRunCodes[static_cast<int>(c)]; }
std::string_view ReportPrefix(DurationClass c) { return kPrefixes[static_cast<int>(c)]; }
std::string_view EnglishReportPrefix(DurationClass c) { return kEnglishPrefixes[static_cast<int>(c)]; }

std::optional<DurationClass> DurationFromText(std::string_view text) {
  for (int i = 0; i < kDurationClassCount; ++i)
    if (kDurationTexts[i] == text) return static_cast<DurationClass>(i);
  return std::nullopt;
}

std::string_view EnglishDurationText(DurationClass c) {
  return kEnglishDurationTexts[static_cast<int>(c)];
}

std::string EnglishCategoryText(std::string_view category) {
  for (int i = 0; i < kCategoryCount; ++i)
    if (kCategoryTable[i].text == category) return std::string(kEnglishCategories[i]);
  return std::string(category);
}

void Aikaluokkakertoimet(std::string_view text, CategoryLookup& lookup) {
  for (const LoadCategory& row : kCategoryTable) {
    if (row.text != text) continue;
    lookup.psi0 = row.psi0;
    lookup.psi1 = row.psi1;
    lookup.psi2 = row.psi2;
    lookup.duration = std::string(row.duration);
  }
}

}  // namespace tolver
