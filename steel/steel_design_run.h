// SPDX-License-Identifier: GPL-3.0-or-later
// The steel paths of a design run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analysis/results.h"
#include "member/design_choices.h"
#include "member/design_outcome.h"
#include "model/design_case.h"
#include "steel/buckling_curve_graph.h"
#include "steel/critical_moment.h"
#include "steel/hollow_section_checks.h"
#include "steel/rolled_section_checks.h"
#include "steel/steel_fire_run.h"

namespace tolver {

struct LtbShape;  // steel/eigen_critical_moment.h

inline constexpr const char* kCircularTubeDimensionsMessage =
    "Anna putken ulkohalkaisija ja seinämävahvuus(t)";
inline constexpr const char* kRectangularTubeDimensionsMessage =
    " Anna putkipalkin ulkomitat ja seinämävahvuus(t)";
inline constexpr const char* kFireInvalidTubeText = "palotarkastelua ei voi tehdä: putken mitat eivät kelpaa";

// The section in hand, in the units of the tables: mm, mm2, cm3, cm4, cm6.
struct SteelSectionSummary {
  double h = 0, b = 0, tw = 0, tf = 0, r = 0;  // tube: h = H (or D), tw = tf = t
  double A = 0, Av = 0;                       // mm2
  double Wpl = 0;                             // cm3
  double Iy = 0, Iz = 0, It = 0, Iw = 0;      // cm4, cm6
  int class_flange = 0, class_web_bending = 0, class_web_compression = 0;
};

// The governing lateral-torsional buckling stretch: a segment between lateral
// supports (index 1..count), or the whole span (index 1, count 1) when there
// are no supports or they do not restrain the governing pattern.
struct LtbSegmentSummary {
  bool present = false;  // a lateral-torsional buckling check was made
  int index = 1, count = 1;
  double length = 0;     // mm, Lcr
  double C1 = 1, C2 = 0, psi = 1;
  double Mcr = 0;        // kNm
  bool supportsAct = false;
  bool eigen = false;    // Mcr by the eigenvalue solver (else the C1/C2 tables)
  double alphaCr = 0;    // its critical load factor of the governing pattern
};

// Everything a steel run found, for the windows, the printout and the
// command-line tool.
struct SteelDesignDetails {
  std::string code;
  double fy = 0;
  double size = 0;           // nominal size of the chosen row (tubes: H or D)
  int row = 0;               // 1-based row of a rolled range (0 for tubes)
  int rowsChecked = 0;
  SteelSectionSummary section;
  SteelUtilisations utilisations;
  bool second_order_warning = false;
  bool hasGraph = false;     // columns
  BucklingCurveGraphData graph;
  LtbCalculatorInput calculator;  // Lc, C1, C2 of the governing lateral-torsional buckling
  LtbSegmentSummary ltbSegment;
  // The eigenvalue Mcr's governing pattern with its buckled shape (rolled
  // sections with the eigenvalue method; else none).
  std::shared_ptr<const LtbShape> ltbShape;
  // Hollow sections: Mc,Rd > MEd,max and Vc,Rd > VEd,max. Kept per run; the
  // rolled beam's line on the reduced bending resistance does not depend on it.
  bool hollowSectionMarker = false;
  std::string information;        // the text of "Lisätietoa "
  // The checks of the chosen section as they were made, for the calculation
  // report: one of the three, by the section family.
  std::shared_ptr<const RolledRowResult> rolled;
  std::shared_ptr<const RhsResult> rectangular;
  std::shared_ptr<const ChsResult> circular;
  // The fire check of the chosen section, when R was asked.
  std::shared_ptr<const SteelFireContext> fireContext;
  std::shared_ptr<const SteelFireRun> fire;
};

DesignOutcome RunSteelDesign(DesignCase& dc, const AnalysisResults& results,
                              const DesignChoices& choices, const std::string& code);

// The same, leaving the details of the run in `details` (may be null).
DesignOutcome RunSteelDesign(DesignCase& dc, const AnalysisResults& results,
                              const DesignChoices& choices, const std::string& code,
                              SteelDesignDetails* details);

// The first row of a range to check: the first whose size is at least
// givenHeight (the last row when none is), or row 1 without a given height.
int FirstRowToCheck(const SectionTable& table, double givenHeight);

}  // namespace tolver
