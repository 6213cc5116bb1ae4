// SPDX-License-Identifier: GPL-3.0-or-later
// What one design run leaves: the chosen section, the verdict and the report block.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "member/deflection_check.h"
#include "member/fire_choices.h"
#include "member/verdict.h"
#include "model/messages.h"

namespace tolver {

// Deflections of the chosen section in mm (index 1..n), and their largest
// magnitudes.
struct SectionDeflections {
  double EI = 0;  // N·mm²
  std::vector<double> winstMax, winstMin;  // run "pinst"
  std::vector<double> charMax, charMin;    // run "ptavall"
  std::vector<double> wfinMax, wfinMin;    // the kdef run, or winst for steel
  double largestInst = 0, largestFin = 0, largestChar = 0;
  std::string steelText;  // the deflection line of the steel report
};

// Indicator colours of the standard 16-colour palette.
constexpr int kColourLightGreen = 10;
constexpr int kColourLightRed = 12;
// No verdict stands (before a run, a refused run, an analysis newer than the
// run): light grey.
constexpr int kColourNoVerdict = 7;
// The deflection indicator before a run and when no deflection was checked.
constexpr int kIndicatorHidden = -1;

// A check named in words for the verdict line: "kiepahdus", "lateral-torsional buckling".
struct CheckName {
  std::string finnish;
  std::string english;
};

struct DesignOutcome {
  bool ran = false;           // false: refused, or stopped on numbers that are not
                              // finite (messages say why; then CheckVerdict "yli")
  std::string SectionCode;
  double b = 0;               // mm: width, outer width or diameter
  std::string widthText;      // timber: b as the width list shows it ("104", "2x104")
  double h = 0;               // mm: final height (nominal height of a rolled section)
  double t = 0;               // mm: wall thickness of a tube
  double GoverningUtilisation = 0;
  std::string CheckVerdict;   // "ok" or "yli"
  CheckName GoverningCheck;   // the check of GoverningUtilisation (empty when none)
  int StrengthIndicator = kColourLightGreen;
  SectionDeflections deflections;
  // The deflection that joins the verdict: timber wfin, steel the
  // characteristic deflection; not checked with known forces.
  DeflectionCheck deflectionCheck;
  // Timber: winst and wnet,fin as well; steel: the variable loads' deflection.
  DeflectionCheck instantDeflectionCheck;
  DeflectionCheck netFinalDeflectionCheck;
  DeflectionCheck variableDeflectionCheck;
  // Taipumavaroitus: light red when a checked deflection fails, light green
  // when it passes, hidden when none was checked.
  int DeflectionIndicator = kIndicatorHidden;
  FireOutcome fire;  // not checked when no R was asked
  Messages messages;
  std::string reportBlock;    // appended to the results text
};

// The deflection checks of an outcome in the order the report lists them.
inline std::array<const DeflectionCheck*, 4> DeflectionChecksOf(const DesignOutcome& o) {
  return {&o.deflectionCheck, &o.instantDeflectionCheck, &o.netFinalDeflectionCheck,
          &o.variableDeflectionCheck};
}

// Taipumavaroitus of the checks made: red when one fails, green when all
// pass, hidden when none was made.
inline int DeflectionIndicatorOfChecks(const DesignOutcome& o) {
  bool checked = false, ok = true;
  for (const DeflectionCheck* d : DeflectionChecksOf(o)) {
    if (!d->checked) continue;
    checked = true;
    ok = ok && d->ok;
  }
  return DeflectionIndicatorOf(checked, ok);
}

// Appends a block to the results text of the design window.
inline void AppendReportBlock(std::string& resultsText, const std::string& block) {
  resultsText += block;
}

}  // namespace tolver
